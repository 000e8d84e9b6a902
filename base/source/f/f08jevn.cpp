// Safe scaling of a real or complex matrix by CTO/CFROM: the factor is
// applied in passes of the safe minimum or its reciprocal until the rest of
// the quotient can be applied at once, so no intermediate value overflows or
// underflows although CTO/CFROM itself might.
#include <algorithm>
#include <cmath>

#include "f/f08_tri_common.hpp"

namespace {

using qv::trid::idx;

// Rows lo..hi (1-based) of column j scaled for each storage type.
struct Part {
    char type;
    int kl, ku, m, n;
    void rows(int j, int& lo, int& hi) const {
        switch (type) {
            case 'G': lo = 1, hi = m; break;
            case 'L': lo = j, hi = m; break;
            case 'U': lo = 1, hi = std::min(j, m); break;
            case 'H': lo = 1, hi = std::min(j + 1, m); break;
            case 'B': lo = 1, hi = std::min(kl + 1, n + 1 - j); break;
            case 'Q': lo = std::max(ku + 2 - j, 1), hi = ku + 1; break;
            default: lo = std::max(kl + ku + 2 - j, kl + 1), hi = std::min(2 * kl + ku + 1, kl + ku + 1 + m - j); break;
        }
    }
};

// The argument checks in their order; 0 when all pass.
int check(char t, int kl, int ku, double cfrom, double cto, int m, int n, int lda) {
    if (t != 'G' && t != 'L' && t != 'U' && t != 'H' && t != 'B' && t != 'Q' && t != 'Z') return 1;
    if (cfrom == 0.0 || std::isnan(cfrom)) return 4;
    if (std::isnan(cto)) return 5;
    if (m < 0) return 6;
    if (n < 0 || ((t == 'B' || t == 'Q') && n != m)) return 7;
    if (t == 'G' || t == 'L' || t == 'U' || t == 'H') return lda < qv::trid::max1(m) ? 9 : 0;
    if (kl < 0 || kl > std::max(m - 1, 0)) return 2;
    if (ku < 0 || ku > std::max(n - 1, 0) || ((t == 'B' || t == 'Q') && kl != ku)) return 3;
    if ((t == 'B' && lda < kl + 1) || (t == 'Q' && lda < ku + 1) || (t == 'Z' && lda < 2 * kl + ku + 1)) return 9;
    return 0;
}

// The stepwise passes; `mul(a, f)` scales one element.
template <class T, class Mul>
void scale(const char* name, const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto,
           const int* m, const int* n, T* a, const int* lda, int* info, Mul mul) {
    *info = 0;
    const char t = qv::trid::up(type);
    const int bad = check(t, *kl, *ku, *cfrom, *cto, *m, *n, *lda);
    if (bad != 0) return qv::trid::report(info, name, bad);
    if (*m == 0 || *n == 0) return;
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    double cfromc = *cfrom, ctoc = *cto;
    const Part part{t, *kl, *ku, *m, *n};
    const idx ld = *lda;
    bool done = false;
    while (!done) {
        const double cfrom1 = cfromc * smlnum;
        double mult;
        if (cfrom1 == cfromc) {
            mult = ctoc / cfromc;
            done = true;
        } else {
            const double cto1 = ctoc / bignum;
            if (cto1 == ctoc) {
                mult = ctoc;
                done = true;
                cfromc = 1.0;
            } else if (std::fabs(cfrom1) > std::fabs(ctoc) && ctoc != 0.0) {
                mult = smlnum;
                cfromc = cfrom1;
            } else if (std::fabs(cto1) > std::fabs(cfromc)) {
                mult = bignum;
                ctoc = cto1;
            } else {
                mult = ctoc / cfromc;
                done = true;
            }
        }
        for (int j = 1; j <= *n; ++j) {
            int lo, hi;
            part.rows(j, lo, hi);
            T* col = a + (j - 1) * ld - 1;
            for (int i = lo; i <= hi; ++i) mul(col[i], mult);
        }
    }
}

}  // namespace

extern "C" void f08jevn_(const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto,
                         const int* m, const int* n, double* a, const int* lda, int* info, int) {
    scale("F08JEV/DLASCL", type, kl, ku, cfrom, cto, m, n, a, lda, info, [](double& x, double f) { x *= f; });
}

// Each element is multiplied by (f, 0) as a full complex product, so an
// infinite part turns the other part into NaN.
extern "C" void f08jsvn_(const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto,
                         const int* m, const int* n, qv_complex* a, const int* lda, int* info, int) {
    scale("F08JSV/ZLASCL", type, kl, ku, cfrom, cto, m, n, a, lda, info, [](qv_complex& z, double f) {
        double* p = reinterpret_cast<double*>(&z);
        const double re = p[0], im = p[1];
        p[0] = f * re - im * 0.0;
        p[1] = re * 0.0 + im * f;
    });
}
