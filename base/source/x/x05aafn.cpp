// The local wall-clock date and time, and the processor time used.
#include "qorvex/services.h"
#include "qv/fortran_io.hpp"

extern "C" {

void x05aafn_(int* itime) {
    int v[8] = {};
    qvio_date_time_(v);   // year, month, day, offset from UTC, hour, minute, second, ms
    itime[0] = v[0];
    itime[1] = v[1];
    itime[2] = v[2];
    itime[3] = v[4];
    itime[4] = v[5];
    itime[5] = v[6];
    itime[6] = v[7];
}

double x05bafn_(void) {
    double t = 0.0;
    qvio_cpu_time_(&t);
    return t;
}

}  // extern "C"
