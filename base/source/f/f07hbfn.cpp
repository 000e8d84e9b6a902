// Expert driver, band storage, real: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

namespace {

using namespace qv::chol;

struct Steps {
    const char* uplo;
    int n, kd, nrhs;
    double* a;
    int lda;
    double* af;
    int ldaf;
    double* work;
    int* aux;
    void equ(double* s, double* scond, double* amax, int* inf) {
        f07hffn_(uplo, &n, &kd, a, &lda, s, scond, amax, inf, 1);
    }
    void apply(double* s, double* scond, double* amax, char* equed) {
        f07hbzn_(uplo, &n, &kd, a, &lda, s, scond, amax, equed, 1, 1);
    }
    void copy_factor() { xp::copy_band(is_upper(uplo), n, kd, a, lda, af, ldaf); }
    void factor(int* info) { f07hdfn_(uplo, &n, &kd, af, &ldaf, info, 1); }
    double norm() { return f06refn_("1", uplo, &n, &kd, a, &lda, work, 1, 1); }
    void cond(double anorm, double* rcond, int* info) {
        f07hgfn_(uplo, &n, &kd, af, &ldaf, &anorm, rcond, work, aux, info, 1);
    }
    void solve(double* x, int ldx, int* info) { f07hefn_(uplo, &n, &kd, &nrhs, af, &ldaf, x, &ldx, info, 1); }
    void refine(const double* b, int ldb, double* x, int ldx, double* ferr, double* berr, int* info) {
        f07hhfn_(uplo, &n, &kd, &nrhs, a, &lda, af, &ldaf, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
    }
};

}  // namespace

extern "C" void f07hbfn_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
                         const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b,
                         const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int, int, int) {
    constexpr const char* name = "F07HBF/DPBSVX";
    *info = 0;
    const char f = qv::sel::letter(fact);
    xp::ScaleState st;
    st.nofact = f == 'N';
    st.equil = f == 'E';
    if (st.nofact || st.equil)
        *equed = 'N';
    else
        st.scaled = qv::sel::upper(*equed) == 'Y';
    const int nn = *n;
    if (!st.nofact && !st.equil && f != 'F') return report(info, name, 1);
    if (!valid_uplo(uplo)) return report(info, name, 2);
    if (nn < 0) return report(info, name, 3);
    if (*kd < 0) return report(info, name, 4);
    if (*nrhs < 0) return report(info, name, 5);
    if (*ldab < *kd + 1) return report(info, name, 7);
    if (*ldafb < *kd + 1) return report(info, name, 9);
    if (f == 'F' && !st.scaled && qv::sel::upper(*equed) != 'N') return report(info, name, 10);
    if (st.scaled && !xp::supplied_scond(nn, s, &st.scond)) return report(info, name, 11);
    if (*ldb < max1(nn)) return report(info, name, 13);
    if (*ldx < max1(nn)) return report(info, name, 15);
    Steps ops{uplo, nn, *kd, *nrhs, ab, *ldab, afb, *ldafb, work, iwork};
    xp::expert_steps(st, nn, *nrhs, equed, s, b, *ldb, x, *ldx, rcond, ferr, berr, info, ops);
}
