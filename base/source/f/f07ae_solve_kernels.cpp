// The solve plans and the blocked triangular kernels of the LU solves.
#include "f/f07_lu_solve.hpp"
#include "qorvex.h"

namespace {

void set_plan(int* imode, int* varn, int* vart, int* nbun, int* nbut, int* nbln, int* nblt, int* rlun, int* rlut,
              int* rlln, int* rllt, int variant, int nb, int rl) {
    *imode = 1;
    *varn = *vart = variant;
    *nbun = *nbut = *nbln = *nblt = nb;
    *rlun = *rlut = *rlln = *rllt = rl;
}

}  // namespace

extern "C" {

// Real plan: each thread solves its columns with the BLAS forms; the kernel's
// block (only for the kernel variants) grows with the rows per thread.
void f07aern_(const char* /*trans*/, const int* n, const int* /*nrhs*/, const int* nthr, const int* /*lda*/,
              const int* /*ldb*/, int* imode, int* varn, int* vart, int* nbun, int* nbut, int* nbln, int* nblt,
              int* rlun, int* rlut, int* rlln, int* rllt, int /*trans_len*/) {
    const int per = *n / (*nthr > 0 ? *nthr : 1);
    const int nb = per <= 200 ? 112 : per <= 400 ? 224 : 448;
    set_plan(imode, varn, vart, nbun, nbut, nbln, nblt, rlun, rlut, rlln, rllt, 2, nb, 1);
}

// Complex plan: the blocked kernel on each thread's columns, 384-row blocks,
// left-looking.
void f07asrn_(const char* /*trans*/, const int* /*n*/, const int* /*nrhs*/, const int* /*nthr*/, const int* /*lda*/,
              const int* /*ldb*/, int* imode, int* varn, int* vart, int* nbun, int* nbut, int* nbln, int* nblt,
              int* rlun, int* rlut, int* rlln, int* rllt, int /*trans_len*/) {
    set_plan(imode, varn, vart, nbun, nbut, nbln, nblt, rlun, rlut, rlln, rllt, 4, 384, 0);
}

void f07aezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a,
              const int* lda, double* b, const int* ldb, const int* nbun, const int* nbut, const int* nbln,
              const int* nblt, const int* rlun, const int* rlut, const int* rlln, const int* rllt, int /*uplo_len*/,
              int /*trans_len*/, int /*diag_len*/) {
    const int nb[4] = {*nbun, *nbut, *nbln, *nblt}, rl[4] = {*rlun, *rlut, *rlln, *rllt};
    qv::lu::blocked_solve(uplo, trans, diag, *n, *nrhs, a, *lda, b, *ldb, nb, rl);
}

void f07aszn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const int* nbun, const int* nbut,
              const int* nbln, const int* nblt, const int* rlun, const int* rlut, const int* rlln, const int* rllt,
              int /*uplo_len*/, int /*trans_len*/, int /*diag_len*/) {
    const int nb[4] = {*nbun, *nbut, *nbln, *nblt}, rl[4] = {*rlun, *rlut, *rlln, *rllt};
    qv::lu::blocked_solve(uplo, trans, diag, *n, *nrhs, a, *lda, b, *ldb, nb, rl);
}

}  // extern "C"
