/* The kernels from C: a product, a triangular solve that undoes it, norms,
 * and the matrix printer on the advisory unit. */
#include <stdio.h>
#include <string.h>

#include "qorvex.h"

int main(void) {
    enum { N = 3 };
    /* Column-major: an upper triangular T and a general B. */
    const double t[N * N] = {2, 0, 0, 1, 3, 0, -1, 1, 4};
    double b[N * N] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    double c[N * N] = {0};
    const int n = N;
    const double one = 1, zero = 0;
    int ifail = 0;

    x04caf_("U", "N", &n, &n, t, &n, "Upper triangular T", &ifail, 1, 1, 18);
    x04caf_("G", "N", &n, &n, b, &n, "B", &ifail, 1, 1, 1);

    /* C := T * B, then solve T * X = C in place: X is B again. */
    f06yaf_("N", "N", &n, &n, &n, &one, t, &n, b, &n, &zero, c, &n, 1, 1);
    x04caf_("G", "N", &n, &n, c, &n, "C = T*B", &ifail, 1, 1, 7);
    f06yjf_("L", "U", "N", "N", &n, &n, &one, t, &n, c, &n, 1, 1, 1, 1);
    x04caf_("G", "N", &n, &n, c, &n, "Solution X of T*X = C", &ifail, 1, 1, 21);

    double work[N];
    printf("one-norm of B: %g, Frobenius norm of B: %.15g\n", f06raf_("1", &n, &n, b, &n, work, 1),
           f06raf_("F", &n, &n, b, &n, work, 1));
    const int inc = 1;
    printf("first column of B . second column: %g\n", f06eaf_(&n, b, &inc, b + N, &inc));
    return 0;
}
