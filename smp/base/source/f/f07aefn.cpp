// The LU solve engines: real and complex with integer pivots, and the real
// solve with the parallel factorisation's real pivot vector. Each opens one
// parallel region over the columns of B when there are several.
#include "f/f07_lu_solve.hpp"
#include "qorvex.h"

namespace {

using qv::lu::SolvePlan;
using cplx = std::complex<double>;

template <auto Plan>
const SolvePlan& plan_of(int n, int nthr, SolvePlan& p) {
    const int zero = 0;
    Plan("N", &n, &zero, &nthr, &n, &n, &p.imode, &p.varn, &p.vart, &p.nb[0], &p.nb[1], &p.nb[2], &p.nb[3],
         &p.rl[0], &p.rl[1], &p.rl[2], &p.rl[3], 1);
    return p;
}

// Integer pivots: the relative kernels over rows 1 to N.
template <class T, auto Swap>
void int_pivots(int ncol, T* b, int ldb, int n, const int* ipiv, int imode) {
    const int one = 1;
    Swap(&ncol, b, &ldb, &one, &n, ipiv, &imode);
}
// The real pivot vector goes through the absolute kernel, increment 1 going
// forward and -1 going back.
void real_pivot_forward(int ncol, double* b, int ldb, int n, const double* p, int) {
    const int one = 1;
    f07adjn_(&ncol, b, &ldb, &one, &n, p, &one);
}
void real_pivot_backward(int ncol, double* b, int ldb, int n, const double* p, int) {
    const int one = 1, back = -1;
    f07adjn_(&ncol, b, &ldb, &one, &n, p, &back);
}

const qv::lu::SolveOps<double, int> kReal{"F07AEF/DGETRS", 13, false, int_pivots<double, f07advn_>,
                                          int_pivots<double, f07aeyn_>, f07aezn_};
const qv::lu::SolveOps<cplx, int> kComplex{"F07ASF/ZGETRS", 13, false, int_pivots<cplx, f07arvn_>,
                                           int_pivots<cplx, f07asyn_>, f07aszn_};
const qv::lu::SolveOps<double, double> kCrout{"F07AEG       ", 13, true, real_pivot_forward, real_pivot_backward,
                                              f07aezn_};

}  // namespace

extern "C" {

void f07aefn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
              double* b, const int* ldb, int* info, int /*trans_len*/) {
    qv::lu::lu_solve(kReal, plan_of<f07aern_>, trans, *n, *nrhs, a, *lda, ipiv, b, *ldb, info);
}

void f07asfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const int* ipiv, qv_complex* b, const int* ldb, int* info, int /*trans_len*/) {
    qv::lu::lu_solve(kComplex, plan_of<f07asrn_>, trans, *n, *nrhs, a, *lda, ipiv, b, *ldb, info);
}

void f07aegn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* p,
              double* b, const int* ldb, int* info, int /*trans_len*/) {
    qv::lu::lu_solve(kCrout, plan_of<f07aern_>, trans, *n, *nrhs, a, *lda, p, b, *ldb, info);
}

}  // extern "C"
