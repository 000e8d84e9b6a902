// Solve with the L·D·Lᴴ (or Uᴴ·D·U) factors of a Hermitian tridiagonal
// matrix: the engine and its kernel.
#include "f/f07_chol_tridiag.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07jszn_(const int* iuplo, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         qv_complex* b, const int* ldb) {
    qv::chol::tridiag_solve_kernel(*iuplo, *n, *nrhs, d, e, b, *ldb);
}

extern "C" void f07jsfn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         qv_complex* b, const int* ldb, int* info, int) {
    constexpr const char* name = "F07JSF/ZPTTRS";
    using qv::chol::report;
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 7);
    if (*n == 0 || *nrhs == 0) return;
    const int iuplo = qv::chol::is_upper(uplo) ? 1 : 0;
    const int nb = qv::chol::tridiag_block_size(*n, *nrhs, "F07JSFN", uplo);
    qv::chol::tridiag_blocks(*nrhs, nb, [&](int j, int cols) {
        f07jszn_(&iuplo, n, &cols, d, e, qv::chol::at(b, *ldb, 0, j), ldb);
    });
}
