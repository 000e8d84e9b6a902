// Inverse iteration engines of the user routines: the vendor's own routines
// do the work (unit eigenvectors zero outside their blocks, INFO the number
// that failed to converge, listed in IFAILV).
#include "qorvex/f08_tri.h"
#include "qv/vendor_trid.hpp"

extern "C" {

void f08jkfn_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info) {
    qv::vendor::dstein(n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info);
}

void f08jxfn_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info) {
    qv::vendor::zstein(n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info);
}

}  // extern "C"
