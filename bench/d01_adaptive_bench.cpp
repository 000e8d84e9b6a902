// The adaptive quadrature routines side by side with GSL's adaptive integrators
// (benchmark peer only): d01ajf and d01atf against qags, d01akf and d01auf
// against qag with the same rule, d01alf against qagp, d01amf against qagiu
// and qagi. Cheap integrands, so the time is the overhead outside the
// integrand: the rules and the list keeper. Each case reports the time per
// call and the evaluations per call; bench/d01_ratios.py turns a JSON run
// into the ratios.
#include <benchmark/benchmark.h>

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

bool register_all() {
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
