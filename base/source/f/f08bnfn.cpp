// Complex minimum-norm least squares with rank decision, by complete
// orthogonal factorisation.
#include "f/f08_gelsy.hpp"

extern "C" void f08bnfn_(const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
                         const int* ldb, int* jpvt, const double* rcond, int* rank, qv_complex* work,
                         const int* lwork, double* rwork, int* info) {
    qv::qr::gelsy(*m, *n, *nrhs, a, *lda, b, *ldb, jpvt, *rcond, rank, work, *lwork, rwork, info,
                  {"F08BNF/ZGELSY", {"F08ASFN", "F08CVFN", "F08AUFN", "F08CXFN"}});
}
