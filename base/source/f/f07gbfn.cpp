// Expert driver, packed storage, real: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

namespace {

using namespace qv::chol;

struct Steps {
    const char* uplo;
    int n, nrhs;
    double* a;
    double* af;
    double* work;
    int* aux;
    void equ(double* s, double* scond, double* amax, int* inf) { f07gffn_(uplo, &n, a, s, scond, amax, inf, 1); }
    void apply(double* s, double* scond, double* amax, char* equed) {
        f07gbzn_(uplo, &n, a, s, scond, amax, equed, 1, 1);
    }
    void copy_factor() { xp::copy_packed(n, a, af); }
    void factor(int* info) { f07gdfn_(uplo, &n, af, info, 1); }
    double norm() { return f06rdfn_("I", uplo, &n, a, work, 1, 1); }
    void cond(double anorm, double* rcond, int* info) { f07ggfn_(uplo, &n, af, &anorm, rcond, work, aux, info, 1); }
    void solve(double* x, int ldx, int* info) { f07gefn_(uplo, &n, &nrhs, af, x, &ldx, info, 1); }
    void refine(const double* b, int ldb, double* x, int ldx, double* ferr, double* berr, int* info) {
        f07ghfn_(uplo, &n, &nrhs, a, af, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
    }
};

}  // namespace

extern "C" void f07gbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp,
                         char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond,
                         double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    constexpr const char* name = "F07GBF/DPPSVX";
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
    if (*nrhs < 0) return report(info, name, 4);
    if (f == 'F' && !st.scaled && qv::sel::upper(*equed) != 'N') return report(info, name, 7);
    if (st.scaled && !xp::supplied_scond(nn, s, &st.scond)) return report(info, name, 8);
    if (*ldb < max1(nn)) return report(info, name, 10);
    if (*ldx < max1(nn)) return report(info, name, 12);
    Steps ops{uplo, nn, *nrhs, ap, afp, work, iwork};
    xp::expert_steps(st, nn, *nrhs, equed, s, b, *ldb, x, *ldx, rcond, ferr, berr, info, ops);
}
