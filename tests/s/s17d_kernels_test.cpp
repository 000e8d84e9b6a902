// The kernels of the complex Bessel family: the dispatcher's choice of
// method, the K kernel's paths, the power series' hand-over, the
// continuation, the region rule of the uniform expansions and the small
// tests the kernels share.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "qorvex/s_cbessel.h"

namespace {

using Cx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = 0x1p-53;
constexpr double kTol = 0x1p-53, kExplim = 700.921, kExpscl = 664.872, kZlarge = 21.7842, kFnubig = 85.9213;

struct JCase {
    double fnu;
    Cx z;
    int n;
};
struct JRow {
    int c, k;
    Cx scaled, plain;
    double scale;
    Cx sp_scaled, sp_plain;
};
struct AiryRow {
    Cx z;
    Cx scaled[4], plain[4], sp_scaled[4], sp_plain[4];
};
struct KCase {
    double fnu;
    Cx z;
    int n;
    Cx k[20];
};
#include "data/s17d_cbessel.inc"

bool same_bits(const std::vector<Cx>& a, const std::vector<Cx>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Cx)) == 0;
}

std::vector<Cx> dispatch(Cx z, double fnu, int kscal, int n, int* nz) {
    std::vector<Cx> cy(n);
    s17dezn_(&z, &fnu, &kscal, &n, cy.data(), nz, &kZlarge, &kFnubig, &kTol, &kExplim, &kExpscl);
    return cy;
}

std::vector<Cx> kfun(Cx z, double fnu, int kscal, int n, int* nw) {
    std::vector<Cx> cy(n);
    s17dgxn_(&z, &fnu, &kscal, &n, cy.data(), nw, &kTol, &kExplim, &kExpscl);
    return cy;
}

}  // namespace

// The dispatcher's method for each region of |z| and the highest order:
// its results are those of the one kernel it must choose, bit for bit.
TEST(ComplexBesselKernels, DispatcherChoosesTheMethod) {
    for (int kscal : {1, 2}) {
        int nz = -9, nw = -9;
        // |z| <= 2: the power series.
        {
            const Cx z(1.5, 0.0);
            const double fnu = 0.3;
            const int n = 3;
            std::vector<Cx> want(n);
            s17dgrn_(&z, &fnu, &kscal, &n, want.data(), &nw, &kTol, &kExplim, &kExpscl);
            EXPECT_TRUE(same_bits(dispatch(z, fnu, kscal, n, &nz), want));
            EXPECT_EQ(nz, 0);
        }
        // |z| >= ZLARGE with DFNU <= 1: the large-argument expansion.
        {
            const Cx z(30.0, 0.0);
            const double fnu = 0.0;
            const int n = 1;
            std::vector<Cx> want(n);
            s17dgyn_(&z, &fnu, &kscal, &n, want.data(), &nw, &kZlarge, &kTol, &kExplim, &kExpscl);
            EXPECT_TRUE(same_bits(dispatch(z, fnu, kscal, n, &nz), want));
        }
        // |z| < ZLARGE, DFNU = 7, |z|^2/4 = 25 > 8: pre-test, then Miller.
        {
            const Cx z(10.0, 0.0);
            const double fnu = 5.0;
            const int n = 3;
            std::vector<Cx> want(n);
            s17dgtn_(&z, &fnu, &kscal, &n, want.data(), &nw, &kTol);
            EXPECT_TRUE(same_bits(dispatch(z, fnu, kscal, n, &nz), want));
        }
        // |z| = 40 > ZLARGE, DFNU^2 > 2|z|, both below FNUBIG: the Wronskian.
        {
            const Cx z(40.0, 0.0);
            const double fnu = 50.0;
            const int n = 1;
            std::vector<Cx> want(n), cw(2);
            s17desn_(&z, &fnu, &kscal, &n, want.data(), &nw, cw.data(), &kTol, &kExplim, &kExpscl);
            EXPECT_TRUE(same_bits(dispatch(z, fnu, kscal, n, &nz), want));
        }
        // z = 30, FNU = 100: the uniform expansions (no raise: DFNU > FNUBIG).
        {
            const Cx z(30.0, 0.0);
            const double fnu = 100.0;
            const int n = 1, nraise = 0;
            int nleft = -1;
            std::vector<Cx> want(n);
            s17deyn_(&z, &fnu, &kscal, &n, want.data(), &nw, &nraise, &nleft, &kFnubig, &kTol, &kExplim, &kExpscl);
            EXPECT_TRUE(same_bits(dispatch(z, fnu, kscal, n, &nz), want));
            EXPECT_EQ(nleft, 0);
        }
    }
}

// The scaled I equals the unscaled one times exp(-Re z), member by member,
// on every method's region.
TEST(ComplexBesselKernels, DispatcherScaledForms) {
    const struct {
        Cx z;
        double fnu;
        int n;
    } cases[] = {{{1.5, 0.5}, 0.3, 3}, {{30.0, 4.0}, 0.0, 2}, {{10.0, -3.0}, 5.0, 3},
                 {{40.0, 1.0}, 50.0, 2}, {{30.0, 2.0}, 100.0, 3}, {{20.0, 15.0}, 80.0, 10}};
    for (const auto& c : cases) {
        int nz1 = -9, nz2 = -9;
        const std::vector<Cx> u = dispatch(c.z, c.fnu, 1, c.n, &nz1), s = dispatch(c.z, c.fnu, 2, c.n, &nz2);
        ASSERT_EQ(nz1, 0);
        ASSERT_EQ(nz2, 0);
        for (int k = 0; k < c.n; ++k)
            EXPECT_LE(std::abs(u[k] * std::exp(-c.z.real()) - s[k]), 1e-13 * std::abs(s[k])) << c.z << " " << k;
    }
}

// The K kernel against 40-digit values on each of its paths: d = -0.5
// (no recurrence, |z| <= 2 included), Temme's series with d = 0, |d| <= 0.1
// and |d| > 0.1, |z| below TOL, the fitted step count and the forward
// search, and the underflow route (KSCAL = 1, Re z > EXPSCL), whose zeros
// lead the sequence and whose other members are true values.
TEST(ComplexBesselKernels, KKernelPaths) {
    for (const KCase& c : kKCases) {
        if (c.z.real() < 0) continue;
        SCOPED_TRACE("K order " + std::to_string(c.fnu) + " at (" + std::to_string(c.z.real()) + "," +
                     std::to_string(c.z.imag()) + ")");
        int nw = -9;
        const std::vector<Cx> u = kfun(c.z, c.fnu, 1, c.n, &nw);
        ASSERT_GE(nw, 0);
        if (c.z.real() > kExpscl) EXPECT_GT(nw, 0);
        else EXPECT_EQ(nw, 0);
        for (int k = 0; k < c.n; ++k) {
            if (k < nw) {
                EXPECT_EQ(u[k], Cx(0.0, 0.0));
                EXPECT_LT(std::abs(c.k[k]), 1e-300);
                continue;
            }
            EXPECT_LE(std::abs(u[k] - c.k[k]), 1e-14 * (1 + std::abs(c.z)) * std::abs(c.k[k])) << k;
        }
        if (c.z.real() > kExpscl) continue;
        const std::vector<Cx> s = kfun(c.z, c.fnu, 2, c.n, &nw);
        EXPECT_EQ(nw, 0);
        for (int k = 0; k < c.n; ++k)
            EXPECT_LE(std::abs(s[k] - u[k] * std::exp(c.z)), 1e-14 * (1 + std::abs(c.z)) * std::abs(s[k])) << k;
    }
    // Half-odd order: K_(1/2) = sqrt(pi/(2z)) e^-z exactly as the leading factor.
    int nw = -9;
    const std::vector<Cx> h = kfun(Cx(0.25, 0.0), 0.5, 2, 1, &nw);
    EXPECT_NEAR(h[0].real(), std::sqrt(3.141592653589793 / 0.5), 4 * kEps);
    // A sequence growing past BOUNDS(2) changes level without losing the earlier members.
    const std::vector<Cx> big = kfun(Cx(0.5, 0.0), 0.0, 1, 120, &nw);
    EXPECT_EQ(nw, 0);
    for (int k = 2; k < 120 && std::isfinite(big[k].real()); ++k) {
        const Cx rec = big[k - 2] + 2.0 * (k - 1) / 0.5 * big[k - 1];
        EXPECT_LE(std::abs(big[k] - rec), 1e-13 * std::abs(big[k])) << k;
    }
}

// The continuation to the left half plane: MR = 0 counts as +1, and the
// value is K of the continued argument.
TEST(ComplexBesselKernels, Continuation) {
    for (const KCase& c : kKCases) {
        if (c.z.real() >= 0) continue;
        for (int kscal : {1, 2}) {
            const int mr = c.z.imag() < 0 ? -1 : 1, zero = 0, one = 1;
            Cx a, b;
            int nwa = -9, nwb = -9;
            s17dgzn_(&c.z, &c.fnu, &kscal, &mr, &one, &a, &nwa, &kZlarge, &kTol, &kExplim, &kExpscl);
            EXPECT_EQ(nwa, 0);
            Cx want = c.k[0];
            if (kscal == 2) want *= std::exp(c.z);
            EXPECT_LE(std::abs(a - want), 1e-13 * std::abs(want)) << c.z;
            if (mr == 1) {
                s17dgzn_(&c.z, &c.fnu, &kscal, &zero, &one, &b, &nwb, &kZlarge, &kTol, &kExplim, &kExpscl);
                EXPECT_EQ(nwb, nwa);
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
            }
        }
    }
}

// The power series: z = 0 gives 1 for order 0 and zeros; below 1000 SAFMIN
// the same values counted as underflowed; and a top member that underflows
// while |z/2|^2 exceeds its order hands the rest over (NW = -k).
TEST(ComplexBesselKernels, PowerSeriesEdges) {
    const int kscal = 1;
    struct Case {
        Cx z;
        double fnu;
        int n, nw;
        std::vector<Cx> want;
    } cases[] = {
        {{0.0, 0.0}, 0.0, 3, 0, {{1, 0}, {0, 0}, {0, 0}}},
        {{0.0, 0.0}, 0.5, 2, 0, {{0, 0}, {0, 0}}},
        {{1e-306, 0.0}, 0.0, 3, 2, {{1, 0}, {0, 0}, {0, 0}}},
        {{1e-306, 0.0}, 1.0, 3, 3, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Cx> cy(c.n, Cx(7, 7));
        int nw = -9;
        s17dgrn_(&c.z, &c.fnu, &kscal, &c.n, cy.data(), &nw, &kTol, &kExplim, &kExpscl);
        EXPECT_EQ(nw, c.nw);
        EXPECT_TRUE(same_bits(cy, c.want)) << c.z << " " << c.fnu;
    }
    // I_369(40) underflows and |z/2|^2 = 400 > 369: the series hands over.
    const Cx z(40.0, 0.0);
    const double fnu = 350.0;
    const int n = 20;
    std::vector<Cx> cy(n, Cx(7, 7));
    int nw = -9;
    s17dgrn_(&z, &fnu, &kscal, &n, cy.data(), &nw, &kTol, &kExplim, &kExpscl);
    EXPECT_EQ(nw, -1);
    EXPECT_EQ(cy[19], Cx(0.0, 0.0));
    // The dispatcher zeroes the members that underflow and computes the
    // others by another method: I_350(40) = 5.78960618987665176e-285.
    int nz = -9;
    const std::vector<Cx> d = dispatch(z, fnu, 1, n, &nz);
    EXPECT_GE(nz, 3);
    EXPECT_LE(nz, 5);
    EXPECT_LE(std::abs(d[0] - 5.78960618987665176e-285), 1e-13 * 5.8e-285);
    for (int k = n - nz; k < n; ++k) EXPECT_EQ(d[k], Cx(0.0, 0.0));
}

// The region rule of the uniform expansions: |Im z| > 1.7321 |Re z| is
// region 2, the ray arg z = pi/3 itself region 1.
TEST(ComplexBesselKernels, RegionRule) {
    const double fnu = 100.0;
    const int kscal = 1, n = 2, none = 0;
    auto driver = [&](Cx z) {
        std::vector<Cx> y(n);
        int nz = -9, nleft = -9;
        s17deyn_(&z, &fnu, &kscal, &n, y.data(), &nz, &none, &nleft, &kFnubig, &kTol, &kExplim, &kExpscl);
        return y;
    };
    auto region = [&](Cx z, bool two) {
        std::vector<Cx> y(n);
        int nz = -9, nleft = -9;
        if (two) s17detn_(&z, &fnu, &kscal, &n, y.data(), &nz, &nleft, &kFnubig, &kTol, &kExplim, &kExpscl);
        else s17dexn_(&z, &fnu, &kscal, &n, y.data(), &nz, &nleft, &kFnubig, &kTol, &kExplim, &kExpscl);
        return y;
    };
    const Cx ray = std::polar(60.0, 3.141592653589793 / 3);  // ratio 1.7320508...
    EXPECT_TRUE(same_bits(driver(ray), region(ray, false)));
    const Cx on(50.0, 1.7321 * 50.0);  // exactly on the boundary: region 1
    EXPECT_TRUE(same_bits(driver(on), region(on, false)));
    const Cx above(50.0, 1.7322 * 50.0);
    EXPECT_TRUE(same_bits(driver(above), region(above, true)));
    // Both region forms agree near the boundary.
    const std::vector<Cx> a = region(ray, false), b = region(ray, true);
    for (int k = 0; k < n; ++k) EXPECT_LE(std::abs(a[k] - b[k]), 1e-13 * std::abs(a[k]));
}

// The Debye parameters: a second call with NTERMS set reuses TERMS for the
// other function; an argument below nu exp(-EXPLIM) gives the fixed values.
TEST(ComplexBesselKernels, DebyeTermsReused) {
    const Cx z(120.0, 40.0);
    const double fnu = 95.0;
    const int one = 1, two = 2, zero = 0;
    int nterms = 0;
    Cx phi, elog, eroot, dsum, terms[16];
    s17dewn_(&z, &fnu, &one, &zero, &kTol, &nterms, &phi, &elog, &eroot, &dsum, terms, &kExplim);
    ASSERT_GT(nterms, 1);
    ASSERT_LE(nterms, 15);
    Cx alt(0, 0);
    for (int k = 0; k < nterms; ++k) alt += (k % 2 ? -1.0 : 1.0) * terms[k];
    Cx dsum2, phi2;
    s17dewn_(&z, &fnu, &two, &zero, &kTol, &nterms, &phi2, &elog, &eroot, &dsum2, terms, &kExplim);
    EXPECT_LE(std::abs(dsum2 - alt), 4 * kEps);
    EXPECT_EQ(phi2, 1.2533141373155003 * terms[15]);
    // K from the Debye form against the K kernel.
    int nw = -9;
    const std::vector<Cx> k = kfun(z, fnu, 1, 1, &nw);
    const Cx viaDebye = phi2 * std::exp(elog - eroot) * dsum2;
    EXPECT_LE(std::abs(viaDebye - k[0]), 1e-12 * std::abs(k[0]));
    // Tiny argument.
    int nt = 0;
    const Cx tiny(1e-305, -1e-305);
    s17dewn_(&tiny, &fnu, &one, &zero, &kTol, &nt, &phi, &elog, &eroot, &dsum, terms, &kExplim);
    EXPECT_EQ(nt, 0);
    EXPECT_EQ(elog, Cx(2 * kExplim + fnu, 0.0));
    EXPECT_EQ(eroot, Cx(fnu, 0.0));
    EXPECT_EQ(phi, Cx(1.0, 0.0));
    Cx aiarg, aser, bser;
    s17deun_(&tiny, &fnu, &zero, &kTol, &phi, &aiarg, &elog, &eroot, &aser, &bser, &kExplim);
    EXPECT_EQ(aiarg, Cx(1.0, 0.0));
    EXPECT_EQ(elog, Cx(2 * kExplim + fnu, 0.0));
}

// The pre-test: a K sequence underflows whole; an I sequence loses its top.
TEST(ComplexBesselKernels, PreTest) {
    int nw = -9;
    const int one = 1, two = 2, three = 3, ten = 10, kscal = 1;
    std::vector<Cx> y(10, Cx(7, 7));
    const Cx far(800.0, 0.0);
    const double f0 = 0.0;
    s17devn_(&far, &f0, &kscal, &two, &three, y.data(), &nw, &kTol, &kExplim, &kExpscl);
    EXPECT_EQ(nw, 3);
    EXPECT_EQ(y[0], Cx(0.0, 0.0));
    EXPECT_EQ(y[2], Cx(0.0, 0.0));
    std::fill(y.begin(), y.end(), Cx(7, 7));
    const Cx z(1.0, 0.5);
    const double f = 145.0;
    s17devn_(&z, &f, &kscal, &one, &ten, y.data(), &nw, &kTol, &kExplim, &kExpscl);
    ASSERT_GT(nw, 0);
    ASSERT_LT(nw, 10);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(y[k] == Cx(0.0, 0.0), k >= 10 - nw) << k;
    // K overflow for a tiny argument.
    const Cx tiny(1e-3, 0.0);
    const double big = 200.0;
    s17devn_(&tiny, &big, &kscal, &two, &two, y.data(), &nw, &kTol, &kExplim, &kExpscl);
    EXPECT_EQ(nw, -1);
}

// The shared underflow test and the pair test of the continuations.
TEST(ComplexBesselKernels, UnderflowAndPairTests) {
    const double ascle = 1e3 * 2.2250738585072014e-308 / kTol;
    const struct {
        Cx y;
        int nz;
    } uchk[] = {{{1e-300, 1e-300}, 1}, {{1e-300, 0.0}, 0}, {{1e-200, 1e-300}, 0}, {{1.0, 1.0}, 0},
                {{3e-280, 1e-295}, 1}, {{0.0, 0.0}, 0}};
    for (const auto& c : uchk) {
        int nz = -9;
        s17dgvn_(&c.y, &nz, &ascle, &kTol);
        EXPECT_EQ(nz, c.nz) << c.y;
    }
    // S1 = 0 and |S2| > ASCLE: nothing changes, IUF kept.
    {
        const Cx zr(2.0, 1.0);
        Cx s1(0.0, 0.0), s2(1.0, 2.0);
        int nz = -9, iuf = 5;
        s17dgsn_(&zr, &s1, &s2, &nz, &ascle, &kExpscl, &iuf);
        EXPECT_EQ(nz, 0);
        EXPECT_EQ(iuf, 5);
        EXPECT_EQ(s1, Cx(0.0, 0.0));
        EXPECT_EQ(s2, Cx(1.0, 2.0));
    }
    // S1 rescaled by exp(-2 ZR); IUF counts it.
    {
        const Cx zr(2.0, 1.0);
        Cx s1(3.0, -1.0), s2(1.0, 2.0);
        int nz = -9, iuf = 0;
        s17dgsn_(&zr, &s1, &s2, &nz, &ascle, &kExpscl, &iuf);
        EXPECT_EQ(nz, 0);
        EXPECT_EQ(iuf, 1);
        const Cx want = Cx(3.0, -1.0) * std::exp(-2.0 * zr);
        EXPECT_LE(std::abs(s1 - want), 8 * kEps * std::abs(want));
    }
    // Both below ASCLE after the rescale: zeroed, NZ = 1, IUF reset.
    {
        const Cx zr(400.0, 0.0);
        Cx s1(1e-10, 0.0), s2(1e-300, 0.0);
        int nz = -9, iuf = 3;
        s17dgsn_(&zr, &s1, &s2, &nz, &ascle, &kExpscl, &iuf);
        EXPECT_EQ(nz, 1);
        EXPECT_EQ(iuf, 0);
        EXPECT_EQ(s1, Cx(0.0, 0.0));
        EXPECT_EQ(s2, Cx(0.0, 0.0));
    }
    // sinh and cosh.
    const Cx z(0.7, -1.3);
    Cx sh, ch;
    s17dgun_(&z, &sh, &ch);
    EXPECT_LE(std::abs(sh - std::sinh(z)), 4 * kEps);
    EXPECT_LE(std::abs(ch - std::cosh(z)), 4 * kEps);
}

// The ratio routine: I(nu+k)/I(nu+k-1) against the dispatcher's values.
TEST(ComplexBesselKernels, Ratios) {
    const Cx z(3.0, 4.0);
    const double fnu = 2.5;
    const int n = 6;
    std::vector<Cx> r(n);
    s17dern_(&z, &fnu, &n, r.data(), &kTol);
    int nz = -9;
    const std::vector<Cx> i = dispatch(z, fnu, 1, n + 1, &nz);
    for (int k = 0; k < n; ++k) EXPECT_LE(std::abs(r[k] - i[k + 1] / i[k]), 1e-14 * std::abs(r[k])) << k;
}

// Region 2 with an Airy argument beyond the Airy engine's bound: the engine
// computes nothing, and the region routine reports -2 instead of reading
// values that were never set (J reports error 5 for it).
TEST(ComplexBesselKernels, RegionTwoWithoutAiryValues) {
    const Cx z(1.0, -9e8);
    const double fnu = 50000.0;
    const int kscal = 1, n = 1;
    Cx y(7, 7);
    int nz = -9, nleft = -9;
    s17detn_(&z, &fnu, &kscal, &n, &y, &nz, &nleft, &kFnubig, &kTol, &kExplim, &kExpscl);
    EXPECT_EQ(nz, -2);
}

// The underflow route with order below 1/2 and many members: the scaled
// set-up walks the sequence up to the first two members on scale, those
// whose smaller part exceeds 1000 SAFMIN (orders 112.25 and 113.25 here:
// K_111.25 has an imaginary part of 2.03e-305); the rest follow by
// recurrence as true values.
TEST(ComplexBesselKernels, ScaledSetUpWalksTheSequence) {
    int nw = -9;
    const std::vector<Cx> k = kfun(Cx(705.0, 3.0), 0.25, 1, 120, &nw);
    EXPECT_EQ(nw, 112);
    for (int i = 0; i < nw; ++i) EXPECT_EQ(k[i], Cx(0.0, 0.0)) << i;
    const struct {
        int k;
        Cx want;
    } refs[] = {{112, {-2.3123510026420751006e-304, -2.3605142195361539203e-305}},
                {115, {-3.7437717851332862699e-304, -3.7449503734332958434e-305}},
                {119, {-7.2580896399119304509e-304, -7.0560042269454384258e-305}}};
    for (const auto& r : refs) EXPECT_LE(std::abs(k[r.k] - r.want), 1e-12 * std::abs(r.want)) << r.k;
}
