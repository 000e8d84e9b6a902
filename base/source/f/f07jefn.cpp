// Solve with the L·D·Lᵀ factors of a tridiagonal matrix, real: the engine
// and its kernel.
#include "f/f07_chol_tridiag.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07jezn_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb) {
    qv::chol::tridiag_solve_kernel(*n, *nrhs, d, e, b, *ldb);
}

extern "C" void f07jefn_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb,
                         int* info) {
    constexpr const char* name = "F07JEF/DPTTRS";
    using qv::chol::report;
    *info = 0;
    if (*n < 0) return report(info, name, 1);
    if (*nrhs < 0) return report(info, name, 2);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 6);
    if (*n == 0 || *nrhs == 0) return;
    const int nb = qv::chol::tridiag_block_size(*n, *nrhs, "F07JEFN", " ");
    qv::chol::tridiag_blocks(*nrhs, nb, [&](int j, int cols) {
        f07jezn_(n, &cols, d, e, qv::chol::at(b, *ldb, 0, j), ldb);
    });
}
