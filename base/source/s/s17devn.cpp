// Overflow and underflow pre-test of a sequence of I (IKSEL = 1) or K
// (IKSEL = 2) from the leading exponential factor of the uniform
// expansions: NW = -1 overflow; for I the highest members that underflow
// are zeroed and counted; for K all N underflow or none.
#include <algorithm>
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

namespace {
using qv::cbessel::C;
constexpr double kAic = 1.2655121234846454;  // ln(2 sqrt(pi))

struct Lead {
    C cz, phi, aiarg;
};

// The exponent CZ (scaled and signed as asked), PHI and AIARG of order gnu.
Lead lead(int region, C zr, C zn, C zb, double gnu, int kscal, int iksel, double tol, double explim) {
    using namespace qv::cbessel;
    Lead r;
    C elog, eroot;
    if (region == 1) {
        int init = 0;
        const int one = 1;
        C dsum, terms[16];
        s17dewn_(&zr, &gnu, &iksel, &one, &tol, &init, &r.phi, &elog, &eroot, &dsum, terms, &explim);
    } else {
        const int one = 1;
        C aser, bser;
        s17deun_(&zn, &gnu, &one, &tol, &r.phi, &r.aiarg, &elog, &eroot, &aser, &bser, &explim);
    }
    r.cz = eroot - elog;
    if (kscal == 2) r.cz -= zb;
    if (iksel == 2) r.cz = -r.cz;
    return r;
}

// REX refined by the amplitude (and in region 2 the Airy factor).
double refine(int region, double rex, const Lead& l) {
    using namespace qv::cbessel;
    rex += std::log(cabs(l.phi));
    if (region == 2) rex = rex - 0.25 * std::log(cabs(l.aiarg)) - kAic;
    return rex;
}

// Whether the leading term at exponent rex underflows by the test of the
// K kernel with the bound 1000 SAFMIN/TOL.
bool term_underflows(int region, double rex, const Lead& l, double tol) {
    using namespace qv::cbessel;
    C cz = l.cz + clog(l.phi);
    if (region == 2) cz = C(cz.real(), cz.imag() - 0.25 * std::arg(l.aiarg));
    C v = polar(std::exp(rex) / tol, cz.imag());
    const double ascle = bound1(tol);
    int nw = 0;
    s17dgvn_(&v, &nw, &ascle, &tol);
    return nw != 0;
}

}  // namespace

extern "C" void s17devn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* piksel,
                         const int* pn, qv_complex* y, int* nw, const double* ptol, const double* pexplim,
                         const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl;
    const int kscal = *pkscal, iksel = *piksel, n = *pn;
    *nw = 0;
    const C zr = z.real() >= 0.0 ? z : -z;
    const C zb = zr;
    const int reg = region(z);
    const C zn(std::fabs(zr.imag()), -zr.real());
    double gnu = std::max(fnu, 1.0);
    if (!(fnu == fnu)) gnu = 1.0;
    if (iksel == 2) gnu = std::max(fnu + n - 1.0, static_cast<double>(n));
    Lead l = lead(reg, zr, zn, zb, gnu, kscal, iksel, tol, explim);
    double rex = l.cz.real();
    auto all_under = [&]() {
        for (int i = 0; i < n; ++i) y[i] = C(0.0, 0.0);
        *nw = n;
    };
    if (rex > explim) {
        *nw = -1;
        return;
    }
    if (rex >= expscl) {
        rex = refine(reg, rex, l);
        if (rex > explim) {
            *nw = -1;
            return;
        }
    } else {
        if (rex < -explim) return all_under();
        if (!(rex > -expscl)) {
            rex = refine(reg, rex, l);
            if (rex <= -explim) return all_under();
            if (term_underflows(reg, rex, l, tol)) return all_under();
        }
    }
    if (iksel == 2 || n == 1) return;
    // The I sequence: zero the highest members that underflow.
    int nn = n;
    while (nn > 0) {
        const double g = fnu + (nn - 1);
        l = lead(reg, zr, zn, zb, g, kscal, iksel, tol, explim);
        rex = l.cz.real();
        bool under;
        if (rex < -explim) {
            under = true;
        } else if (rex > -expscl) {
            return;
        } else {
            rex = refine(reg, rex, l);
            under = rex <= -explim || term_underflows(reg, rex, l, tol);
        }
        if (!under) return;
        y[nn - 1] = C(0.0, 0.0);
        --nn;
        ++*nw;
    }
}
