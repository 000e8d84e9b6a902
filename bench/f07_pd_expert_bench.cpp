// The positive-definite expert routines against the vendor: the inverse, the
// expert driver and the condition estimate, whose vendor counterparts call
// names this library exports, are timed here and paired with the anchor
// program (f07_pd_expert_anchor) by f07_pd_expert_ratios.py; the thin
// refinement engines are timed beside the vendor call in this process, which
// isolates the layers' own cost.
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "f07_pd_expert_cases.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/services.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

double seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A thin engine and its vendor routine timed alternately, best of each.
void thin_case(benchmark::State& st, const std::function<void()>& ours, const std::function<void()>& vendor) {
    double best_ours = 1e30, best_vendor = 1e30;
    for (auto _ : st) {
        best_ours = std::min(best_ours, seconds(ours));
        best_vendor = std::min(best_vendor, seconds(vendor));
    }
    st.counters["ours_us"] = best_ours * 1e6;
    st.counters["vendor_us"] = best_vendor * 1e6;
    st.counters["ratio"] = best_vendor / best_ours;
}

// One right-hand side solved with the factor, then refined: the refinement
// routine restarts from the same X each time.
struct Refine {
    int n, nrhs;
    std::vector<double> a, af, b, x0, x, ferr, berr, work;
    std::vector<int> iwork;
    Refine(int n_, int nrhs_) : n(n_), nrhs(nrhs_) {
        a = chol_bench::definite<double>(n);
        af = a;
        int info = 0;
        f07fdf_("U", &n, af.data(), &n, &info, 1);
        b.assign(static_cast<std::size_t>(n) * nrhs, 1.0);
        x0 = b;
        f07fef_("U", &n, &nrhs, af.data(), &n, x0.data(), &n, &info, 1);
        ferr.resize(nrhs);
        berr.resize(nrhs);
        work.resize(3 * n);
        iwork.resize(n);
    }
};

const bool registered = [] {
    pd_bench::register_all({
        [](const char* u, const int* n, double* a, const int* lda, int* info) { f07fdf_(u, n, a, lda, info, 1); },
        [](const char* u, const int* n, double* a, const int* lda, int* info) { f07fjf_(u, n, a, lda, info, 1); },
        [](const char* f, const char* u, const int* n, const int* nrhs, double* a, const int* lda, double* af,
           const int* ldaf, char* eq, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rc,
           double* fe, double* be, double* w, int* iw, int* info) {
            f07fbf_(f, u, n, nrhs, a, lda, af, ldaf, eq, s, b, ldb, x, ldx, rc, fe, be, w, iw, info, 1, 1, 1);
        },
        [](const char* u, const int* n, const double* a, const int* lda, const double* an, double* rc, double* w,
           int* iw, int* info) { f07fgf_(u, n, a, lda, an, rc, w, iw, info, 1); },
        set_threads, omp_get_max_threads()});
    for (int n : {200, 1000}) {
        const std::string name = "thin/porfs/" + std::to_string(n) + "/nrhs1";
        benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& st) {
            set_threads(1);
            Refine p(n, 1);
            int info = 0;
            auto run = [&](bool vendor) {
                p.x = p.x0;
                if (vendor)
                    qv::vendor::dporfs("U", &n, &p.nrhs, p.a.data(), &n, p.af.data(), &n, p.b.data(), &n, p.x.data(),
                                       &n, p.ferr.data(), p.berr.data(), p.work.data(), p.iwork.data(), &info, 1);
                else
                    f07fhf_("U", &n, &p.nrhs, p.a.data(), &n, p.af.data(), &n, p.b.data(), &n, p.x.data(), &n,
                            p.ferr.data(), p.berr.data(), p.work.data(), p.iwork.data(), &info, 1);
            };
            thin_case(st, [&] { run(false); }, [&] { run(true); });
        })->Iterations(30);
    }
    benchmark::RegisterBenchmark("thin/ptrfs/100000/nrhs1", [](benchmark::State& st) {
        set_threads(1);
        const int n = 100000, one = 1;
        std::vector<double> d(n, 4.0), e(n - 1, 1.0), df = d, ef = e, b(n, 1.0), x0 = b, x, work(2 * n);
        double ferr = 0, berr = 0;
        int info = 0;
        f07jdf_(&n, df.data(), ef.data(), &info);
        f07jef_(&n, &one, df.data(), ef.data(), x0.data(), &n, &info);
        thin_case(
            st,
            [&] {
                x = x0;
                f07jhf_(&n, &one, d.data(), e.data(), df.data(), ef.data(), b.data(), &n, x.data(), &n, &ferr, &berr,
                        work.data(), &info);
            },
            [&] {
                x = x0;
                qv::vendor::dptrfs(&n, &one, d.data(), e.data(), df.data(), ef.data(), b.data(), &n, x.data(), &n,
                                   &ferr, &berr, work.data(), &info);
            });
    })->Iterations(30);
    return true;
}();

}  // namespace
