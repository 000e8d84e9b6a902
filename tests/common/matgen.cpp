#include "common/matgen.hpp"

#include <algorithm>
#include <cmath>

namespace qv::testing {

// ---- generator -----------------------------------------------------------

std::uint64_t Rng::next() {
    std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }
double Rng::symmetric() { return 2.0 * uniform() - 1.0; }
double Rng::normal() {
    // Box-Muller with u1 in (0, 1].
    const double u1 = 1.0 - uniform(), u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}
template <class T> T Rng::value() {
    if constexpr (is_complex<T>) {
        const double re = symmetric();
        return T(static_cast<real_t<T>>(re), static_cast<real_t<T>>(symmetric()));
    } else {
        return static_cast<T>(symmetric());
    }
}
template <class T> T Rng::gauss() {
    if constexpr (is_complex<T>) {
        const double re = normal();
        return T(static_cast<real_t<T>>(re), static_cast<real_t<T>>(normal()));
    } else {
        return static_cast<T>(normal());
    }
}
template <class T> T Rng::phase() {
    if constexpr (is_complex<T>) {
        const double t = 6.283185307179586 * uniform();
        return T(static_cast<real_t<T>>(std::cos(t)), static_cast<real_t<T>>(std::sin(t)));
    } else {
        return uniform() < 0.5 ? T(-1) : T(1);
    }
}

std::vector<double> spread_values(int n, double cond, Spread s, std::uint64_t seed) {
    std::vector<double> v(n > 0 ? n : 0, 1.0);
    if (n < 2) return v;
    const double small = 1.0 / cond;
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        switch (s) {
            case Spread::OneLarge: v[i] = i == 0 ? 1.0 : small; break;
            case Spread::OneSmall: v[i] = i == n - 1 ? small : 1.0; break;
            case Spread::Geometric: v[i] = std::pow(cond, -t); break;
            case Spread::Arithmetic: v[i] = 1.0 - t * (1.0 - small); break;
            case Spread::LogRandom: v[i] = std::exp(rng.uniform() * std::log(small)); break;
        }
    }
    v[0] = 1.0;
    v[n - 1] = small;
    std::sort(v.begin(), v.end(), [](double a, double b) { return a > b; });
    return v;
}

// ---- Householder reflections ---------------------------------------------

namespace {

template <class T> T conj_of(const T& x) {
    if constexpr (is_complex<T>) return std::conj(x);
    else return x;
}
template <class T> double size_of(const T& x) { return static_cast<double>(std::abs(x)); }

// Reflection H = I − 2vvᴴ/(vᴴv) that maps x (length len, stride 1) to a
// multiple of e1; v overwrites a copy of x. Returns false for x = 0.
template <class T> bool reflector(std::vector<T>& v) {
    double norm = 0;
    for (const T& e : v) norm = std::hypot(norm, size_of(e));
    if (norm == 0) return false;
    const double a = size_of(v[0]);
    const T beta = a == 0 ? T(static_cast<real_t<T>>(norm))
                          : v[0] * static_cast<real_t<T>>(norm / a);
    v[0] += beta;
    return true;
}

// Rows r0.. of columns c0..c1-1 of A := H·A.
template <class T> void apply_left(const std::vector<T>& v, Mat<T>& a, int r0, int c0, int c1) {
    real_t<T> vv = 0;
    for (const T& e : v) vv += std::norm(e);
    for (int j = c0; j < c1; ++j) {
        T w = 0;
        for (std::size_t i = 0; i < v.size(); ++i) w += conj_of(v[i]) * a(r0 + static_cast<int>(i), j);
        w *= real_t<T>(2) / vv;
        for (std::size_t i = 0; i < v.size(); ++i) a(r0 + static_cast<int>(i), j) -= v[i] * w;
    }
}

}  // namespace

// ---- general matrices ----------------------------------------------------

template <class T> Mat<T> random_matrix(int m, int n, std::uint64_t seed) {
    Rng rng(seed);
    Mat<T> a(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) a(i, j) = rng.value<T>();
    return a;
}

// D·H(m−2)···H(0) applied to the identity: Haar-distributed (the
// reflections come from Gaussian vectors, D holds random signs or phases).
template <class T> Mat<T> random_unitary(int m, std::uint64_t seed) {
    Rng rng(seed);
    Mat<T> q(m, m);
    for (int i = 0; i < m; ++i) q(i, i) = T(1);
    for (int k = m - 2; k >= 0; --k) {
        std::vector<T> v(m - k);
        for (T& e : v) e = rng.gauss<T>();
        if (reflector(v)) apply_left(v, q, k, 0, m);
    }
    for (int i = 0; i < m; ++i) {
        const T d = rng.phase<T>();
        for (int j = 0; j < m; ++j) q(i, j) *= d;
    }
    return q;
}

template <class T> Mat<T> with_singular_values(int m, int n, const std::vector<double>& s, std::uint64_t seed) {
    const int k = std::min(m, n);
    const Mat<T> u = random_unitary<T>(m, seed * 2 + 1), v = random_unitary<T>(n, seed * 2 + 2);
    Mat<T> a(m, n);
    for (int j = 0; j < n; ++j)
        for (int l = 0; l < k; ++l) {
            const T f = static_cast<real_t<T>>(s[l]) * conj_of(v(j, l));
            for (int i = 0; i < m; ++i) a(i, j) += u(i, l) * f;
        }
    return a;
}

template <class T>
Mat<T> conditioned(int m, int n, double cond, Spread s, std::uint64_t seed, double scale) {
    std::vector<double> sv = spread_values(std::min(m, n), cond, s, seed ^ 0x5eedULL);
    for (double& e : sv) e *= scale;
    return with_singular_values<T>(m, n, sv, seed);
}

template <class T> Mat<T> nearly_singular(int n, double delta, std::uint64_t seed) {
    return conditioned<T>(n, n, 1.0 / delta, Spread::OneSmall, seed);
}

template <class T> Mat<T> graded(int m, int n, double row_ratio, double col_ratio, std::uint64_t seed) {
    Mat<T> a = conditioned<T>(m, n, 2.0, Spread::Geometric, seed);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            const double r = m > 1 ? std::pow(row_ratio, static_cast<double>(i) / (m - 1)) : 1.0;
            const double c = n > 1 ? std::pow(col_ratio, static_cast<double>(j) / (n - 1)) : 1.0;
            a(i, j) *= static_cast<real_t<T>>(r * c);
        }
    return a;
}

template <class T> void zero_columns(Mat<T>& a, const std::vector<int>& cols) {
    for (int j : cols)
        for (int i = 0; i < a.m; ++i) a(i, j) = T(0);
}

// ---- band ----------------------------------------------------------------

template <class T> Mat<T> banded(int m, int n, int kl, int ku, std::uint64_t seed, bool dominant) {
    Rng rng(seed);
    Mat<T> a(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = std::max(0, j - ku); i < std::min(m, j + kl + 1); ++i) a(i, j) = rng.value<T>();
    if (dominant) {
        for (int d = 0; d < std::min(m, n); ++d) {
            double sum = 1.0;
            for (int j = 0; j < n; ++j) sum += j == d ? 0.0 : size_of(a(d, j));
            for (int i = 0; i < m; ++i) sum += i == d ? 0.0 : size_of(a(i, d));
            a(d, d) = rng.phase<T>() * static_cast<real_t<T>>(sum);
        }
    }
    return a;
}

template <class T> Mat<T> to_band_storage(const Mat<T>& a, int kl, int ku, int extra, int ldab) {
    Mat<T> ab(std::max(ldab, extra + kl + ku + 1), a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = std::max(0, j - ku); i < std::min(a.m, j + kl + 1); ++i) ab(extra + ku + i - j, j) = a(i, j);
    return ab;
}

template <class T> Mat<T> to_sym_band(const Mat<T>& a, bool upper, int kd, int ldab) {
    Mat<T> ab(std::max(ldab, kd + 1), a.n);
    for (int j = 0; j < a.n; ++j) {
        if (upper)
            for (int i = std::max(0, j - kd); i <= j; ++i) ab(kd + i - j, j) = a(i, j);
        else
            for (int i = j; i < std::min(a.n, j + kd + 1); ++i) ab(i - j, j) = a(i, j);
    }
    return ab;
}

template <class T> std::vector<T> to_packed(const Mat<T>& a, bool upper) {
    std::vector<T> ap;
    ap.reserve(static_cast<std::size_t>(a.n) * (a.n + 1) / 2);
    for (int j = 0; j < a.n; ++j)
        for (int i = upper ? 0 : j; i < (upper ? j + 1 : a.n); ++i) ap.push_back(a(i, j));
    return ap;
}

template <class T> Mat<T> from_packed(const std::vector<T>& ap, int n, bool upper) {
    Mat<T> a(n, n);
    std::size_t k = 0;
    for (int j = 0; j < n; ++j)
        for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i) a(i, j) = ap[k++];
    return a;
}

// ---- Hermitian -----------------------------------------------------------

namespace {
template <class T> Mat<T> hermitian_with(const std::vector<double>& lambda, std::uint64_t seed) {
    const int n = static_cast<int>(lambda.size());
    const Mat<T> q = random_unitary<T>(n, seed);
    Mat<T> a(n, n);
    for (int j = 0; j < n; ++j)
        for (int l = 0; l < n; ++l) {
            const T f = static_cast<real_t<T>>(lambda[l]) * conj_of(q(j, l));
            for (int i = 0; i < n; ++i) a(i, j) += q(i, l) * f;
        }
    // Exact symmetry: average the two triangles, real diagonal.
    for (int j = 0; j < n; ++j) {
        a(j, j) = T(std::real(a(j, j)));
        for (int i = 0; i < j; ++i) {
            const T h = (a(i, j) + conj_of(a(j, i))) * real_t<T>(0.5);
            a(i, j) = h;
            a(j, i) = conj_of(h);
        }
    }
    return a;
}
}  // namespace

template <class T> Mat<T> hermitian_definite(int n, double cond, Spread s, std::uint64_t seed) {
    return hermitian_with<T>(spread_values(n, cond, s, seed ^ 0x5eedULL), seed);
}

template <class T> Mat<T> hermitian_indefinite(int n, double cond, Spread s, std::uint64_t seed) {
    std::vector<double> lambda = spread_values(n, cond, s, seed ^ 0x5eedULL);
    Rng rng(seed ^ 0x516eULL);
    int neg = 0;
    for (double& l : lambda)
        if (rng.uniform() < 0.5) l = -l, ++neg;
    if (n >= 2 && (neg == 0 || neg == n)) lambda[n - 1] = -lambda[n - 1];
    return hermitian_with<T>(lambda, seed);
}

// ---- triangular ----------------------------------------------------------

template <class T> Mat<T> triangular_dominant(int n, bool upper, std::uint64_t seed) {
    Rng rng(seed);
    Mat<T> a(n, n);
    const real_t<T> off = static_cast<real_t<T>>(1.0 / std::max(n, 1));
    for (int j = 0; j < n; ++j)
        for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i)
            a(i, j) = i == j ? rng.phase<T>() * static_cast<real_t<T>>(1.0 + rng.uniform()) : rng.value<T>() * off;
    return a;
}

template <class T> Mat<T> triangular(int n, bool upper, double cond, Spread s, std::uint64_t seed) {
    // Householder QR keeps the singular values: R has those of A.
    Mat<T> a = conditioned<T>(n, n, cond, s, seed);
    for (int k = 0; k + 1 < n; ++k) {
        std::vector<T> v(n - k);
        for (int i = k; i < n; ++i) v[i - k] = a(i, k);
        if (reflector(v)) apply_left(v, a, k, k, n);
        for (int i = k + 1; i < n; ++i) a(i, k) = T(0);
    }
    if (upper) return a;
    Mat<T> l(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) l(i, j) = conj_of(a(j, i));
    return l;
}

template <class T> Mat<T> triangle(const Mat<T>& a, bool upper, bool unit) {
    Mat<T> t(a.n, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = upper ? 0 : j; i < (upper ? j + 1 : a.n); ++i) t(i, j) = (unit && i == j) ? T(1) : a(i, j);
    return t;
}

// ---- norms and ratios ----------------------------------------------------
// The ratios work in long double: its wider exponent range keeps residuals
// and norms of matrices near the overflow threshold finite.

namespace {
using wide = long double;
template <class T> using wide_t = std::conditional_t<is_complex<T>, std::complex<wide>, wide>;
template <class T> wide_t<T> widen(const T& x) {
    if constexpr (is_complex<T>) return {static_cast<wide>(x.real()), static_cast<wide>(x.imag())};
    else return static_cast<wide>(x);
}
template <class W> wide wabs(const W& x) {
    if constexpr (std::is_same_v<W, wide>) return std::fabs(x);
    else return std::hypot(x.real(), x.imag());
}
template <class T> T op_elem(char op, const Mat<T>& a, int i, int j) {
    if (op == 'N' || op == 'n') return a(i, j);
    return (op == 'C' || op == 'c') ? conj_of(a(j, i)) : a(j, i);
}
template <class W> wide norm1_of(int m, int n, const std::vector<W>& v) {
    wide best = 0;
    for (int j = 0; j < n; ++j) {
        wide s = 0;
        for (int i = 0; i < m; ++i) s += wabs(v[i + static_cast<std::size_t>(j) * m]);
        best = std::max(best, s);
    }
    return best;
}
template <class T> wide wnorm1(const Mat<T>& a) {
    wide best = 0;
    for (int j = 0; j < a.n; ++j) {
        wide s = 0;
        for (int i = 0; i < a.m; ++i) s += wabs(widen(a(i, j)));
        best = std::max(best, s);
    }
    return best;
}
template <class T> wide wnorm_inf(const Mat<T>& a) {
    wide best = 0;
    for (int i = 0; i < a.m; ++i) {
        wide s = 0;
        for (int j = 0; j < a.n; ++j) s += wabs(widen(a(i, j)));
        best = std::max(best, s);
    }
    return best;
}
}  // namespace

template <class T> double norm1(const Mat<T>& a) { return static_cast<double>(wnorm1(a)); }
template <class T> double norm_inf(const Mat<T>& a) { return static_cast<double>(wnorm_inf(a)); }
template <class T> double norm_max(const Mat<T>& a) {
    double best = 0;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) best = std::max(best, size_of(a(i, j)));
    return best;
}

template <class T> Mat<T> multiply(char op_a, const Mat<T>& a, char op_b, const Mat<T>& b) {
    const bool ta = !(op_a == 'N' || op_a == 'n'), tb = !(op_b == 'N' || op_b == 'n');
    const int m = ta ? a.n : a.m, k = ta ? a.m : a.n, n = tb ? b.m : b.n;
    Mat<T> c(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            wide_t<T> s = 0;
            for (int l = 0; l < k; ++l) s += widen(op_elem(op_a, a, i, l)) * widen(op_elem(op_b, b, l, j));
            if constexpr (is_complex<T>)
                c(i, j) = T(static_cast<real_t<T>>(s.real()), static_cast<real_t<T>>(s.imag()));
            else
                c(i, j) = static_cast<T>(s);
        }
    return c;
}

template <class T> double solve_ratio(char op, const Mat<T>& a, const Mat<T>& x, const Mat<T>& b, double s) {
    const int n = a.n;
    const bool tr = !(op == 'N' || op == 'n');
    const wide anorm = tr ? wnorm_inf(a) : wnorm1(a), eps = unit_roundoff<T>();
    double worst = 0;
    for (int j = 0; j < x.n; ++j) {
        wide rnorm = 0, xnorm = 0;
        for (int i = 0; i < n; ++i) {
            wide_t<T> r = -widen(b(i, j)) * static_cast<wide>(s);
            for (int l = 0; l < n; ++l) r += widen(op_elem(op, a, i, l)) * widen(x(l, j));
            rnorm += wabs(r);
            xnorm += wabs(widen(x(i, j)));
        }
        const wide den = anorm * xnorm * n * eps;
        const wide ratio = den > 0 ? rnorm / den : (rnorm == 0 ? 0 : 1 / eps);
        worst = std::max(worst, static_cast<double>(ratio));
    }
    return worst;
}

template <class T> double lu_ratio(const Mat<T>& a, const Mat<T>& lu, const int* ipiv) {
    const int m = a.m, n = a.n, k = std::min(m, n);
    std::vector<wide_t<T>> d(static_cast<std::size_t>(m) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            wide_t<T> s = 0;
            for (int l = 0; l <= std::min({i, j, k - 1}); ++l)
                s += (l == i ? wide_t<T>(1) : widen(lu(i, l))) * widen(lu(l, j));
            d[i + static_cast<std::size_t>(j) * m] = s;
        }
    // P·A: the interchanges in the order the factorisation made them.
    Mat<T> pa = a;
    for (int i = 0; i < k; ++i)
        if (ipiv[i] - 1 != i)
            for (int j = 0; j < n; ++j) std::swap(pa(i, j), pa(ipiv[i] - 1, j));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) d[i + static_cast<std::size_t>(j) * m] -= widen(pa(i, j));
    const wide anorm = wnorm1(a), eps = unit_roundoff<T>();
    const wide r = norm1_of(m, n, d);
    if (anorm == 0) return r == 0 ? 0.0 : static_cast<double>(1 / eps);
    return static_cast<double>(r / (anorm * std::max(m, n) * eps));
}

template <class T> double orth_ratio(const Mat<T>& q) {
    const int n = q.n;
    std::vector<wide_t<T>> d(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            wide_t<T> s = i == j ? wide_t<T>(-1) : wide_t<T>(0);
            for (int l = 0; l < q.m; ++l) s += widen(conj_of(q(l, i))) * widen(q(l, j));
            d[i + static_cast<std::size_t>(j) * n] = s;
        }
    return static_cast<double>(norm1_of(n, n, d) / (std::max({q.m, n, 1}) * static_cast<wide>(unit_roundoff<T>())));
}

template <class T> double inverse_ratio(const Mat<T>& a, const Mat<T>& x) {
    const int n = a.n;
    std::vector<wide_t<T>> d(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            wide_t<T> s = i == j ? wide_t<T>(-1) : wide_t<T>(0);
            for (int l = 0; l < n; ++l) s += widen(a(i, l)) * widen(x(l, j));
            d[i + static_cast<std::size_t>(j) * n] = s;
        }
    const wide den = std::max(n, 1) * wnorm1(a) * wnorm1(x) * static_cast<wide>(unit_roundoff<T>());
    const wide r = norm1_of(n, n, d);
    return den > 0 ? static_cast<double>(r / den) : (r == 0 ? 0.0 : static_cast<double>(1 / unit_roundoff<T>()));
}

// ---- instantiations ------------------------------------------------------

#define QV_MATGEN(T)                                                                                              \
    template T Rng::value<T>();                                                                                   \
    template T Rng::gauss<T>();                                                                                   \
    template T Rng::phase<T>();                                                                                   \
    template Mat<T> random_matrix<T>(int, int, std::uint64_t);                                                    \
    template Mat<T> random_unitary<T>(int, std::uint64_t);                                                        \
    template Mat<T> with_singular_values<T>(int, int, const std::vector<double>&, std::uint64_t);                 \
    template Mat<T> conditioned<T>(int, int, double, Spread, std::uint64_t, double);                              \
    template Mat<T> nearly_singular<T>(int, double, std::uint64_t);                                               \
    template Mat<T> graded<T>(int, int, double, double, std::uint64_t);                                           \
    template void zero_columns<T>(Mat<T>&, const std::vector<int>&);                                              \
    template Mat<T> banded<T>(int, int, int, int, std::uint64_t, bool);                                           \
    template Mat<T> to_band_storage<T>(const Mat<T>&, int, int, int, int);                                        \
    template Mat<T> to_sym_band<T>(const Mat<T>&, bool, int, int);                                                \
    template std::vector<T> to_packed<T>(const Mat<T>&, bool);                                                    \
    template Mat<T> from_packed<T>(const std::vector<T>&, int, bool);                                             \
    template Mat<T> hermitian_definite<T>(int, double, Spread, std::uint64_t);                                    \
    template Mat<T> hermitian_indefinite<T>(int, double, Spread, std::uint64_t);                                  \
    template Mat<T> triangular_dominant<T>(int, bool, std::uint64_t);                                             \
    template Mat<T> triangular<T>(int, bool, double, Spread, std::uint64_t);                                      \
    template Mat<T> triangle<T>(const Mat<T>&, bool, bool);                                                       \
    template double norm1<T>(const Mat<T>&);                                                                      \
    template double norm_inf<T>(const Mat<T>&);                                                                   \
    template double norm_max<T>(const Mat<T>&);                                                                   \
    template Mat<T> multiply<T>(char, const Mat<T>&, char, const Mat<T>&);                                        \
    template double solve_ratio<T>(char, const Mat<T>&, const Mat<T>&, const Mat<T>&, double);                    \
    template double lu_ratio<T>(const Mat<T>&, const Mat<T>&, const int*);                                        \
    template double orth_ratio<T>(const Mat<T>&);                                                                 \
    template double inverse_ratio<T>(const Mat<T>&, const Mat<T>&);

QV_MATGEN(double)
QV_MATGEN(float)
QV_MATGEN(std::complex<double>)
QV_MATGEN(std::complex<float>)
#undef QV_MATGEN

}  // namespace qv::testing
