// Parameters and sum of the Debye-type expansion of I and K for large
// order: I = PHI exp(EROOT - ELOG) DSUM, K = PHI exp(ELOG - EROOT) DSUM
// (the K sum with alternating signs). The terms u_k(t)/nu^k are kept in
// TERMS(1..15), sqrt(t/nu) in TERMS(16); a nonzero NTERMS reuses them.
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"
#include "s/s17d_tables.hpp"

namespace {
constexpr double kCon[2] = {0.3989422804014327, 1.2533141373155003};
}

extern "C" void s17dewn_(const qv_complex* pz, const double* pfnu, const int* iksel, const int* ipart,
                         const double* ptol, int* nterms, qv_complex* phi, qv_complex* elog, qv_complex* eroot,
                         qv_complex* dsum, qv_complex* terms, const double* pexplim) {
    using namespace qv::cbessel;
    using qv::cbessel::tables::c;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim;
    if (*nterms == 0) {
        const double ac = fnu * std::exp(-explim);
        double zr = pz->real(), zi = pz->imag();
        if (std::fabs(zr) < ac) zr = 0.0;
        if (std::fabs(zi) < ac) zi = 0.0;
        if (zr == 0.0 && zi == 0.0) {
            *elog = C(2.0 * explim + fnu, 0.0);
            *eroot = C(fnu, 0.0);
            *phi = C(1.0, 0.0);
            return;
        }
        const double rfn = 1.0 / fnu;
        const C t(zr * rfn, zi * rfn);
        const C s = C(1.0, 0.0) + mul(t, t);
        const C sr = csqrt(s);
        const C zn = div(C(1.0, 0.0) + sr, t);
        *elog = rs(fnu, clog(zn));
        *eroot = rs(fnu, sr);
        const C rsr = rs(rfn, div(C(1.0, 0.0), sr));
        terms[15] = csqrt(rsr);
        *phi = rs(kCon[*iksel - 1], terms[15]);
        if (*ipart != 0) return;
        const C t2 = div(C(1.0, 0.0), s);
        terms[0] = C(1.0, 0.0);
        C crfn(1.0, 0.0);
        double ac2 = 1.0;
        int l = 0;
        int k = 2;
        for (; k <= 15; ++k) {
            C sm(0.0, 0.0);
            for (int j = 1; j <= k; ++j) {
                ++l;
                sm = mul(sm, t2) + C(c[l], 0.0);
            }
            crfn = mul(crfn, rsr);
            terms[k - 1] = mul(crfn, sm);
            ac2 *= rfn;
            if (ac2 < tol && std::fabs(terms[k - 1].real()) + std::fabs(terms[k - 1].imag()) < tol) break;
        }
        *nterms = k > 15 ? 15 : k;
    }
    C sm(0.0, 0.0);
    if (*iksel == 1) {
        for (int i = 0; i < *nterms; ++i) sm += terms[i];
        *dsum = sm;
        *phi = rs(kCon[0], terms[15]);
        return;
    }
    double tr = 1.0;
    for (int i = 0; i < *nterms; ++i) {
        sm += rs(tr, terms[i]);
        tr = -tr;
    }
    *dsum = sm;
    *phi = rs(kCon[1], terms[15]);
}
