// QL and RQ factorisation, forming and multiplication, the multiplication by
// the tridiagonal reduction's Q, the own blocked reduction and the two
// tail-call engines against the vendor's routines, side by side in one
// process. Each case is registered as ".../ours" and ".../vendor" with the
// same arguments: {n, threads} with threads 0 for one thread and 1 for all
// (QV_BENCH_THREADS, else the processors online).
//
// bench/f08_qlrq_ratios.py runs the program and prints vendor/ours per case.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_symtrd.h"
#include "qorvex/services.h"
#include "qv/vendor_qlrq.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
void threads_of(const benchmark::State& state) { set_threads(state.range(1) ? qvbench::all_threads() : 1); }

enum Op { GEQLF, GERQF, ORGQL, ORGRQ, ORMQL, ORMRQ, ORMTR_U, ORMTR_L, SYTRD_OWN, SYTRD_TAIL, ORGTR_TAIL };

void run(benchmark::State& state, bool ours, Op op) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const auto a0 = qvbench::random_matrix(n, n, 3);
    std::vector<double> sym(a0.size());
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            sym[i + static_cast<std::size_t>(j) * n] =
                a0[i + j * static_cast<std::size_t>(n)] + a0[j + i * static_cast<std::size_t>(n)];
    std::vector<double> f = op >= ORMTR_U ? sym : a0, tau(n), w(static_cast<std::size_t>(n) * 64), d(n), e(n);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    const char* uplo = op == ORMTR_L ? "L" : "U";
    // The factored form the forming and multiplying cases read.
    if (op == ORGQL || op == ORMQL) qv::vendor::dgeqlf(&n, &n, f.data(), &n, tau.data(), w.data(), &lw, &info);
    if (op == ORGRQ || op == ORMRQ) qv::vendor::dgerqf(&n, &n, f.data(), &n, tau.data(), w.data(), &lw, &info);
    if (op == ORMTR_U || op == ORMTR_L || op == ORGTR_TAIL)
        qv::vendor::dsytrd(uplo, &n, f.data(), &n, d.data(), e.data(), tau.data(), w.data(), &lw, &info, 1);
    const std::vector<double>& init =
        (op == GEQLF || op == GERQF || (op >= ORMQL && op <= ORMTR_L)) ? a0
        : (op == SYTRD_OWN || op == SYTRD_TAIL)                                           ? sym
                                                                                          : f;
    std::vector<double> a(init.size());
    const int nb = 32;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), init.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        switch (op) {
            case GEQLF:
                if (ours)
                    f08cefn_(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                else
                    qv::vendor::dgeqlf(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                break;
            case GERQF:
                if (ours)
                    f08chfn_(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                else
                    qv::vendor::dgerqf(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                break;
            case ORGQL:
                if (ours)
                    f08cffn_(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                else
                    qv::vendor::dorgql(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                break;
            case ORGRQ:
                if (ours)
                    f08cjfn_(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                else
                    qv::vendor::dorgrq(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
                break;
            case ORMQL:
                if (ours)
                    f08cgfn_("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw, &info, 1,
                             1);
                else
                    qv::vendor::dormql("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw,
                                       &info, 1, 1);
                break;
            case ORMRQ:
                if (ours)
                    f08ckfn_("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw, &info, 1,
                             1);
                else
                    qv::vendor::dormrq("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw,
                                       &info, 1, 1);
                break;
            case ORMTR_U:
            case ORMTR_L:
                if (ours)
                    f08fgfn_("L", uplo, "N", &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw, &info, 1,
                             1, 1);
                else
                    qv::vendor::dormtr("L", uplo, "N", &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw,
                                       &info, 1, 1, 1);
                break;
            case SYTRD_OWN:
            case SYTRD_TAIL:
                if (ours && op == SYTRD_OWN)
                    f08fetn_("U", &n, a.data(), &n, d.data(), e.data(), tau.data(), w.data(), &lw, &info, &nb, 1);
                else if (ours)
                    f08fefn_("U", &n, a.data(), &n, d.data(), e.data(), tau.data(), w.data(), &lw, &info, 1);
                else
                    qv::vendor::dsytrd("U", &n, a.data(), &n, d.data(), e.data(), tau.data(), w.data(), &lw, &info,
                                       1);
                break;
            case ORGTR_TAIL:
                if (ours)
                    f08fffn_("U", &n, a.data(), &n, tau.data(), w.data(), &lw, &info, 1);
                else
                    qv::vendor::dorgtr("U", &n, a.data(), &n, tau.data(), w.data(), &lw, &info, 1);
                break;
        }
        benchmark::DoNotOptimize(a.data());
    }
}

void pair(const std::string& name, Op op, std::initializer_list<int> ns) {
    for (int n : ns)
        for (int t : {0, 1})
            for (bool ours : {true, false})
                benchmark::RegisterBenchmark((name + (ours ? "/ours" : "/vendor")).c_str(),
                                             [op, ours](benchmark::State& s) { run(s, ours, op); })
                    ->Args({n, t})
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.2);
}
const int kRegistered = [] {
    const auto sizes = {1000, 2000, 4000};
    pair("geqlf", GEQLF, sizes);
    pair("gerqf", GERQF, sizes);
    pair("orgql", ORGQL, sizes);
    pair("orgrq", ORGRQ, sizes);
    pair("ormql", ORMQL, sizes);
    pair("ormrq", ORMRQ, sizes);
    pair("ormtr_U", ORMTR_U, sizes);
    pair("ormtr_L", ORMTR_L, sizes);
    pair("sytrd_own", SYTRD_OWN, sizes);
    pair("sytrd_tail", SYTRD_TAIL, sizes);
    pair("orgtr_tail", ORGTR_TAIL, sizes);
    return 0;
}();

}  // namespace
