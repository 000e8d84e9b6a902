// Real triangular error bounds, packed storage: the library's own
// computation beside the vendor engine; exported, called by no routine.
#include "f/f07_tri_bounds.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07uhzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, 
                         const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int, int, int) {
    const int lead = *n > 1 ? *n : 1;
    qv::tri::error_bounds(uplo, trans, diag, *n, *nrhs, qv::tri::Packed<double>{ap, qv::sel::letter(uplo) == 'U', *n},
                          *nrhs < 0 ? 5 : *ldb < lead ? 8 : *ldx < lead ? 10 : 0, b, *ldb, x, *ldx, ferr, berr, work, iwork, info,
                          "F07UHF/DTPRFS", *n + 1);
}
