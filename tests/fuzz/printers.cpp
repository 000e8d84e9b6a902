// The matrix printers with caller formats of any bytes, NULs included, and
// any labels, titles, selectors and layout numbers. Engines print through a
// line writer that drops the lines; user routines print on the null device.
#include <complex>
#include <vector>

#include "fuzz_support.hpp"

namespace {

struct Args {
    std::string form, title, labrow, labcol, rlabs, clabs, usefrm, matrix, diag;
    int m, n, kl, ku, lda, ncols, indent, rlen, clen;
};

int slen(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::quiet_units();
    FuzzedDataProvider in(data, size);
    const int which = in.ConsumeIntegralInRange(0, 9);
    Args a;
    a.m = in.ConsumeIntegralInRange(-1, 6);
    a.n = in.ConsumeIntegralInRange(-1, 6);
    if (in.ConsumeIntegralInRange(0, 15) == 0) a.n = 2147483647;  // a huge empty matrix when m < 1
    a.kl = in.ConsumeIntegralInRange(-1, 3);
    a.ku = in.ConsumeIntegralInRange(-1, 3);
    a.lda = in.ConsumeIntegralInRange(0, 8);
    a.ncols = in.ConsumeIntegralInRange(-2, 140);
    a.indent = in.ConsumeIntegralInRange(-2, 140);
    a.rlen = in.ConsumeIntegralInRange(1, 12);
    a.clen = in.ConsumeIntegralInRange(1, 12);
    a.matrix = in.ConsumeBytesAsString(1);
    a.diag = in.ConsumeBytesAsString(1);
    a.usefrm = in.ConsumeBytesAsString(1);
    a.labrow = in.ConsumeBytesAsString(1);
    a.labcol = in.ConsumeBytesAsString(1);
    a.title = in.ConsumeRandomLengthString(100);
    a.form = in.ConsumeRandomLengthString(100);
    for (std::string* s : {&a.matrix, &a.diag, &a.usefrm, &a.labrow, &a.labcol})
        if (s->empty()) *s = " ";
    if (a.form.empty()) a.form = " ";
    if (a.title.empty()) a.title = " ";
    // Values of any bits: NaNs, infinities, subnormals.
    std::vector<double> re(64);
    std::vector<int> ints(64);
    for (int k = 0; k < 64; ++k) {
        re[k] = in.remaining_bytes() >= 8 ? in.ConsumeFloatingPoint<double>() : 0.5 * k - 7;
        ints[k] = static_cast<int>(re[k] == re[k] && re[k] > -2e9 && re[k] < 2e9 ? re[k] : k);
    }
    std::vector<qv_complex> z(32);
    for (int k = 0; k < 32; ++k) z[k] = qv_complex(re[2 * k], re[2 * k + 1]);
    a.rlabs.assign(static_cast<std::size_t>(8 * a.rlen), 'r');
    a.clabs.assign(static_cast<std::size_t>(8 * a.clen), 'c');
    const std::string labs = in.ConsumeRemainingBytesAsString();
    for (std::size_t k = 0; k < labs.size() && k < a.rlabs.size(); ++k) a.rlabs[k] = labs[k];
    for (std::size_t k = 0; k < labs.size() && k < a.clabs.size(); ++k) a.clabs[a.clabs.size() - 1 - k] = labs[k];

    // The arrays hold 64 reals or 32 complex values: keep every stored
    // element inside them (the band printers read KL + KU + 1 rows a column).
    const int m = a.m, n = a.n > 6 && a.m >= 1 ? 6 : a.n;
    const int lda = std::max(a.lda, 1);
    const int ldc = std::min(lda, 5);  // complex: 32 values
    const int ldb = a.kl + a.ku + 1 > 0 ? std::max(a.lda, a.kl + a.ku + 1) : std::max(a.lda, 1);
    char eb[200];
    int ie = 0, nout = 97, ifail = which % 2 ? 1 : -1;
    const auto w = qv::fuzz::drop_line;
    const auto h = qv::fuzz::drop_hook;
    switch (which) {
    case 0:
        x04cbfn_(w, h, a.matrix.data(), a.diag.data(), &m, &n, re.data(), &lda, a.form.data(), a.title.data(),
                 a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, &nout, eb,
                 &ie, 1, 1, slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen, 200);
        break;
    case 1:
        x04cbf_(a.matrix.data(), a.diag.data(), &m, &n, re.data(), &lda, a.form.data(), a.title.data(),
                a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, &ifail, 1, 1,
                slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen);
        break;
    case 2: {
        const int np = std::min(a.n, 6);  // packed: n (n + 1) / 2 values
        x04cdfn_(w, h, a.matrix.data(), a.diag.data(), &np, re.data(), a.form.data(), a.title.data(),
                 a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, eb, &ie, 1, 1,
                 slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen, 200);
        break;
    }
    case 3:
        x04cff_(&m, &n, &a.kl, &a.ku, re.data(), &ldb, a.form.data(), a.title.data(), a.labrow.data(),
                a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, &ifail, slen(a.form),
                slen(a.title), 1, a.rlen, 1, a.clen);
        break;
    case 4:
        x04dbfn_(w, h, a.matrix.data(), a.diag.data(), &m, &n, z.data(), &ldc, a.usefrm.data(), a.form.data(),
                 a.title.data(), a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols,
                 &a.indent, &nout, eb, &ie, 1, 1, 1, slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen, 200);
        break;
    case 5:
        x04dbf_(a.matrix.data(), a.diag.data(), &m, &n, z.data(), &ldc, a.usefrm.data(), a.form.data(),
                a.title.data(), a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols,
                &a.indent, &ifail, 1, 1, 1, slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen);
        break;
    case 6: {
        const int np = std::min(a.n, 6);
        x04ddfn_(w, h, a.matrix.data(), a.diag.data(), &np, z.data(), a.usefrm.data(), a.form.data(),
                 a.title.data(), a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols,
                 &a.indent, eb, &ie, 1, 1, 1, slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen, 200);
        break;
    }
    case 7: {
        const int kl = std::min(a.kl, 1), ku = std::min(a.ku, 1);  // 32 values: at most 3 rows of 6 columns
        const int ldz = kl + ku + 1 > 0 ? std::max(std::min(a.lda, 5), kl + ku + 1) : std::max(a.lda, 1);
        x04dffn_(w, h, &m, &n, &kl, &ku, z.data(), &ldz, a.usefrm.data(), a.form.data(), a.title.data(),
                 a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, eb, &ie, 1,
                 slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen, 200);
        break;
    }
    case 8:
        x04ebf_(a.matrix.data(), a.diag.data(), &m, &n, ints.data(), &lda, a.form.data(), a.title.data(),
                a.labrow.data(), a.rlabs.data(), a.labcol.data(), a.clabs.data(), &a.ncols, &a.indent, &ifail, 1, 1,
                slen(a.form), slen(a.title), 1, a.rlen, 1, a.clen);
        break;
    default:
        x04caf_(a.matrix.data(), a.diag.data(), &m, &n, re.data(), &lda, a.title.data(), &ifail, 1, 1,
                slen(a.title));
        break;
    }
    return 0;
}
