// The scaled derivatives of psi, W(j, x) = (-1)^(j+1) psi^(j)(x)/j! for
// j = n ... n+m-1 (W(0, x) = -psi(x)): a series for small x and high orders,
// else the asymptotic expansion at a point shifted up past xmin, carried back
// by the recurrence, highest order first.
#include <array>
#include <cmath>
#include <cstdlib>

#include "qorvex/frame.h"
#include "qorvex/s.h"

namespace {

// 1, -1/2, then the Bernoulli numbers B2, B4, ..., B40; the kernel reads the
// entries from B2 on (kB[2] is B2).
constexpr std::array<double, 22> kB{1.0,
                                    -0.5,
                                    0.16666666666666666,
                                    -0.03333333333333333,
                                    0.023809523809523808,
                                    -0.03333333333333333,
                                    0.07575757575757576,
                                    -0.2531135531135531,
                                    1.1666666666666667,
                                    -7.092156862745098,
                                    54.971177944862156,
                                    -529.1242424242424,
                                    6192.123188405797,
                                    -86580.25311355312,
                                    1425517.1666666667,
                                    -27298231.067816094,
                                    601580873.9006424,
                                    -15116315767.092157,
                                    429614643061.1667,
                                    -13711655205088.332,
                                    488332318973593.2,
                                    -1.9296579341940068e+16};

struct Constants {
    double tol;    // max(eps, 5e-19)
    double elim;   // -ln(smallest normal)
    double r;      // decimal digits of the significand
    double slope, yint;
};

Constants constants() {
    Constants c;
    c.tol = x02ajfn_() > 5e-19 ? x02ajfn_() : 5e-19;
    c.elim = -x02aezn_();
    c.r = x02bjfn_() * std::log10(static_cast<double>(x02bhfn_()));
    if (c.r > 18.06) {
        c.r = 18.06;
        c.slope = 0.47761963367999993;
        c.yint = 9.524000000000001;
    } else if (c.r < 3.0) {
        c.slope = 0.21;
        c.yint = 3.5;
    } else {
        const double g = c.r - 3.0;
        c.yint = 0.4 * g + 3.5;
        c.slope = (0.0006038 * g + 0.008677) * g + 0.21;
    }
    return c;
}
const Constants kC = constants();

// The step factor of the Bernoulli terms at order 0, ((tk + 1)/(tk + 1)) (tk/(tk + 2))
// = tk/(tk + 2) for tk = 2, 4, ..., indexed by the term j = 3 ... 21.
constexpr std::array<double, 22> kOrder0 = [] {
    std::array<double, 22> r{};
    double tk = 2.0;
    for (int j = 3; j < 22; ++j, tk += 2.0) r[j] = tk / (tk + 2.0);
    return r;
}();

// The scratch vector of the recurrence: on the stack for the common shifts,
// from the C allocator beyond.
class Scratch {
public:
    explicit Scratch(long n) : p_(n <= kLocal ? local_ : static_cast<double*>(std::malloc(sizeof(double) * n))) {}
    ~Scratch() {
        if (p_ != local_) std::free(p_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    double* get() const { return p_; }

private:
    static constexpr long kLocal = 64;
    double local_[kLocal];
    double* p_;
};

}  // namespace

extern "C" {

double s14acxn_(const double* s, const double* x, const int* nx) {
    double sum = *s;
    for (int i = *nx - 1; i >= 0; --i) sum = sum + 1.0 / (*x + i);
    return sum;
}

void s14acyn_(const int* mode, const double* s, const double* x, const double* y, const double* lny, double* ans) {
    if (*mode == 1) ans[0] = *s - *lny;
    else if (*y != *x) ans[0] = *s - std::log(*y / *x);
}

void s14aczn_(const double* px, const int* pn, const int* pmode, const int* pm, double* ans, int* ierr) {
    *ierr = 0;
    const double x = *px;
    const int n = *pn, mode = *pmode, m = *pm;
    if (x <= 0.0) return void(*ierr = 1);
    if (n < 0) return void(*ierr = 2);
    if (mode != 1 && mode != 2) return void(*ierr = 3);
    if (m < 1) return void(*ierr = 4);
    const Constants& c = kC;
    const long top = static_cast<long>(n) + m - 1;
    double f = static_cast<double>(top);
    // ln x is taken only where it is used: psi itself (order 0) needs it
    // for neither the range checks inside (1e-300, 1e150) nor mode 2 at an
    // unshifted point.
    double lnx_v = 0.0;
    bool have_lnx = false;
    auto lnx_of = [&] {
        if (!have_lnx) lnx_v = std::log(x), have_lnx = true;
        return lnx_v;
    };
    double t;
    // For order 0 inside (1e-300, 1e300), |ln x| < 691 < elim.
    if (top != 0 || !(x > 1e-300 && x < 1e300)) {
        t = (f + 1.0) * lnx_of();
        if (std::fabs(t) >= c.elim) return void(*ierr = t > 0.0 ? 5 : 6);
    }

    if (x < c.tol) {
        ans[0] = std::pow(x, -(n + 1.0));
        for (int k = 1; k < m; ++k) ans[k] = ans[k - 1] / x;
        if (n == 0 && mode == 2) ans[0] = ans[0] + lnx_of();
        return;
    }
    const double xmin = std::trunc(c.slope * f + c.yint) + 1.0;

    if (n != 0) {
        const double lnx = lnx_of();
        const double a = (-2.302 * c.r - (lnx < 0.0 ? lnx : 0.0)) / n;
        double e = 1.0, q = 0.0;
        if (a < 0.0) {
            e = std::exp(a);
            q = std::fabs(a) < 0.001 ? -a : 1.0 - e;
        }
        const double ell = x * q / e;
        if (xmin - x > 7.0 && ell < 15.0) {
            // Series: x^-p + sum (x + i)^-p over trunc(L) + 1 terms, lowest
            // order first.
            const int nn = static_cast<int>(ell) + 1;
            std::array<double, 16> trm{};
            const double p = n + 1.0;
            t = std::exp(-p * lnx);
            double s = t, den = x;
            for (int i = 0; i < nn; ++i) {
                den = den + 1.0;
                trm[i] = std::pow(den, -p);
                s = s + trm[i];
            }
            ans[0] = s;
            const double tol5 = c.tol / 5.0;
            for (int k = 1; k < m; ++k) {
                t = t / x;
                s = t;
                const double tols = t * tol5;
                den = x;
                for (int i = 0; i < nn; ++i) {
                    den = den + 1.0;
                    trm[i] = trm[i] / den;
                    s = s + trm[i];
                    if (trm[i] < tols) break;
                }
                ans[k] = s;
            }
            return;
        }
    }

    // Asymptotic expansion at y = x + inc >= xmin, highest order first.
    double y = x, inc = 0.0;
    if (x < xmin) {
        inc = xmin - std::trunc(x);
        y = x + inc;
    }
    double lny = 0.0;
    bool have_lny = false;
    auto lny_of = [&] {
        if (!have_lny) lny = inc == 0.0 ? lnx_of() : std::log(y), have_lny = true;
        return lny;
    };
    // At order 0 the test is |2 ln y| > elim, which y in [xmin, 1e150) passes.
    t = 0.0;
    if (top != 0 || !(y < 1e150)) {
        t = f * lny_of();
        if (std::fmax(std::fmax(std::fabs(t), std::fabs(2.0 * lny)), std::fabs(t + lny)) > c.elim)
            return void(*ierr = 5);
    }
    double tss = t == 0.0 ? 1.0 : std::exp(-t);
    const double tt = 0.5 / y;
    double t1 = top != 0 ? tt + 1.0 / f : tt;
    const double tst = c.tol * tt;
    const double rxsq = 1.0 / (y * y);
    const double ta = 0.5 * rxsq;
    t = (f + 1.0) * ta;
    double s = t * kB[2];
    // The terms are kept for the lower orders; psi itself has none.
    std::array<double, 22> trm;
    if (top != 0) trm.fill(0.0);
    if (std::fabs(s) >= tst) {
        double tk = 2.0;
        for (int j = 3; j < 22; ++j) {
            // At order 0 the factors are 1 and tk/(tk + 2), from the table.
            if (top == 0) t = t * kOrder0[j] * rxsq;
            else t = t * ((tk + f + 1.0) / (tk + 1.0)) * ((tk + f) / (tk + 2.0)) * rxsq;
            const double term = t * kB[j];
            if (top != 0) trm[j] = term;
            if (std::fabs(term) < tst) break;
            s = s + term;
            tk = tk + 2.0;
        }
    }
    s = (s + t1) * tss;

    const int nx = static_cast<int>(inc);
    if (top == 0) {
        if (inc != 0.0) s = s14acxn_(&s, &x, &nx);
        else ans[m - 1] = s;
        if (mode == 1) lny_of();
        return s14acyn_(&mode, &s, &x, &y, &lny, ans);
    }
    double* trmr = nullptr;
    Scratch scratch(nx);
    if (inc != 0.0) {
        trmr = scratch.get();
        if (trmr == nullptr) return void(*ierr = -999);
        double run = inc - 1.0;
        for (int i = 0; i < nx; ++i) {
            trmr[i] = std::pow(x + run, -(f + 1.0));
            s = s + trmr[i];
            run = run - 1.0;
        }
    }
    ans[m - 1] = s;
    for (int k = m - 2; k >= 0; --k) {
        f = f - 1.0;
        tss = tss * y;
        t1 = f != 0.0 ? tt + 1.0 / f : tt;
        t = (f + 1.0) * ta;
        s = t * kB[2];
        if (std::fabs(s) >= tst) {
            double tk = f + 4.0;
            for (int j = 3; j < 22; ++j) {
                trm[j] = trm[j] * (f + 1.0) / tk;
                if (std::fabs(trm[j]) < tst) break;
                s = s + trm[j];
                tk = tk + 2.0;
            }
        }
        s = (s + t1) * tss;
        if (inc != 0.0) {
            if (f == 0.0) {
                s = s14acxn_(&s, &x, &nx);
                if (mode == 1) lny_of();
                return s14acyn_(&mode, &s, &x, &y, &lny, ans);
            }
            double run = inc - 1.0;
            for (int i = 0; i < nx; ++i) {
                trmr[i] = trmr[i] * (x + run);
                s = s + trmr[i];
                run = run - 1.0;
            }
        }
        ans[k] = s;
        if (f == 0.0) {
            if (mode == 1) lny_of();
            return s14acyn_(&mode, &s, &x, &y, &lny, ans);
        }
    }
}

}  // extern "C"
