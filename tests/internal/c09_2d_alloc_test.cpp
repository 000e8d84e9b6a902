// The two-dimensional wavelet steps' allocation protocol: a failed per-thread
// allocation in one thread makes every thread leave before any work; each
// driver and level step returns -999 and leaves its outputs untouched, and
// the user routines report it.
#include <gtest/gtest.h>
#include <omp.h>

#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c09.h"

// The hidden switch of the steps' per-thread allocation (defined with the
// drivers in smp/base/source/c).
namespace qv::c09::testing {
void fail_thread_alloc(int t);
}

namespace {

using Vec = std::vector<double>;
constexpr double kSentinel = 777.0;

struct FailIn {
    explicit FailIn(int t) {
        saved = omp_get_max_threads();
        omp_set_num_threads(3);
        qv::c09::testing::fail_thread_alloc(t);
    }
    ~FailIn() {
        qv::c09::testing::fail_thread_alloc(-1);
        omp_set_num_threads(saved);
    }
    int saved;
};

bool untouched(const Vec& v) {
    for (double x : v)
        if (x != kSentinel) return false;
    return true;
}

TEST(C09Alloc2d, EveryDriverAndLevelStepLeavesItsOutputsUntouched) {
    const int m = 230, n = 250, nf = 8, code = 104;  // DB4: nr 118, nc 128
    const int nr = (m + nf - 1) / 2, nc = (n + nf - 1) / 2;
    Vec lo(nf), hi(nf), a(static_cast<std::size_t>(m) * n, 1.5);
    int sel = 0, st = -1;
    c09aazn_(&code, &sel, &nf, lo.data(), hi.data(), &st);
    ASSERT_EQ(st, 0);
    using Ea = void (*)(const int*, const int*, const double*, const int*, const int*, const double*, const double*,
                        double*, const int*, double*, const int*, double*, const int*, double*, const int*, const int*,
                        const int*, int*);
    using Eb = void (*)(const int*, const int*, const int*, const double*, const double*, const double*, const int*,
                        const double*, const int*, const double*, const int*, const double*, const int*, double*,
                        const int*, const int*, const int*, int*);
    const Ea ea[] = {c09eayn_, c09eaxn_, c09eawn_, c09eavn_};
    const Eb eb[] = {c09ebyn_, c09ebxn_, c09ebwn_, c09ebvn_};
    const qv_c09ec_step ec[] = {c09ecyn_, c09ecxn_, c09ecwn_, c09ecvn_};
    const qv_c09ed_step ed[] = {c09edyn_, c09edxn_, c09edwn_, c09edvn_};
    const int size = m * n, csize = nr * nc;
    for (int t : {0, 2}) {
        FailIn fail(t);
        for (int k = 0; k < 4; ++k) {
            const std::string what = "mode " + std::to_string(k + 1) + " thread " + std::to_string(t);
            Vec c(static_cast<std::size_t>(csize) * 4, kSentinel), b(static_cast<std::size_t>(size), kSentinel);
            double *ca = c.data(), *ch = ca + csize, *cv = ch + csize, *cd = cv + csize;
            int ierr = 0;
            ea[k](&m, &n, a.data(), &m, &nf, lo.data(), hi.data(), ca, &nr, ch, &nr, cv, &nr, cd, &nr, &nr, &nc, &ierr);
            EXPECT_EQ(ierr, -999) << what;
            EXPECT_TRUE(untouched(c)) << what;
            ierr = 0;
            ec[k](&m, &n, a.data(), &size, &nf, lo.data(), hi.data(), ca, &csize, cv, &csize, ch, &csize, cd, &csize,
                  &nr, &nc, &ierr);
            EXPECT_EQ(ierr, -999) << what;
            EXPECT_TRUE(untouched(c)) << what;
            ierr = 0;
            eb[k](&m, &n, &nf, lo.data(), hi.data(), ca, &nr, ch, &nr, cv, &nr, cd, &nr, b.data(), &m, &nr, &nc, &ierr);
            EXPECT_EQ(ierr, -999) << what;
            EXPECT_TRUE(untouched(b)) << what;
            ierr = 0;
            ed[k](&m, &n, &nf, lo.data(), hi.data(), ca, &csize, cv, &csize, ch, &csize, cd, &csize, b.data(), &size, &nr,
                  &nc, &ierr);
            EXPECT_EQ(ierr, -999) << what;
            EXPECT_TRUE(untouched(b)) << what;
        }
    }
    // With allocation restored the same calls succeed.
    Vec c(static_cast<std::size_t>(csize) * 4, kSentinel);
    int ierr = -1;
    c09eaxn_(&m, &n, a.data(), &m, &nf, lo.data(), hi.data(), c.data(), &nr, c.data() + csize, &nr,
             c.data() + 2 * csize, &nr, c.data() + 3 * csize, &nr, &nr, &nc, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FALSE(untouched(c));
}

TEST(C09Alloc2d, UserRoutinesReportTheFailure) {
    int m = 120, n = 130, nwl = 0, nf = 0, nwct = 0, nwcn = 0, ifail = -1;
    std::vector<int> s(180), mi(180);
    c09abf_("DB4", "S", "P", &m, &n, &nwl, &nf, &nwct, &nwcn, s.data(), &ifail, 3, 1, 1);
    c09abf_("DB4", "M", "H", &m, &n, &nwl, &nf, &nwct, &nwcn, mi.data(), &ifail, 3, 1, 1);
    const Vec a(static_cast<std::size_t>(m) * n, 0.25);
    const int nr = s[9];
    Vec c(static_cast<std::size_t>(nwct) * 4 + 4 * nr * s[7], kSentinel);
    std::vector<int> dm(8), dn(8);
    FailIn fail(1);
    std::string out = qv::testing::capture_stdout([&] {
        ifail = -1;
        c09eaf_(&m, &n, a.data(), &m, c.data(), &nr, c.data(), &nr, c.data(), &nr, c.data(), &nr, s.data(), &ifail);
    });
    EXPECT_EQ(ifail, -999);
    EXPECT_NE(out.find(" ** Internal memory allocation failed."), std::string::npos);
    EXPECT_TRUE(untouched(c));
    int lenc = static_cast<int>(c.size()), levels = 2;
    ifail = 1;
    qv::testing::capture_stdout(
        [&] { c09ecf_(&m, &n, a.data(), &m, &lenc, c.data(), &levels, dm.data(), dn.data(), mi.data(), &ifail); });
    EXPECT_EQ(ifail, -999);
    EXPECT_EQ(mi[5], 2);
}

}  // namespace
