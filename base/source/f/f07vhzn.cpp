// Real triangular error bounds, band storage: the library's own
// computation beside the vendor engine; exported, called by no routine.
#include "f/f07_tri_bounds.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07vhzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, 
                         const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int, int, int) {
    const int lead = *n > 1 ? *n : 1;
    qv::tri::error_bounds(uplo, trans, diag, *n, *nrhs, qv::tri::Band<double>{ab, *kd, *ldab, qv::sel::letter(uplo) == 'U'},
                          *kd < 0 ? 5 : *nrhs < 0 ? 6 : *ldab < *kd + 1 ? 8 : *ldb < lead ? 10 : *ldx < lead ? 12 : 0, b, *ldb, x, *ldx, ferr, berr, work, iwork, info,
                          "F07VHF/DTBRFS", *kd + 2);
}
