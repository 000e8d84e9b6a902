// Expert driver, full storage, real: equilibrate when asked and worthwhile,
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
    int lda;
    double* af;
    int ldaf;
    double* work;
    int* aux;
    void equ(double* s, double* scond, double* amax, int* inf) { f07fffn_(&n, a, &lda, s, scond, amax, inf); }
    void apply(double* s, double* scond, double* amax, char* equed) {
        f07fbzn_(uplo, &n, a, &lda, s, scond, amax, equed, 1, 1);
    }
    void copy_factor() { xp::copy_general(uplo, n, n, a, lda, af, ldaf, 1); }
    void factor(int* info) { f07fdfn_(uplo, &n, af, &ldaf, info, 1); }
    double norm() { return f06rcfn_("1", uplo, &n, a, &lda, work, 1, 1); }
    void cond(double anorm, double* rcond, int* info) {
        f07fgfn_(uplo, &n, af, &ldaf, &anorm, rcond, work, aux, info, 1);
    }
    void solve(double* x, int ldx, int* info) { f07fefn_(uplo, &n, &nrhs, af, &ldaf, x, &ldx, info, 1); }
    void refine(const double* b, int ldb, double* x, int ldx, double* ferr, double* berr, int* info) {
        f07fhfn_(uplo, &n, &nrhs, a, &lda, af, &ldaf, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
    }
};

}  // namespace

extern "C" void f07fbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda,
                         double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x,
                         const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info,
                         int, int, int) {
    constexpr const char* name = "F07FBF/DPOSVX";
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
    if (*lda < max1(nn)) return report(info, name, 6);
    if (*ldaf < max1(nn)) return report(info, name, 8);
    if (f == 'F' && !st.scaled && qv::sel::upper(*equed) != 'N') return report(info, name, 9);
    if (st.scaled && !xp::supplied_scond(nn, s, &st.scond)) return report(info, name, 10);
    if (*ldb < max1(nn)) return report(info, name, 12);
    if (*ldx < max1(nn)) return report(info, name, 14);
    Steps ops{uplo, nn, *nrhs, a, *lda, af, *ldaf, work, iwork};
    xp::expert_steps(st, nn, *nrhs, equed, s, b, *ldb, x, *ldx, rcond, ferr, berr, info, ops);
}
