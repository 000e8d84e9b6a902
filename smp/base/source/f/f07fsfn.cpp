// Solve with a Cholesky factor in full storage, complex: the engine and its plan.
#include "f/f07_chol_solve.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07fsrn_(const char*, const int* n, const int*, const int* nt, const int*, const int*,
                         int* variant_u, int* variant_l, int* nb1, int* nb2, int* nb3, int* nb4, int* sw1, int* sw2,
                         int* sw3, int* sw4, int) {
    const auto p = qv::chol::solve_plan<qv::chol::cplx>(*n, *nt);
    *variant_u = p.variant_u, *variant_l = p.variant_l;
    *nb1 = p.nb[0], *nb2 = p.nb[1], *nb3 = p.nb[2], *nb4 = p.nb[3];
    *sw1 = p.sw[0], *sw2 = p.sw[1], *sw3 = p.sw[2], *sw4 = p.sw[3];
}

extern "C" void f07fsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b,
                         const int* ldb, int* info, int) {
    qv::chol::solve_full(uplo, *n, *nrhs, reinterpret_cast<const qv::chol::cplx*>(a), *lda, reinterpret_cast<qv::chol::cplx*>(b), *ldb,
                         info);
}
