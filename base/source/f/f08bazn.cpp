// Real incremental condition estimation.
#include "f/f08_gelsy.hpp"

extern "C" void f08bazn_(const int* job, const int* j, const double* x, const double* sest, const double* w,
                         const double* gamma, double* sestpr, double* s, double* c) {
    qv::qr::icond(*job, *j, x, *sest, w, *gamma, sestpr, s, c);
}
