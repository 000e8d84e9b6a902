// Test matrices for the dense linear-algebra chapters and the scale-free
// residual ratios that judge results computed with them.
//
// Every generator is deterministic: the same arguments and seed give the same
// bits on every machine (a fixed integer generator, no library calls whose
// rounding may vary). Element types: double, float, std::complex<double>,
// std::complex<float>. Matrices are column-major, indices from 0.
//
// The construction follows the classical test-suite recipe: choose the
// singular values (or eigenvalues), then multiply by random orthogonal or
// unitary factors (products of Householder reflections of Gaussian vectors
// and random signs or phases, Haar-distributed), so the 2-norm condition
// number is exactly the one asked for, up to rounding.
//
// The ratios divide a residual by what backward-stable code can be expected
// to leave (‖A‖·‖x‖·n·ε and the like, 1-norms, ε the unit roundoff 2^-53 or
// 2^-24); a correct routine gives values of order 1, and tests accept below
// 30 or so.
#pragma once
#include <complex>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace qv::testing {

template <class T> struct real_of { using type = T; };
template <class R> struct real_of<std::complex<R>> { using type = R; };
template <class T> using real_t = typename real_of<T>::type;
template <class T> inline constexpr bool is_complex = !std::is_same_v<T, real_t<T>>;

// Unit roundoff of T's precision (2^-53 or 2^-24).
template <class T> double unit_roundoff() { return std::is_same_v<real_t<T>, float> ? 0x1p-24 : 0x1p-53; }

// A column-major m by n matrix with leading dimension ld >= max(1, m).
template <class T>
struct Mat {
    int m = 0, n = 0, ld = 1;
    std::vector<T> v;
    Mat() = default;
    Mat(int rows, int cols, int lead = 0)
        : m(rows), n(cols), ld(lead > 0 ? lead : (rows > 1 ? rows : 1)),
          v(static_cast<std::size_t>(ld) * (cols > 0 ? cols : 0)) {}
    T& operator()(int i, int j) { return v[i + static_cast<std::size_t>(j) * ld]; }
    const T& operator()(int i, int j) const { return v[i + static_cast<std::size_t>(j) * ld]; }
    T* data() { return v.data(); }
    const T* data() const { return v.data(); }
    T* col(int j) { return v.data() + static_cast<std::size_t>(j) * ld; }
};

// Deterministic generator (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next();
    double uniform();              // [0, 1)
    double symmetric();            // (-1, 1)
    double normal();               // standard Gaussian
    template <class T> T value();  // uniform in (-1, 1), both parts for complex
    template <class T> T gauss();  // Gaussian, both parts for complex
    template <class T> T phase();  // ±1, or a point on the unit circle
private:
    std::uint64_t s_;
};

// How singular values (or eigenvalue magnitudes) spread between 1 and 1/cond,
// largest first; the endpoints are always attained (n >= 2).
enum class Spread {
    OneLarge,    // 1, then 1/cond, ..., 1/cond
    OneSmall,    // 1, ..., 1, then 1/cond
    Geometric,   // cond^(-i/(n-1))
    Arithmetic,  // 1 - (i/(n-1))(1 - 1/cond)
    LogRandom,   // log-uniform between the endpoints
};
std::vector<double> spread_values(int n, double cond, Spread s, std::uint64_t seed);

// ---- general matrices ----------------------------------------------------

// Entries uniform in (-1, 1).
template <class T> Mat<T> random_matrix(int m, int n, std::uint64_t seed);
// A random m by m orthogonal (unitary) matrix.
template <class T> Mat<T> random_unitary(int m, std::uint64_t seed);
// U·diag(s)·Vᴴ with random unitary U, V; s has min(m, n) entries.
template <class T> Mat<T> with_singular_values(int m, int n, const std::vector<double>& s, std::uint64_t seed);
// Singular values spread between scale and scale/cond: 2-norm condition cond.
// A scale near the overflow or underflow threshold makes badly scaled matrices.
template <class T>
Mat<T> conditioned(int m, int n, double cond, Spread s, std::uint64_t seed, double scale = 1.0);
// Nearly singular: n - 1 singular values 1 and one equal to delta.
template <class T> Mat<T> nearly_singular(int n, double delta, std::uint64_t seed);
// Graded: diag(r)·W·diag(c) with W well conditioned (cond 2) and r, c falling
// geometrically from 1 to row_ratio and col_ratio.
template <class T> Mat<T> graded(int m, int n, double row_ratio, double col_ratio, std::uint64_t seed);
// Sets the given columns (from 0) to zero.
template <class T> void zero_columns(Mat<T>& a, const std::vector<int>& cols);

// ---- band matrices -------------------------------------------------------

// A random matrix with kl sub- and ku superdiagonals (zeros outside). With
// dominant, each diagonal entry exceeds the sum of the sizes of the other
// entries of its row and column, so the matrix is well conditioned.
template <class T> Mat<T> banded(int m, int n, int kl, int ku, std::uint64_t seed, bool dominant = true);
// General band storage: A(i, j) in row extra + ku + i - j of column j, leading
// dimension ldab >= extra + kl + ku + 1 (extra = kl for LU's fill-in rows).
template <class T> Mat<T> to_band_storage(const Mat<T>& a, int kl, int ku, int extra = 0, int ldab = 0);
// Symmetric (triangular) band storage of the triangle of a with kd
// off-diagonals: 'U' A(i, j) in row kd + i - j, 'L' in row i - j; ldab >= kd + 1.
template <class T> Mat<T> to_sym_band(const Mat<T>& a, bool upper, int kd, int ldab = 0);
// Packed triangular storage of the triangle of a (n(n+1)/2 entries).
template <class T> std::vector<T> to_packed(const Mat<T>& a, bool upper);
// The full matrix of a packed triangle (the other triangle zero).
template <class T> Mat<T> from_packed(const std::vector<T>& ap, int n, bool upper);

// ---- symmetric / Hermitian -----------------------------------------------

// Q·diag(λ)·Qᴴ with λ spread as given (all positive): positive definite with
// 2-norm condition cond; exactly Hermitian (real diagonal, mirrored triangle).
template <class T> Mat<T> hermitian_definite(int n, double cond, Spread s, std::uint64_t seed);
// As hermitian_definite, with eigenvalues of random signs (at least one of
// each sign for n >= 2).
template <class T> Mat<T> hermitian_indefinite(int n, double cond, Spread s, std::uint64_t seed);

// ---- triangular ----------------------------------------------------------

// Well conditioned: diagonal of size in [1, 2] with random signs or phases,
// off-diagonal entries uniform in (-1, 1)/n; the other triangle zero.
template <class T> Mat<T> triangular_dominant(int n, bool upper, std::uint64_t seed);
// The triangular factor R (or Rᴴ for lower) of a matrix conditioned as
// given: exactly those singular values, hence 2-norm condition cond.
template <class T> Mat<T> triangular(int n, bool upper, double cond, Spread s, std::uint64_t seed);
// Copy of the triangle of a (other triangle zero); unit puts ones on the diagonal.
template <class T> Mat<T> triangle(const Mat<T>& a, bool upper, bool unit = false);

// ---- norms, products and residual ratios ---------------------------------

template <class T> double norm1(const Mat<T>& a);     // largest column sum of |a(i, j)|
template <class T> double norm_inf(const Mat<T>& a);  // largest row sum
template <class T> double norm_max(const Mat<T>& a);  // largest |a(i, j)|
// op(A)·B, op = 'N', 'T' or 'C'.
template <class T> Mat<T> multiply(char op_a, const Mat<T>& a, char op_b, const Mat<T>& b);

// max over columns j of ‖op(A)x_j − s·b_j‖₁ / (‖op(A)‖₁·‖x_j‖₁·n·ε): the
// backward error of a computed solution X of op(A)·X = s·B (n = order of A).
// A zero denominator gives 0 for a zero residual and 1/ε otherwise.
template <class T> double solve_ratio(char op, const Mat<T>& a, const Mat<T>& x, const Mat<T>& b, double s = 1.0);
// ‖P·L·U − A‖₁ / (‖A‖₁·n·ε) for LU factors in one array as the LU routines
// leave them (unit lower L below the diagonal, U on and above it) and the
// 1-based row interchanges ipiv (row i swapped with ipiv[i]).
template <class T> double lu_ratio(const Mat<T>& a, const Mat<T>& lu, const int* ipiv);
// ‖Qᴴ·Q − I‖₁ / (n·ε) for the n columns of an m by n Q.
template <class T> double orth_ratio(const Mat<T>& q);
// ‖A·X − I‖₁ / (n·‖A‖₁·‖X‖₁·ε) for a computed inverse X of A (square, full).
template <class T> double inverse_ratio(const Mat<T>& a, const Mat<T>& x);

}  // namespace qv::testing
