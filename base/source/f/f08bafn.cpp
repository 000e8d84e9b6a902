// Real minimum-norm least squares with rank decision, by complete orthogonal
// factorisation.
#include "f/f08_gelsy.hpp"

extern "C" void f08bafn_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                         const int* ldb, int* jpvt, const double* rcond, int* rank, double* work, const int* lwork,
                         int* info) {
    qv::qr::gelsy(*m, *n, *nrhs, a, *lda, b, *ldb, jpvt, *rcond, rank, work, *lwork, nullptr, info,
                  {"F08BAF/DGELSY", {"F08AEFN", "F08CHFN", "F08AGFN", "F08CKFN"}});
}
