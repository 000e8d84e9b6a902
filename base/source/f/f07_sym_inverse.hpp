// Inverse of A from its diagonal pivoting factorisation, in full or packed
// storage, over the factored triangle: after a scan for exactly zero 1 by 1
// pivots, each block of D is inverted and the columns of the inverse are
// completed with a symmetric product against the part already inverted and
// dot products; then the block's interchange is undone.
#pragma once
#include "f/f07_sym_factor.hpp"

namespace qv::sym {

// A 1 by 1 pivot that stops the inversion: exactly zero (-0 too, a NaN not);
// a Hermitian one by its real part alone.
template <class T, bool H>
bool zero_pivot(const T& d) {
    if constexpr (H) return real(d) == 0.0;
    else return is_zero(d);
}

// d := d - s for a diagonal element: the Hermitian member subtracts the real
// part only and keeps the (zero) imaginary part.
template <class T, bool H>
void sub_diag(T& d, const T& s) {
    if constexpr (H) d = T(real(d) - real(s), imag(d));
    else d = d - s;
}

template <class T, bool H, class L>
int invert(bool upper, int n, const L& A, const int* ipiv, T* work) {
    using O = Ops<T, H>;
    const char ul = upper ? 'U' : 'L';
    if (upper) {
        for (int i = n; i >= 1; --i)
            if (ipiv[i - 1] > 0 && zero_pivot<T, H>(A(i, i))) return i;
    } else {
        for (int i = 1; i <= n; ++i)
            if (ipiv[i - 1] > 0 && zero_pivot<T, H>(A(i, i))) return i;
    }
    // Column c over rows r0.. (m elements) := -(inverted triangle)·column,
    // and the diagonal element (c, c) loses the dot product of the two.
    auto column = [&](int c, int r0, idx first, int m) {
        copy(m, A.at(r0, c), 1, work, 1);
        A.template product<O>(ul, first, m, work, A.at(r0, c));
        sub_diag<T, H>(A(c, c), O::dot(m, work, A.at(r0, c)));
    };
    // The 2 by 2 block with off-diagonal element e and diagonal d1, d2:
    // writes the inverse block back through the three references.
    auto block = [&](T& d1, T& e, T& d2) {
        if constexpr (H) {
            const double t = modulus(e);
            const double ak = real(d1) / t, akp1 = real(d2) / t;
            const T akkp1 = divide(e, T(t, 0.0));
            const double dd = L::packed ? (ak * akp1 - 1.0) * t : t * (ak * akp1 - 1.0);
            d1 = T(akp1 / dd, 0.0);
            d2 = T(ak / dd, 0.0);
            e = neg(divide(akkp1, T(dd, 0.0)));
        } else {
            const T t = is_complex_v<T> ? e : T(modulus(e));
            const T ak = divide(d1, t), akp1 = divide(d2, t), akkp1 = divide(e, t);
            const T dd = L::packed ? mul(T(mul(ak, akp1) - T(1)), t) : mul(t, T(mul(ak, akp1) - T(1)));
            d1 = divide(akp1, dd);
            d2 = divide(ak, dd);
            e = neg(divide(akkp1, dd));
        }
    };
    auto xch = [&](T& x, T& y) {
        const T t = x;
        x = conj_if<H>(y);
        y = conj_if<H>(t);
    };
    if (upper) {
        int k = 1;
        while (k <= n) {
            int kstep = 1;
            if (ipiv[k - 1] > 0) {
                if constexpr (H) A(k, k) = T(1.0 / real(A(k, k)), 0.0);
                else A(k, k) = recip(A(k, k));
                if (k > 1) column(k, 1, 1, k - 1);
            } else {
                block(A(k, k), A(k, k + 1), A(k + 1, k + 1));
                if (k > 1) {
                    column(k, 1, 1, k - 1);
                    A(k, k + 1) = A(k, k + 1) - O::dot(k - 1, A.at(1, k), A.at(1, k + 1));
                    column(k + 1, 1, 1, k - 1);
                }
                kstep = 2;
            }
            const int kp = ipiv[k - 1] > 0 ? ipiv[k - 1] : -ipiv[k - 1];
            if (kp != k) {
                swap(kp, A.at(1, kp), 1, A.at(1, k), 1);
                for (int j = k; j >= kp; --j) xch(A(j, k), A(kp, j));
                if (kstep == 2) std::swap(A(k, k + 1), A(kp, k + 1));
            }
            k += kstep;
        }
    } else {
        int k = n;
        while (k >= 1) {
            int kstep = 1;
            if (ipiv[k - 1] > 0) {
                if constexpr (H) A(k, k) = T(1.0 / real(A(k, k)), 0.0);
                else A(k, k) = recip(A(k, k));
                if (k < n) column(k, k + 1, k + 1, n - k);
            } else {
                block(A(k - 1, k - 1), A(k, k - 1), A(k, k));
                if (k < n) {
                    column(k, k + 1, k + 1, n - k);
                    A(k, k - 1) = A(k, k - 1) - O::dot(n - k, A.at(k + 1, k), A.at(k + 1, k - 1));
                    column(k - 1, k + 1, k + 1, n - k);
                }
                kstep = 2;
            }
            const int kp = ipiv[k - 1] > 0 ? ipiv[k - 1] : -ipiv[k - 1];
            if (kp != k) {
                if (kstep == 2) std::swap(A(k, k - 1), A(kp, k - 1));
                for (int j = kp; j >= k; --j) xch(A(j, k), A(kp, j));
                swap(n - kp + 1, A.at(kp, k), 1, A.at(kp, kp), 1);
            }
            k -= kstep;
        }
    }
    return 0;
}

template <class T, bool H>
struct InverseNames;
template <> struct InverseNames<double, false> {
    static constexpr const char* full = "F07MJF/DSYTRI";
    static constexpr const char* packed = "F07PJF/DSPTRI";
};
template <> struct InverseNames<cplx, true> {
    static constexpr const char* full = "F07MWF/ZHETRI";
    static constexpr const char* packed = "F07PWF/ZHPTRI";
};
template <> struct InverseNames<cplx, false> {
    static constexpr const char* full = "F07NWF/ZSYTRI";
    static constexpr const char* packed = "F07QWF/ZSPTRI";
};

template <class T, bool H>
void sytri(const char* uplo, const int* n, T* a, const int* lda, const int* ipiv, T* work, int* info) {
    const char* name = InverseNames<T, H>::full;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*lda < max1(*n)) return report(info, name, 4);
    if (*n == 0) return;
    const FullLayout<T> A{a, *lda};
    *info = invert<T, H>(sel::is_upper(uplo), *n, A, ipiv, work);
}

template <class T, bool H>
void sptri(const char* uplo, const int* n, T* ap, const int* ipiv, T* work, int* info) {
    const char* name = InverseNames<T, H>::packed;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*n == 0) return;
    const bool upper = sel::is_upper(uplo);
    const PackedLayout<T> A{ap, *n, upper};
    *info = invert<T, H>(upper, *n, A, ipiv, work);
}

}  // namespace qv::sym
