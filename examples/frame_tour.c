/* A short tour of the library frame from C: constants, the message units,
 * the record writer, and a soft failure reported through IFAIL. */
#include <stdio.h>
#include <string.h>

#include "qorvex.h"

int main(void) {
    printf("machine precision  x02ajf = %.17g\n", x02ajf_());
    printf("safe range         x02amf = %.17g\n", x02amf_());
    printf("largest integer    x02bbf = %d\n", x02bbf_());
    printf("pi                 x01aaf = %.17g\n", x01aaf_());

    int get = 0, nerr = 0;
    x04aaf_(&get, &nerr);
    printf("error unit: %d\n", nerr);
    fflush(stdout);

    const char* line = "A record written on unit 6 by x04baf.";
    int unit = 6;
    x04baf_(&unit, line, (int)strlen(line));

    /* Reading standard input (unit 5, empty when the examples run) with
     * IFAIL = -1: a soft failure with its message lines, then control comes
     * back with IFAIL set to the error number. */
    char rec[80];
    int in = 5, ifail = -1;
    x04bbf_(&in, rec, &ifail, (int)sizeof rec);
    fflush(stdout);
    printf("x04bbf returned IFAIL = %d\n", ifail);
    return 0;
}
