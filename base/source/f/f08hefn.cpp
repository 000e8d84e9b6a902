// Band to tridiagonal engines of the user routines: one call of the vendor's
// own reductions, whose results come back unchanged.
#include "qorvex/f08_band.h"
#include "qv/vendor_bandred.hpp"

extern "C" {

void f08hefn_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, int, int) {
    qv::vendor::dsbtrd(vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info, 1, 1);
}

void f08hsfn_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, int, int) {
    qv::vendor::zhbtrd(vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info, 1, 1);
}

}  // extern "C"
