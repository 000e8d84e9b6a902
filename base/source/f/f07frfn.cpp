// Cholesky factorisation in full storage, complex: the engine, its plan, the
// serial blocked factorisation, the unblocked kernel and the triangle copy.
#include <cstdlib>

#include "f/f07_chol_full.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/services.h"

using qv::chol::cplx;

extern "C" void f07frrn_(const char* uplo, const int* n, const int*, const int* m, const int* nt, int* variant,
                         int* tblock, int* nb, int* chunk, int* active, int* scratch_sw, int* adapt_sw, int* load_num,
                         int* load_den, int) {
    const auto p = qv::chol::factor_plan<qv::chol::cplx>(uplo, *n, *m, *nt);
    *variant = p.variant, *tblock = p.tblock, *nb = p.nb, *chunk = p.chunk, *active = p.active;
    *scratch_sw = p.scratch, *adapt_sw = p.adapt, *load_num = p.load_num, *load_den = p.load_den;
}

extern "C" void f07frxn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, const int* nb, int) {
    *info = qv::chol::blocked(qv::chol::is_upper(uplo), *n, reinterpret_cast<qv::chol::cplx*>(a), *lda, *nb);
}

extern "C" void f07frzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int) {
    if (!qv::chol::factor_args_ok(uplo, *n, *lda, info, qv::chol::Names<qv::chol::cplx>::potf2)) return;
    *info = qv::chol::unblocked(qv::chol::is_upper(uplo), *n, reinterpret_cast<qv::chol::cplx*>(a), *lda);
}

extern "C" void f07frsn_(const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb) {
    qv::chol::copy_strict_lower(*n, reinterpret_cast<const qv::chol::cplx*>(a), *lda, reinterpret_cast<qv::chol::cplx*>(b), *ldb);
}

// Checks, the team probe and the plan, then the parallel routine; with the
// plan's scratch switch 0 (never set by this library's plan) the upper path
// gets a scratch buffer, allocated and freed under the named critical
// sections, and runs without it when the allocation fails.
extern "C" void f07frfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int) {
    using T = qv::chol::cplx;
    if (!qv::chol::factor_args_ok(uplo, *n, *lda, info, qv::chol::Names<T>::potrf)) return;
    if (*n == 0) return;
    const int nt = w01aazn_();
    const auto p = qv::chol::factor_plan<T>(uplo, *n, *n, nt);
    if (p.variant == 4) {
        f07frxn_(uplo, n, a, lda, info, &p.nb, 1);
        return;
    }
    const bool upper_runs = (p.variant == 1 && qv::chol::is_upper(uplo)) || p.variant == 3;
    if (upper_runs && p.scratch == 0) {
        void* buf = nullptr;
#pragma omp critical(qorvex_f07frfn_cs1)
        buf = std::malloc(qv::chol::kScratchBytes<T>);
        if (buf) {
            const int one = 1;
            f07frwn_(uplo, n, a, lda, info, &nt, static_cast<qv_complex*>(buf), &one, 1);
#pragma omp critical(qorvex_f07frfn_cs2)
            std::free(buf);
            return;
        }
    }
    const int zero = 0;
    f07frwn_(uplo, n, a, lda, info, &nt, nullptr, &zero, 1);
}
