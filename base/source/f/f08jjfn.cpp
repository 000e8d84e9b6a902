// Eigenvalues by bisection (DSTEBZ): the vendor's own routine does the work.
#include "qorvex/f08_tri.h"
#include "qv/vendor_trid.hpp"

extern "C" void f08jjfn_(const char* range, const char* order, const int* n, const double* vl, const double* vu,
                         const int* il, const int* iu, const double* abstol, const double* d, const double* e, int* m,
                         int* nsplit, double* w, int* iblock, int* isplit, double* work, int* iwork, int* info, int,
                         int) {
    qv::vendor::dstebz(range, order, n, vl, vu, il, iu, abstol, d, e, m, nsplit, w, iblock, isplit, work, iwork, info,
                       1, 1);
}
