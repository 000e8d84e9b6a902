// The trace blocks of the vector kernels: for every entry, the tag and the
// names of the lines logged on entry and on exit, in order, with each array
// shown element by element. Vectors run with N = 2 and increment -1, so the
// signed-increment rule shows two elements and the positive-increment rule
// one; the sparse vectors have NZ = 2 and INDX = (3, 1), so the full vector
// shows three.
#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"

namespace {

using cplx = std::complex<double>;

// "TAG | entry names | exit names": the tag line of each block, then the name
// column of each value line (address lines and the second line of a complex
// value left out).
std::string layout(const std::string& out) {
    const auto l = qv::testing::lines(out);
    std::string r, last_tag;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::string& s = l[i];
        if (s.find("Arguments on entry:") != std::string::npos || s.find("Arguments on exit:") != std::string::npos) {
            const std::string tag = l[i - 1].substr(4);
            if (tag != last_tag) r += tag;
            last_tag = tag;
            r += " |";
            continue;
        }
        if (s.size() < 50 || s[49] != ':') continue;
        std::string name = s.substr(0, 49);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty() || name == "Address") continue;
        r += " " + name;
    }
    return r;
}

struct Case {
    const char* want;
    std::function<void()> call;
};

// Argument storage shared by the calls; every array is longer than any
// extent logged below.
double d[8], d2[8], d3[8], ra, rb, rc, rs, rz, param[5] = {-2, 0, 0, 0, 0};
cplx z[8], z2[8], z3[8], ca, cb, cc, cs;
int iv[8], jv[8], fail;
const int n = 2, m1 = -1, one = 1, nz = 2, indx[2] = {3, 1}, j0 = 0;
const double tol = 0.0;

const Case kCases[] = {
    // Real vector operations (CALL_VENDOR first).
    {"F06AAFT | CALL_VENDOR A B | CALL_VENDOR A B C S", [] { f06aaf_(&ra, &rb, &rc, &rs); }},
    {"F06ABFT | CALL_VENDOR D1 D2 X1 X2 | CALL_VENDOR D1 D2 X1 X2 PARAM(1) PARAM(2) PARAM(3) PARAM(4) PARAM(5)",
     [] { f06abf_(&ra, &rb, &rc, &rs, d); }},
    {"F06EAFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY | F06EAFT CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06eaf_(&n, d, &m1, d2, &m1); }},
    {"F06ECFT | CALL_VENDOR N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY | CALL_VENDOR N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06ecf_(&n, &ra, d, &m1, d2, &m1); }},
    {"F06EDFT | CALL_VENDOR N ALPHA X(1) INCX | CALL_VENDOR N ALPHA X(1) INCX", [] { f06edf_(&n, &ra, d, &m1); }},
    {"F06EFFT | CALL_VENDOR N X(1) X(2) INCX INCY | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06eff_(&n, d, &m1, d2, &m1); }},
    {"F06EGFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06egf_(&n, d, &m1, d2, &m1); }},
    {"F06EJFT | CALL_VENDOR N X(1) INCX | F06EJFT CALL_VENDOR N X(1) INCX", [] { f06ejf_(&n, d, &m1); }},
    {"F06EKFT | CALL_VENDOR N X(1) INCX | F06EKFT CALL_VENDOR N X(1) INCX", [] { f06ekf_(&n, d, &m1); }},
    {"F06EPFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY C S | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY C S",
     [] { f06epf_(&n, d, &m1, d2, &m1, &rc, &rs); }},
    {"F06EQFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY PARAM(1) PARAM(2) PARAM(3) PARAM(4) PARAM(5) | "
     "CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY PARAM(1) PARAM(2) PARAM(3) PARAM(4) PARAM(5)",
     [] { f06eqf_(&n, d, &m1, d2, &m1, param); }},
    // Sparse vector operations.
    {"F06ERFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) | "
     "F06ERFT CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06erf_(&nz, d, indx, d2); }},
    {"F06ETFT | CALL_VENDOR NZ A X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) | "
     "CALL_VENDOR NZ A X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06etf_(&nz, &ra, d, indx, d2); }},
    {"F06EUFT | CALL_VENDOR NZ Y(1) Y(2) Y(3) INDX(1) INDX(2) | CALL_VENDOR NZ Y(1) Y(2) Y(3) X(1) X(2) INDX(1) INDX(2)",
     [] { f06euf_(&nz, d2, d, indx); }},
    {"F06EVFT | CALL_VENDOR NZ Y(1) Y(2) Y(3) INDX(1) INDX(2) | CALL_VENDOR NZ Y(1) Y(2) Y(3) X(1) X(2) INDX(1) INDX(2)",
     [] { f06evf_(&nz, d2, d, indx); }},
    {"F06EWFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06ewf_(&nz, d, indx, d2); }},
    {"F06EXFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) C S | "
     "CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) C S",
     [] { f06exf_(&nz, d, indx, d2, &rc, &rs); }},
    {"F06GRFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) | "
     "F06GRFT CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06grf_(&nz, z, indx, z2); }},
    {"F06GSFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) | "
     "F06GSFT CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06gsf_(&nz, z, indx, z2); }},
    {"F06GTFT | CALL_VENDOR NZ A X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3) | "
     "CALL_VENDOR NZ A X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06gtf_(&nz, &ca, z, indx, z2); }},
    {"F06GUFT | CALL_VENDOR NZ Y(1) Y(2) Y(3) INDX(1) INDX(2) | CALL_VENDOR NZ Y(1) Y(2) Y(3) X(1) X(2) INDX(1) INDX(2)",
     [] { f06guf_(&nz, z2, z, indx); }},
    {"F06GVFT | NZ Y(1) Y(2) Y(3) INDX(1) INDX(2) | NZ Y(1) Y(2) Y(3) X(1) X(2) INDX(1) INDX(2)",
     [] { f06gvf_(&nz, z2, z, indx); }},
    {"F06GWFT | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) | CALL_VENDOR NZ X(1) X(2) INDX(1) INDX(2) Y(1) Y(2) Y(3)",
     [] { f06gwf_(&nz, z, indx, z2); }},
    // Safe scalar arithmetic and rotations.
    {"F06BLFT | A B | F06BLFT A B FAIL", [] { f06blf_(&ra, &rb, &fail); }},
    {"F06BNFT | A B | F06BNFT A B", [] { f06bnf_(&ra, &rb); }},
    {"F06BMFT | SCAL SSQ | F06BMFT SCAL SSQ", [] { f06bmf_(&ra, &rb); }},
    {"F06BCFT | T | T C S", [] { f06bcf_(&ra, &rc, &rs); }},
    {"F06BAFT | A B | A B C S", [] { f06baf_(&ra, &rb, &rc, &rs); }},
    {"F06BHFT | X Y Z C S | X Y Z C S", [] { f06bhf_(&ra, &rb, &rz, &rc, &rs); }},
    {"F06BEFT | JOB X Y Z | JOB X Y Z C S", [] { f06bef_("N", &ra, &rb, &rz, &rc, &rs, 1); }},
    {"F06BPFT | A B C | F06BPFT A B C", [] { f06bpf_(&ra, &rb, &rc); }},
    {"F06CLFT | A B | F06CLFT A B FAIL", [] { f06clf_(&ca, &cb, &fail); }},
    {"F06CCFT | T | T C S", [] { f06ccf_(&ca, &rc, &cs); }},
    {"F06CAFT | A B | A B C S", [] { f06caf_(&ca, &cb, &rc, &cs); }},
    {"F06CDFT | T | T C S", [] { f06cdf_(&ca, &cc, &rs); }},
    {"F06CBFT | A B | A B C S", [] { f06cbf_(&ca, &cb, &cc, &rs); }},
    {"F06CHFT | X Y Z C S | X Y Z C S", [] { f06chf_(&ca, &cb, &cc, &rc, &cs); }},
    // Norms and measures.
    {"F06FJFT | N X(1) INCX SCAL SUMSQ | N X(1) INCX SCAL SUMSQ", [] { f06fjf_(&n, d, &m1, &ra, &rb); }},
    {"F06FKFT | N W(1) W(2) INCW X(1) X(2) INCX | F06FKFT N W(1) W(2) INCW X(1) X(2) INCX",
     [] { f06fkf_(&n, d, &m1, d2, &m1); }},
    {"F06FLFT | N X(1) INCX | N X(1) INCX XMAX XMIN", [] { f06flf_(&n, d, &m1, &ra, &rb); }},
    {"F06FAFT | N J TOLX X(1) X(2) INCX TOLY Y(1) Y(2) INCY | F06FAFT N J TOLX X(1) X(2) INCX TOLY Y(1) Y(2) INCY",
     [] { f06faf_(&n, &j0, &tol, d, &m1, &tol, d2, &m1); }},
    // Load, copy and scaling.
    {"F06DBFT | N CON INCX | N CON X(1) INCX", [] { f06dbf_(&n, &one, iv, &m1); }},
    {"F06FBFT | N CON INCX | N CON X(1) INCX", [] { f06fbf_(&n, &ra, d, &m1); }},
    {"F06DFFT | N X(1) X(2) INCX INCY | N X(1) X(2) INCX Y(1) Y(2) INCY", [] { f06dff_(&n, iv, &m1, jv, &m1); }},
    {"F06FCFT | N D(1) D(2) INCD X(1) X(2) INCX | N D(1) D(2) INCD X(1) X(2) INCX",
     [] { f06fcf_(&n, d, &m1, d2, &m1); }},
    {"F06FDFT | N ALPHA X(1) X(2) INCX INCY | N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06fdf_(&n, &ra, d, &m1, d2, &m1); }},
    {"F06FEFT | N ALPHA X(1) INCX | N ALPHA X(1) INCX", [] { f06fef_(&n, &ra, d, &m1); }},
    {"F06FGFT | N X(1) INCX | N X(1) INCX", [] { f06fgf_(&n, d, &m1); }},
    // Rotations and reflectors on real vectors.
    {"F06FQFT | PIVOT DIRECT N ALPHA X(1) INCX | PIVOT DIRECT N ALPHA X(1) INCX C(1) C(2) S(1) S(2)",
     [] { f06fqf_("F", "F", &n, &ra, d, &m1, d2, d3, 1, 1); }},
    {"F06FPFT | N X(1) X(2) INCX Y(1) Y(2) INCY C S | N X(1) X(2) INCX Y(1) Y(2) INCY C S",
     [] { f06fpf_(&n, d, &m1, d2, &m1, &rc, &rs); }},
    {"F06FRFT | N ALPHA X(1) INCX TOL | N ALPHA X(1) INCX TOL ZETA", [] { f06frf_(&n, &ra, d, &m1, &tol, &rz); }},
    {"F06FSFT | N ALPHA X(1) INCX TOL | N ALPHA X(1) INCX TOL Z1", [] { f06fsf_(&n, &ra, d, &m1, &tol, &rz); }},
    {"F06FTFT | N DELTA Y(1) Y(2) INCY ZETA Z(1) Z(2) INCZ | N DELTA Y(1) Y(2) INCY ZETA Z(1) Z(2) INCZ",
     [] { f06ftf_(&n, &ra, d, &m1, &rz, d2, &m1); }},
    {"F06FUFT | N Z(1) Z(2) INCZ Z1 ALPHA X(1) X(2) INCX | N Z(1) Z(2) INCZ Z1 ALPHA X(1) X(2) INCX",
     [] { f06fuf_(&n, d2, &m1, &rz, &ra, d, &m1); }},
    // Complex vector operations.
    {"F06GAFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY | F06GAFT CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06gaf_(&n, z, &m1, z2, &m1); }},
    {"F06GBFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY | F06GBFT CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06gbf_(&n, z, &m1, z2, &m1); }},
    {"F06GCFT | CALL_VENDOR N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY | CALL_VENDOR N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06gcf_(&n, &ca, z, &m1, z2, &m1); }},
    {"F06GDFT | CALL_VENDOR N ALPHA X(1) INCX | CALL_VENDOR N ALPHA X(1) INCX", [] { f06gdf_(&n, &ca, z, &m1); }},
    {"F06GFFT | CALL_VENDOR N X(1) X(2) INCX INCY | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06gff_(&n, z, &m1, z2, &m1); }},
    {"F06GGFT | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY | CALL_VENDOR N X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06ggf_(&n, z, &m1, z2, &m1); }},
    {"F06JDFT | CALL_VENDOR N ALPHA X(1) INCX | CALL_VENDOR N ALPHA X(1) INCX", [] { f06jdf_(&n, &ra, z, &m1); }},
    {"F06JJFT | CALL_VENDOR N X(1) INCX | F06JJFT CALL_VENDOR N X(1) INCX", [] { f06jjf_(&n, z, &m1); }},
    {"F06JKFT | CALL_VENDOR N X(1) INCX | F06JKFT CALL_VENDOR N X(1) INCX", [] { f06jkf_(&n, z, &m1); }},
    {"F06JLFT | CALL_VENDOR N X(1) INCX | F06JLFT CALL_VENDOR N X(1) INCX", [] { f06jlf_(&n, d, &m1); }},
    {"F06JMFT | CALL_VENDOR N X(1) INCX | F06JMFT CALL_VENDOR N X(1) INCX", [] { f06jmf_(&n, z, &m1); }},
    {"F06KJFT | N X(1) INCX SCAL SUMSQ | N X(1) INCX SCAL SUMSQ", [] { f06kjf_(&n, z, &m1, &ra, &rb); }},
    // Complex vector utilities.
    {"F06HBFT | N CON INCX | N CON X(1) INCX", [] { f06hbf_(&n, &ca, z, &m1); }},
    {"F06HCFT | N D(1) D(2) INCD X(1) X(2) INCX | N D(1) D(2) INCD X(1) X(2) INCX",
     [] { f06hcf_(&n, z, &m1, z2, &m1); }},
    {"F06HDFT | N ALPHA X(1) X(2) INCX INCY | N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06hdf_(&n, &ca, z, &m1, z2, &m1); }},
    {"F06HGFT | N X(1) INCX | N X(1) INCX", [] { f06hgf_(&n, z, &m1); }},
    {"F06KCFT | N D(1) D(2) INCD X(1) X(2) INCX | N D(1) D(2) INCD X(1) X(2) INCX",
     [] { f06kcf_(&n, d, &m1, z2, &m1); }},
    {"F06KDFT | N ALPHA X(1) X(2) INCX INCY | N ALPHA X(1) X(2) INCX Y(1) Y(2) INCY",
     [] { f06kdf_(&n, &ra, z, &m1, z2, &m1); }},
    {"F06KEFT | N ALPHA X(1) INCX | N ALPHA X(1) INCX", [] { f06kef_(&n, &ra, z, &m1); }},
    {"F06KFFT | N X(1) X(2) INCX INCY | N X(1) X(2) INCX Y(1) Y(2) INCY", [] { f06kff_(&n, d, &m1, z2, &m1); }},
    {"F06KLFT | N X(1) INCX TOL | F06KLFT N X(1) INCX TOL", [] { f06klf_(&n, d, &m1, &tol); }},
    // Complex rotations and reflectors.
    {"F06HMFT | CALL_VENDOR N CX(1) CX(2) INCX CY(1) CY(2) INCY C S | "
     "CALL_VENDOR N CX(1) CX(2) INCX CY(1) CY(2) INCY C S",
     [] { f06hmf_(&n, z, &m1, z2, &m1, &rc, &cs); }},
    {"F06HPFT | N X(1) X(2) INCX Y(1) Y(2) INCY C S | N X(1) X(2) INCX Y(1) Y(2) INCY C S",
     [] { f06hpf_(&n, z, &m1, z2, &m1, &cc, &cs); }},
    {"F06KPFT | N X(1) X(2) INCX Y(1) Y(2) INCY C S | N X(1) X(2) INCX Y(1) Y(2) INCY C S",
     [] { f06kpf_(&n, z, &m1, z2, &m1, &rc, &rs); }},
    {"F06HQFT | PIVOT DIRECT N ALPHA X(1) INCX | PIVOT DIRECT N ALPHA X(1) INCX C(1) C(2) S(1) S(2)",
     [] { f06hqf_("F", "F", &n, &ca, z, &m1, d, z3, 1, 1); }},
    {"F06HRFT | N ALPHA X(1) INCX TOL | N ALPHA X(1) INCX TOL THETA", [] { f06hrf_(&n, &ca, z, &m1, &tol, &cc); }},
    {"F06HTFT | N DELTA Y(1) Y(2) INCY THETA Z(1) Z(2) INCZ | N DELTA Y(1) Y(2) INCY THETA Z(1) Z(2) INCZ",
     [] { f06htf_(&n, &ca, z, &m1, &cc, z2, &m1); }},
};

TEST(F06KernelTrace, EntryAndExitBlocksOfEveryKernel) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.want);
        std::string out;
        {
            qv::testing::TraceOn on(2);
            out = qv::testing::capture_stdout(c.call);
        }
        EXPECT_EQ(layout(out), c.want);
    }
}

// An empty vector is logged with its one guaranteed element, whatever the
// increment: (N-1)*INCX+1 with N = 0 and INCX = -3 would be 4 elements of an
// array that need hold only one.
TEST(F06KernelTrace, EmptyVectorsShowOneElement) {
    const int n0 = 0, m3 = -3;
    const Case cases[] = {
        {"F06FGFT | N X(1) INCX | N X(1) INCX", [&] { f06fgf_(&n0, d, &m3); }},
        {"F06FRFT | N ALPHA X(1) INCX TOL | N ALPHA X(1) INCX TOL ZETA", [&] { f06frf_(&n0, &ra, d, &m3, &tol, &rz); }},
        // C and S hold max(N, 0) elements: none, which the trace notes.
        {"F06FQFT | PIVOT DIRECT N ALPHA X(1) INCX | PIVOT DIRECT N ALPHA X(1) INCX Extent is zero in dimension "
         "Extent is zero in dimension",
         [&] { f06fqf_("F", "F", &n0, &ra, d, &m3, d2, d3, 1, 1); }},
        {"F06EFFT | CALL_VENDOR N X(1) INCX INCY | CALL_VENDOR N X(1) INCX Y(1) INCY",
         [&] { f06eff_(&n0, d, &m3, d2, &m3); }},
        {"F06ERFT | CALL_VENDOR NZ X(1) INDX(1) Y(1) | F06ERFT CALL_VENDOR NZ X(1) INDX(1) Y(1)",
         [&] { f06erf_(&n0, d, indx, d2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        std::string out;
        {
            qv::testing::TraceOn on(2);
            out = qv::testing::capture_stdout(c.call);
        }
        EXPECT_EQ(layout(out), c.want);
    }
}

}  // namespace
