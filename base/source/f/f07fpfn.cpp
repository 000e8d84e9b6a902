// Expert driver, full storage, complex: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

namespace {

using namespace qv::chol;

struct Steps {
    const char* uplo;
    int n, nrhs;
    qv_complex* a;
    int lda;
    qv_complex* af;
    int ldaf;
    qv_complex* work;
    double* aux;
    void equ(double* s, double* scond, double* amax, int* inf) { f07ftfn_(&n, a, &lda, s, scond, amax, inf); }
    void apply(double* s, double* scond, double* amax, char* equed) {
        f07fpzn_(uplo, &n, a, &lda, s, scond, amax, equed, 1, 1);
    }
    void copy_factor() { xp::copy_general(uplo, n, n, a, lda, af, ldaf, 1); }
    void factor(int* info) { f07frfn_(uplo, &n, af, &ldaf, info, 1); }
    double norm() { return f06ucfn_("1", uplo, &n, a, &lda, aux, 1, 1); }
    void cond(double anorm, double* rcond, int* info) {
        f07fufn_(uplo, &n, af, &ldaf, &anorm, rcond, work, aux, info, 1);
    }
    void solve(qv_complex* x, int ldx, int* info) { f07fsfn_(uplo, &n, &nrhs, af, &ldaf, x, &ldx, info, 1); }
    void refine(const qv_complex* b, int ldb, qv_complex* x, int ldx, double* ferr, double* berr, int* info) {
        f07fvfn_(uplo, &n, &nrhs, a, &lda, af, &ldaf, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
    }
};

}  // namespace

extern "C" void f07fpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a,
                         const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b,
                         const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    constexpr const char* name = "F07FPF/ZPOSVX";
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
    Steps ops{uplo, nn, *nrhs, a, *lda, af, *ldaf, work, rwork};
    xp::expert_steps(st, nn, *nrhs, equed, s, b, *ldb, x, *ldx, rcond, ferr, berr, info, ops);
}
