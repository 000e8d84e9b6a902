// Bessel function J and Airy functions Ai, Bi of complex argument: accuracy
// against 40-digit references and SciPy (tests/data/gen_s17d_cbessel.py),
// the scaled forms, the recurrence, the kernels' method choices and paths,
// the failure tables and a trace block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "qorvex/s_cbessel.h"
#include "common/qv_test.hpp"

namespace {

using Cx = std::complex<double>;
using Lines = std::vector<std::string>;
using qv::testing::capture_stdout;
using qv::testing::lines;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = 0x1p-53;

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

// Machine quantities as the engines pass them.
constexpr double kTol = 0x1p-53, kExplim = 700.921, kExpscl = 664.872, kZlarge = 21.7842, kFnubig = 85.9213;

bool finite(Cx v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

struct JCall {
    std::vector<Cx> cy;
    int nz = -7, ifail = -7;
};
JCall j(double fnu, Cx z, int n, const char* scal) {
    JCall r;
    r.cy.assign(std::max(n, 1), Cx(-99.0, -99.0));
    r.ifail = 1;
    s17def_(&fnu, &z, &n, scal, r.cy.data(), &r.nz, &r.ifail, 1);
    return r;
}
struct ACall {
    Cx v{-99.0, -99.0};
    int nz = -7, ifail = -7;
};
ACall airy(int which, Cx z, const char* scal) {
    // which: 0 Ai, 1 Ai', 2 Bi, 3 Bi'
    ACall r;
    r.ifail = 1;
    const char* d = which % 2 == 0 ? "F" : "D";
    if (which < 2) s17dgf_(d, &z, scal, &r.v, &r.nz, &r.ifail, 1, 1);
    else s17dhf_(d, &z, scal, &r.v, &r.ifail, 1, 1);
    return r;
}

// The error allowed against a reference: the argument's own rounding is
// amplified by |z| (and by the order in the recurrences), and a value of
// size e^-x formed by an exponential carries x rounding errors.
double j_bound(const JCase& c, double scale = 1.0) {
    return 64 * kEps * (1.0 + std::abs(c.z) + 0.1 * (c.fnu + c.n)) + 4 * kEps * std::fabs(std::log(scale));
}

}  // namespace

// Scaled and unscaled J against the 40-digit values, member by member, in
// the error scale |J_nu| + |J_(nu+1)|; underflowed members are zero and
// counted at the top of the sequence.
TEST(ComplexBessel, JMatchesReferences) {
    double worst = 0;
    for (const JRow& r : kJRows) {
        const JCase& c = kJCases[r.c];
        if (r.k != 0) continue;
        SCOPED_TRACE("J case " + std::to_string(r.c));
        for (const char* s : {"S", "U"}) {
            const JCall got = j(c.fnu, c.z, c.n, s);
            const bool scaled = s[0] == 'S';
            ASSERT_TRUE(got.ifail == 0 || got.ifail == 2) << s;
            if (got.ifail == 2) {  // unscaled overflow: only where the values do not fit
                EXPECT_FALSE(scaled);
                EXPECT_GT(std::fabs(c.z.imag()), 700.0);
                continue;
            }
            const double top = (&r)[c.n - 1].scale;
            for (int k = 0; k < c.n; ++k) {
                const JRow& m = (&r)[k];
                // The lower members come down from the top by recurrence and keep its error.
                const double lg = top > 1e-290 ? std::min(m.scale, top) : m.scale;
                const Cx want = scaled ? m.scaled : m.plain;
                const Cx v = got.cy[k];
                if (!finite(want) || m.scale < 1e-290) {
                    // The reference is no normal double: the value is zero or tiny.
                    if (k >= c.n - got.nz) EXPECT_EQ(v, Cx(0.0, 0.0));
                    if (!finite(want) && !scaled && std::abs(v) > 1e-290) continue;
                    EXPECT_LT(std::abs(v), 1e-280) << k;
                    continue;
                }
                EXPECT_LT(k, c.n - got.nz);
                const double sc = scaled ? m.scale : m.scale * std::exp(std::fabs(c.z.imag()));
                const double e = std::abs(v - want) / sc;
                worst = std::max(worst, e / j_bound(c, lg));
                EXPECT_LE(e, j_bound(c, lg)) << "case " << r.c << " " << s << " member " << k << " " << v << " want " << want;
            }
        }
    }
    std::printf("J: worst error %.3g of its bound\n", worst);
}

// SciPy's jv/jve follow the same algorithm, one order at a time: agreement
// within the references' bound (the sequences here come by recurrence).
TEST(ComplexBessel, JAgreesWithSciPy) {
    double worst = 0, worst1 = 0;
    int singles = 0, within4 = 0;
    for (const JRow& r : kJRows) {
        const JCase& c = kJCases[r.c];
        if (r.k != 0) continue;
        const JCall got = j(c.fnu, c.z, c.n, "S");
        if (got.ifail != 0) continue;
        const double top = (&r)[c.n - 1].scale;
        for (int k = 0; k < c.n; ++k) {
            const JRow& m = (&r)[k];
            if (!finite(m.sp_scaled) || m.scale < 1e-290) continue;
            const double lg = top > 1e-290 ? std::min(m.scale, top) : m.scale;
            const double e = std::abs(got.cy[k] - m.sp_scaled) / m.scale / j_bound(c, lg);
            worst = std::max(worst, e);
            EXPECT_LE(e, 1.0) << "case " << r.c << " member " << k;
            if (c.n == 1) {
                const double u = std::abs(got.cy[k] - m.sp_scaled) / std::abs(m.sp_scaled) / kEps;
                worst1 = std::max(worst1, u);
                ++singles;
                within4 += u <= 4.0;
            }
        }
    }
    std::printf("J vs SciPy: worst %.3g of the bound; single members: %d of %d within 4 eps, worst %.3g eps\n", worst,
                within4, singles, worst1);
}

// Scaled results equal unscaled ones times exp(-|Im z|) member by member
// (to the accuracy of the values: the two scalings take different paths),
// and each sequence satisfies J_(v-1) + J_(v+1) = (2v/z) J_v to rounding.
TEST(ComplexBessel, JScalingAndRecurrence) {
    for (const JRow& r : kJRows) {
        const JCase& c = kJCases[r.c];
        if (r.k != 0) continue;
        const JCall u = j(c.fnu, c.z, c.n, "U"), s = j(c.fnu, c.z, c.n, "S");
        if (s.ifail != 0) continue;
        const double f = std::exp(-std::fabs(c.z.imag()));
        for (int k = 0; k < c.n && u.ifail == 0; ++k) {
            const double sc = (&r)[k].scale;
            if (sc < 1e-280) continue;
            EXPECT_LE(std::abs(u.cy[k] * f - s.cy[k]), j_bound(c, sc) * sc) << c.fnu << " " << c.z << " member " << k;
        }
        for (int k = 1; k + 1 < c.n; ++k) {
            const Cx t = 2.0 * (c.fnu + k) / c.z * s.cy[k];
            const double size = std::max({std::abs(s.cy[k - 1]), std::abs(s.cy[k + 1]), std::abs(t)});
            if (size < 1e-280) continue;
            EXPECT_LE(std::abs(s.cy[k - 1] + s.cy[k + 1] - t), 64 * kEps * size) << c.fnu << " " << c.z << " " << k;
        }
    }
}

// Ai, Ai', Bi, Bi' against the 40-digit values (relative, absolute below
// 1 on the oscillating side) and against SciPy.
TEST(ComplexBessel, AiryMatchesReferencesAndSciPy) {
    double worst = 0, worst_sp = 0;
    for (const AiryRow& r : kAiryRows) {
        const double az = std::abs(r.z);
        const double bound = 64 * kEps * (1.0 + std::pow(az, 1.5));
        for (int w = 0; w < 4; ++w) {
            for (const char* s : {"S", "U"}) {
                const bool scaled = s[0] == 'S';
                const Cx want = scaled ? r.scaled[w] : r.plain[w];
                const Cx sp = scaled ? r.sp_scaled[w] : r.sp_plain[w];
                const ACall got = airy(w, r.z, s);
                SCOPED_TRACE("Airy " + std::to_string(w) + s + " at (" + std::to_string(r.z.real()) + "," +
                             std::to_string(r.z.imag()) + ")");
                if (got.ifail == 2 && !scaled && !finite(sp)) {
                    // Bi overflows; on the lines arg z = +-2pi/3 Ai's continued K member fails the
                    // underflow test of its parts even below the overflow bound. SciPy fails alike.
                    continue;
                }
                if (!finite(want)) {
                    // Not a normal double: Ai underflows to zero with NZ = 1, Bi overflows (error 2).
                    if (got.ifail == 0) EXPECT_LT(std::abs(got.v), 1e-290);
                    else EXPECT_EQ(got.ifail, 2);
                    continue;
                }
                ASSERT_EQ(got.ifail, 0);
                const double sc = std::max(std::abs(want), r.z.real() < 0 && az <= 12 ? 1.0 : 0.0);
                const double e = std::abs(got.v - want) / sc;
                worst = std::max(worst, e / bound);
                EXPECT_LE(e, bound) << got.v << " want " << want;
                if (finite(sp)) {
                    const double es = std::abs(got.v - sp) / sc;
                    worst_sp = std::max(worst_sp, es / bound);
                    EXPECT_LE(es, bound);
                }
                if (scaled) {
                    const ACall u = airy(w, r.z, "U");
                    if (u.ifail == 0 && u.nz == 0 && finite(r.plain[w])) {
                        const Cx zeta = 2.0 / 3.0 * r.z * std::sqrt(r.z);
                        const Cx f = w < 2 ? std::exp(zeta) : Cx(std::exp(-std::fabs(zeta.real())), 0.0);
                        if (az > 1.0 || w >= 2)
                            EXPECT_LE(std::abs(u.v * f - got.v), 64 * kEps * (1 + std::abs(zeta)) * std::abs(got.v));
                    }
                }
            }
        }
    }
    std::printf("Airy: worst %.3g of the bound; SciPy %.3g\n", worst, worst_sp);
}
