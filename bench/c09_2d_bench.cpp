// Two-dimensional wavelet transforms of 8192 by 8192 and 4097 by 6001
// matrices, single level (c09eaf, c09ebf) and full depth (c09ecf, c09edf),
// DB4 and BIOR3.7, modes 'P' and 'H'. The team size is the run time's
// (OMP_NUM_THREADS); bench/c09_2d_ratios.py runs every case on one thread
// and on 32, side by side with the PyWavelets peers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qorvex/c09.h"

namespace {

struct Size {
    int m, n;
};
constexpr Size kSizes[] = {{8192, 8192}, {4097, 6001}};
const char* const kWave[] = {"DB4", "BIOR3.7"};
const char kMode[] = {'P', 'H'};

std::vector<double> matrix(int m, int n) {
    std::vector<double> a(static_cast<std::size_t>(m) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            a[static_cast<std::size_t>(j) * m + i] =
                std::sin(0.001 * i) * std::cos(0.002 * j) + 0.1 * ((i * 37 + j) % 11);
    return a;
}

struct Init {
    int nwl = 0, nf = 0, nwct = 0, nwcn = 0;
    std::vector<int> icomm = std::vector<int>(180);
};
Init init(const char* w, char trans, char mode, int m, int n) {
    Init r;
    int ifail = 0;
    const char t[1] = {trans}, md[1] = {mode};
    c09abf_(w, t, md, &m, &n, &r.nwl, &r.nf, &r.nwct, &r.nwcn, r.icomm.data(), &ifail, static_cast<int>(std::strlen(w)),
            1, 1);
    return r;
}

void single(benchmark::State& st, Size s, const char* w, char mode, bool inverse) {
    int m = s.m, n = s.n, ifail = 0;
    Init in = init(w, 'S', mode, m, n);
    const std::vector<double> a = matrix(m, n);
    int nr = in.icomm[9];
    const std::size_t cs = static_cast<std::size_t>(nr) * in.icomm[7];
    std::vector<double> c(4 * cs), b(inverse ? a.size() : 1);
    double *ca = c.data(), *ch = ca + cs, *cv = ch + cs, *cd = cv + cs;
    c09eaf_(&m, &n, a.data(), &m, ca, &nr, ch, &nr, cv, &nr, cd, &nr, in.icomm.data(), &ifail);
    for (auto _ : st) {
        if (inverse)
            c09ebf_(&m, &n, ca, &nr, ch, &nr, cv, &nr, cd, &nr, b.data(), &m, in.icomm.data(), &ifail);
        else
            c09eaf_(&m, &n, a.data(), &m, ca, &nr, ch, &nr, cv, &nr, cd, &nr, in.icomm.data(), &ifail);
        benchmark::ClobberMemory();
    }
    if (ifail != 0) st.SkipWithError("IFAIL");
}

void multi(benchmark::State& st, Size s, const char* w, char mode, bool inverse) {
    int m = s.m, n = s.n, ifail = 0;
    Init in = init(w, 'M', mode, m, n);
    const std::vector<double> a = matrix(m, n);
    std::vector<double> c(static_cast<std::size_t>(in.nwct)), b(inverse ? a.size() : 1);
    std::vector<int> dm(static_cast<std::size_t>(in.nwl)), dn(dm.size());
    int lenc = in.nwct, nwl = in.nwl;
    c09ecf_(&m, &n, a.data(), &m, &lenc, c.data(), &nwl, dm.data(), dn.data(), in.icomm.data(), &ifail);
    for (auto _ : st) {
        if (inverse)
            c09edf_(&nwl, &lenc, c.data(), &m, &n, b.data(), &m, in.icomm.data(), &ifail);
        else
            c09ecf_(&m, &n, a.data(), &m, &lenc, c.data(), &nwl, dm.data(), dn.data(), in.icomm.data(), &ifail);
        benchmark::ClobberMemory();
    }
    if (ifail != 0) st.SkipWithError("IFAIL");
}

const bool kRegistered = [] {
    for (const Size& s : kSizes)
        for (const char* w : kWave)
            for (char md : kMode) {
                const std::string tag = std::to_string(s.m) + "x" + std::to_string(s.n) + "/" + w + "/" + md;
                benchmark::RegisterBenchmark(("c09eaf/" + tag).c_str(), single, s, w, md, false)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("c09ebf/" + tag).c_str(), single, s, w, md, true)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("c09ecf/" + tag).c_str(), multi, s, w, md, false)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("c09edf/" + tag).c_str(), multi, s, w, md, true)
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

}  // namespace
