// Complex incremental condition estimation.
#include "f/f08_gelsy.hpp"

extern "C" void f08bnzn_(const int* job, const int* j, const qv_complex* x, const double* sest, const qv_complex* w,
                         const qv_complex* gamma, double* sestpr, qv_complex* s, qv_complex* c) {
    qv::qr::icond(*job, *j, x, *sest, w, *gamma, sestpr, s, c);
}
