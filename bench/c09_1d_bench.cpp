// One-dimensional wavelet transforms at N = 10^7 (single level and full
// depth, DB4, DB10 and BIOR3.7 in every mode), the continuous transform at
// N = 10^5 with scales 1..32 (MEXHAT), and a memory-bandwidth limit: a
// stream that reads N doubles and writes N doubles, the traffic of one
// single-level transform. bench/c09_ratios.py times the PyWavelets peers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qorvex/c09.h"

namespace {

constexpr int kN = 10000000;
const char* const kWave[] = {"DB4", "DB10", "BIOR3.7"};
const char kMode[] = {'P', 'H', 'W', 'Z'};

std::vector<double> signal(int n) {
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = std::sin(0.001 * i) + 0.1 * ((i * 37) % 11);
    return x;
}

struct Init {
    int nwl = 0, nf = 0, nwc = 0;
    std::vector<int> icomm = std::vector<int>(100);
};
Init init(const char* w, char trans, char mode, int n) {
    Init r;
    int ifail = 0;
    const char t[1] = {trans}, m[1] = {mode};
    c09aaf_(w, t, m, &n, &r.nwl, &r.nf, &r.nwc, r.icomm.data(), &ifail, static_cast<int>(std::strlen(w)), 1, 1);
    return r;
}

void single(benchmark::State& st, const char* w, char mode, bool inverse) {
    int n = kN;
    Init in = init(w, 'S', mode, n);
    const std::vector<double> x = signal(n);
    std::vector<double> ca(static_cast<std::size_t>(in.nwc)), cd(ca.size()), y(x.size());
    int ifail = 0, lenc = in.nwc;
    c09caf_(&n, x.data(), &lenc, ca.data(), cd.data(), in.icomm.data(), &ifail);
    for (auto _ : st) {
        if (inverse)
            c09cbf_(&lenc, ca.data(), cd.data(), &n, y.data(), in.icomm.data(), &ifail);
        else
            c09caf_(&n, x.data(), &lenc, ca.data(), cd.data(), in.icomm.data(), &ifail);
        benchmark::ClobberMemory();
    }
}

void multi(benchmark::State& st, const char* w, char mode, bool inverse) {
    int n = kN;
    Init in = init(w, 'M', mode, n);
    const std::vector<double> x = signal(n);
    std::vector<double> c(static_cast<std::size_t>(in.nwc)), y(x.size());
    std::vector<int> lev(static_cast<std::size_t>(in.nwl + 1));
    int ifail = 0, lenc = in.nwc, nwl = in.nwl;
    c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), in.icomm.data(), &ifail);
    for (auto _ : st) {
        if (inverse)
            c09cdf_(&nwl, &lenc, c.data(), &n, y.data(), in.icomm.data(), &ifail);
        else
            c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), in.icomm.data(), &ifail);
        benchmark::ClobberMemory();
    }
}

void cwt(benchmark::State& st) {
    int n = 100000, ns = 32, wparam = 0, ifail = 0;
    const std::vector<double> x = signal(n);
    std::vector<int> scales(32);
    for (int i = 0; i < 32; ++i) scales[static_cast<std::size_t>(i)] = i + 1;
    std::vector<double> c(static_cast<std::size_t>(n) * 32);
    for (auto _ : st) {
        c09baf_("MEXHAT", &wparam, &n, x.data(), &ns, scales.data(), c.data(), &ifail, 6);
        benchmark::ClobberMemory();
    }
}

// The machine limit: read N doubles, write N doubles (the output split in
// two halves like CA and CD).
void bandwidth(benchmark::State& st) {
    const std::vector<double> x = signal(kN);
    std::vector<double> a(kN / 2), b(kN / 2);
    for (auto _ : st) {
        for (int k = 0; k < kN / 2; ++k) {
            a[static_cast<std::size_t>(k)] = x[2 * static_cast<std::size_t>(k)] + x[2 * static_cast<std::size_t>(k) + 1];
            b[static_cast<std::size_t>(k)] = x[2 * static_cast<std::size_t>(k)] - x[2 * static_cast<std::size_t>(k) + 1];
        }
        benchmark::ClobberMemory();
    }
}

const bool kRegistered = [] {
    for (const char* w : kWave)
        for (char m : kMode) {
            const std::string tag = std::string(w) + "/" + m;
            benchmark::RegisterBenchmark(("c09caf/" + tag).c_str(), single, w, m, false)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("c09cbf/" + tag).c_str(), single, w, m, true)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("c09ccf/" + tag).c_str(), multi, w, m, false)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("c09cdf/" + tag).c_str(), multi, w, m, true)->Unit(benchmark::kMillisecond);
        }
    benchmark::RegisterBenchmark("c09baf/MEXHAT", cwt)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bandwidth/read_n_write_n", bandwidth)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
