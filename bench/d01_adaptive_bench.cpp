// The adaptive quadrature routines side by side with GSL's adaptive integrators
// (benchmark peer only): d01ajf and d01atf against qags, d01akf and d01auf
// against qag with the same rule, d01alf against qagp, d01amf against qagiu
// and qagi; the weighted families d01anf, d01apf, d01aqf and d01asf against
// qawo, qaws, qawc and qawf. Cheap integrands, so the time is the overhead outside the
// integrand: the rules and the list keeper. Each case reports the time per
// call and the evaluations per call; bench/d01_ratios.py turns a JSON run
// into the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qorvex/d01.h"

#ifdef QV_HAVE_GSL
#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>
#endif

namespace {

thread_local long g_evals = 0;

struct Integrand {
    const char* name;
    double (*f)(double);
    double a, b;  // finite range (b unused for the infinite ones)
    int inf;      // 0 finite; 1 [a, inf); 2 (-inf, inf)
};

double poly(double x) { return ((x - 2.0) * x + 0.5) * x * x - x + 1.0; }
double xlog(double x) { return std::pow(x, 0.3) * std::log(x); }
double lorentz(double x) { return 1.0 / (1.0 + x * x); }
double expm(double x) { return std::exp(-x); }

const Integrand kFinite[] = {
    {"poly", poly, 0.0, 1.0, 0}, {"x^0.3logx", xlog, 0.0, 1.0, 0}, {"1/(1+x^2)", lorentz, 0.0, 10.0, 0}};
const Integrand kInfinite[] = {{"exp(-x)", expm, 0.0, 0.0, 1}, {"1/(1+x^2)", lorentz, 0.0, 0.0, 2}};
const double kTols[] = {1e-6, 1e-10, 1e-13};
constexpr int kLimit = 200;

const Integrand* g_cur = nullptr;

double ours_f(const double* x) {
    ++g_evals;
    return g_cur->f(*x);
}
void ours_v(const double* x, double* fv, const int* n) {
    g_evals += *n;
    for (int i = 0; i < *n; ++i) fv[i] = g_cur->f(x[i]);
}

#ifdef QV_HAVE_GSL
double gsl_f(double x, void* p) {
    ++g_evals;
    return static_cast<const Integrand*>(p)->f(x);
}
#endif

// Which pair of routines runs.
enum class Pair { Ajf, Atf, Akf, Auf, Alf, Amf };

struct Case {
    Pair pair;
    const Integrand* in;
    double tol;
    int key;  // d01auf's KEY and qag's rule
};

void run_ours(benchmark::State& state, Case c) {
    g_cur = c.in;
    std::vector<double> w(4 * kLimit + 16);
    std::vector<int> iw(2 * kLimit + 8);
    const int lw = 4 * kLimit, liw = kLimit;
    const double ea = 0.0, er = c.tol;
    double r = 0, e = 0;
    const double pts[1] = {0.5};
    const int npts = 1, lwp = 4 * kLimit + 2 * 3, liwp = 2 * kLimit + 3;
    long evals = 0;
    for (auto _ : state) {
        g_evals = 0;
        int ifail = 1;
        switch (c.pair) {
        case Pair::Ajf:
            d01ajf_(ours_f, &c.in->a, &c.in->b, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        case Pair::Atf:
            d01atf_(ours_v, &c.in->a, &c.in->b, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        case Pair::Akf:
            d01akf_(ours_f, &c.in->a, &c.in->b, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        case Pair::Auf:
            d01auf_(ours_v, &c.in->a, &c.in->b, &c.key, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        case Pair::Alf:
            d01alf_(ours_f, &c.in->a, &c.in->b, &npts, pts, &ea, &er, &r, &e, w.data(), &lwp, iw.data(), &liwp, &ifail);
            break;
        case Pair::Amf:
            d01amf_(ours_f, &c.in->a, &c.in->inf, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        }
        evals = g_evals;
        benchmark::DoNotOptimize(r);
    }
    state.counters["evals"] = static_cast<double>(evals);
    state.counters["result"] = r;
}

#ifdef QV_HAVE_GSL
void run_gsl(benchmark::State& state, Case c) {
    gsl_set_error_handler_off();
    gsl_integration_workspace* ws = gsl_integration_workspace_alloc(kLimit);
    gsl_function fn{gsl_f, const_cast<Integrand*>(c.in)};
    double r = 0, e = 0;
    double pts[3] = {c.in->a, 0.5, c.in->b};
    long evals = 0;
    for (auto _ : state) {
        g_evals = 0;
        switch (c.pair) {
        case Pair::Ajf:
        case Pair::Atf: gsl_integration_qags(&fn, c.in->a, c.in->b, 0.0, c.tol, kLimit, ws, &r, &e); break;
        case Pair::Akf:
            gsl_integration_qag(&fn, c.in->a, c.in->b, 0.0, c.tol, kLimit, GSL_INTEG_GAUSS61, ws, &r, &e);
            break;
        case Pair::Auf: gsl_integration_qag(&fn, c.in->a, c.in->b, 0.0, c.tol, kLimit, c.key, ws, &r, &e); break;
        case Pair::Alf: gsl_integration_qagp(&fn, pts, 3, 0.0, c.tol, kLimit, ws, &r, &e); break;
        case Pair::Amf:
            if (c.in->inf == 1)
                gsl_integration_qagiu(&fn, c.in->a, 0.0, c.tol, kLimit, ws, &r, &e);
            else
                gsl_integration_qagi(&fn, 0.0, c.tol, kLimit, ws, &r, &e);
            break;
        }
        evals = g_evals;
        benchmark::DoNotOptimize(r);
    }
    gsl_integration_workspace_free(ws);
    state.counters["evals"] = static_cast<double>(evals);
    state.counters["result"] = r;
}
#endif

const char* pair_name(Pair p, int key) {
    static const char* kAuf[7] = {"", "d01auf1", "d01auf2", "d01auf3", "d01auf4", "d01auf5", "d01auf6"};
    switch (p) {
    case Pair::Ajf: return "d01ajf";
    case Pair::Atf: return "d01atf";
    case Pair::Akf: return "d01akf";
    case Pair::Auf: return kAuf[key];
    case Pair::Alf: return "d01alf";
    case Pair::Amf: return "d01amf";
    }
    return "";
}

void add(Case c) {
    char tol[16];
    std::snprintf(tol, sizeof tol, "%.0e", c.tol);
    const std::string base = std::string(pair_name(c.pair, c.key)) + "/" + c.in->name + "/" + tol;
    benchmark::RegisterBenchmark((base + "/ours").c_str(), run_ours, c);
#ifdef QV_HAVE_GSL
    benchmark::RegisterBenchmark((base + "/gsl").c_str(), run_gsl, c);
#endif
}

// ---- the weighted families ------------------------------------------------------

enum class Weighted { Anf, Apf, Aqf, Asf };

struct WCase {
    Weighted kind;
    const Integrand* in;
    double p1, p2;  // OMEGA; ALFA and BETA; C
    int key;        // KEY
};

const Integrand kOsc = {"1/(1+x^2)", lorentz, 0.0, 10.0, 0};
const Integrand kExpm = {"exp(-x)", expm, 0.0, 0.0, 1};
double expp(double x) { return std::exp(x); }
const Integrand kExpp = {"exp(x)", expp, 0.0, 1.0, 0};
double cubic(double x) { return 1.0 / (5.0 * x * x * x + 6.0); }
const Integrand kCubic = {"1/(5x^3+6)", cubic, -1.0, 5.0, 0};
constexpr double kWtol = 1e-10;
constexpr int kLimlst = 50;

void run_ours_w(benchmark::State& state, WCase c) {
    g_cur = c.in;
    std::vector<double> w(4 * kLimit);
    std::vector<int> iw(2 * kLimit);
    const int lw = 4 * kLimit, liw = 2 * kLimit;
    const double ea = c.kind == Weighted::Asf ? kWtol : 0.0, er = kWtol;
    double r = 0, e = 0;
    double erlst[kLimlst], rslst[kLimlst];
    int ierlst[kLimlst], lst = 0;
    const int limlst = kLimlst;
    long evals = 0;
    for (auto _ : state) {
        g_evals = 0;
        int ifail = 1;
        switch (c.kind) {
        case Weighted::Anf:
            d01anf_(ours_f, &c.in->a, &c.in->b, &c.p1, &c.key, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw,
                    &ifail);
            break;
        case Weighted::Apf:
            d01apf_(ours_f, &c.in->a, &c.in->b, &c.p1, &c.p2, &c.key, &ea, &er, &r, &e, w.data(), &lw, iw.data(),
                    &liw, &ifail);
            break;
        case Weighted::Aqf:
            d01aqf_(ours_f, &c.in->a, &c.in->b, &c.p1, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
            break;
        case Weighted::Asf:
            d01asf_(ours_f, &c.in->a, &c.p1, &c.key, &ea, &r, &e, &limlst, &lst, erlst, rslst, ierlst, w.data(), &lw,
                    iw.data(), &liw, &ifail);
            break;
        }
        evals = g_evals;
        benchmark::DoNotOptimize(r);
    }
    state.counters["evals"] = static_cast<double>(evals);
    state.counters["result"] = r;
}

#ifdef QV_HAVE_GSL
void run_gsl_w(benchmark::State& state, WCase c) {
    gsl_set_error_handler_off();
    gsl_integration_workspace* ws = gsl_integration_workspace_alloc(kLimit);
    gsl_integration_workspace* cyc = gsl_integration_workspace_alloc(kLimlst);
    gsl_function fn{gsl_f, const_cast<Integrand*>(c.in)};
    double r = 0, e = 0;
    long evals = 0;
    const auto sine = c.key == 2 ? GSL_INTEG_SINE : GSL_INTEG_COSINE;
    gsl_integration_qawo_table* osc = nullptr;
    gsl_integration_qaws_table* end = nullptr;
    // GSL keeps the moments in a table built before the call (for all its
    // levels at once); this library computes them inside the call, level by
    // level as the subdivision reaches them. With `fresh` the table is built
    // inside the timed call, with as many levels as the subdivision reaches.
    const double len = c.kind == Weighted::Anf ? c.in->b - c.in->a
                                                : (2 * std::floor(std::fabs(c.p1)) + 1) * M_PI / std::fabs(c.p1);
    const int levels = std::clamp(static_cast<int>(std::ceil(std::log2(std::fabs(c.p1) * len / 4.0))) + 1, 1, 21);
    const bool fresh = state.range(0) != 0;
    if (c.kind == Weighted::Anf || c.kind == Weighted::Asf) osc = gsl_integration_qawo_table_alloc(c.p1, len, sine, levels);
    if (c.kind == Weighted::Apf)
        end = gsl_integration_qaws_table_alloc(c.p1, c.p2, c.key == 2 || c.key == 4, c.key == 3 || c.key == 4);
    for (auto _ : state) {
        g_evals = 0;
        if (fresh && osc) {
            gsl_integration_qawo_table_free(osc);
            osc = gsl_integration_qawo_table_alloc(c.p1, len, sine, levels);
        }
        if (fresh && end) {
            gsl_integration_qaws_table_free(end);
            end = gsl_integration_qaws_table_alloc(c.p1, c.p2, c.key == 2 || c.key == 4, c.key == 3 || c.key == 4);
        }
        switch (c.kind) {
        case Weighted::Anf: gsl_integration_qawo(&fn, c.in->a, 0.0, kWtol, kLimit, ws, osc, &r, &e); break;
        case Weighted::Apf: gsl_integration_qaws(&fn, c.in->a, c.in->b, end, 0.0, kWtol, kLimit, ws, &r, &e); break;
        case Weighted::Aqf: gsl_integration_qawc(&fn, c.in->a, c.in->b, c.p1, 0.0, kWtol, kLimit, ws, &r, &e); break;
        case Weighted::Asf: gsl_integration_qawf(&fn, c.in->a, kWtol, kLimlst, cyc, ws, osc, &r, &e); break;
        }
        evals = g_evals;
        benchmark::DoNotOptimize(r);
    }
    if (osc) gsl_integration_qawo_table_free(osc);
    if (end) gsl_integration_qaws_table_free(end);
    gsl_integration_workspace_free(cyc);
    gsl_integration_workspace_free(ws);
    state.counters["evals"] = static_cast<double>(evals);
    state.counters["result"] = r;
}
#endif

void add_w(WCase c, const std::string& what) {
    static const char* kName[] = {"d01anf", "d01apf", "d01aqf", "d01asf"};
    const std::string base = std::string(kName[static_cast<int>(c.kind)]) + "/" + c.in->name + "/" + what;
    benchmark::RegisterBenchmark((base + "/ours").c_str(), run_ours_w, c);
#ifdef QV_HAVE_GSL
    benchmark::RegisterBenchmark((base + "/gsl").c_str(), run_gsl_w, c)->Arg(0);
    if (c.kind != Weighted::Aqf)
        benchmark::RegisterBenchmark((base + "/gsl_fresh_table").c_str(), run_gsl_w, c)->Arg(1);
#endif
}

void register_weighted() {
    for (const double om : {10.0, 1e3, 1e6}) {
        char w[24];
        std::snprintf(w, sizeof w, "w=%.0e", om);
        add_w({Weighted::Anf, &kOsc, om, 0.0, 1}, w);
        add_w({Weighted::Asf, &kExpm, om, 0.0, 1}, w);
    }
    for (int key = 1; key <= 4; ++key) add_w({Weighted::Apf, &kExpp, -0.5, -0.5, key}, "key" + std::to_string(key));
    add_w({Weighted::Aqf, &kCubic, 0.0, 0.0, 0}, "c=0");
}

bool register_all() {
    register_weighted();
    for (double tol : kTols) {
        for (const Integrand& in : kFinite) {
            for (Pair p : {Pair::Ajf, Pair::Atf, Pair::Akf, Pair::Alf}) add({p, &in, tol, 0});
            for (int key = 1; key <= 6; ++key) add({Pair::Auf, &in, tol, key});
        }
        for (const Integrand& in : kInfinite) add({Pair::Amf, &in, tol, 0});
    }
    return true;
}

const bool kRegistered = register_all();

}  // namespace
