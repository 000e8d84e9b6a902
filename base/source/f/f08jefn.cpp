// Implicit QL/QR engines of the user routines: the vendor's own routines do
// the work (D ascending with the columns of Z to match on INFO = 0, a
// positive INFO when the iteration did not converge).
#include "qorvex/f08_tri.h"
#include "qv/vendor_trid.hpp"

extern "C" {

void f08jefn_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
              int* info, int) {
    qv::vendor::dsteqr(compz, n, d, e, z, ldz, work, info, 1);
}

void f08jsfn_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz, double* work,
              int* info, int) {
    qv::vendor::zsteqr(compz, n, d, e, z, ldz, work, info, 1);
}

}  // extern "C"
