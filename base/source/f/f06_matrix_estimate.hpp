// Reverse-communication estimate of the 1-norm of a matrix B known only
// through the products B*x and B^T*x (B^H*x for complex data): Hager's
// method with Higham's refinements (at most five iterations, so at most four
// unit vectors; a stop when the sign pattern repeats; a last alternating-sign
// vector that guards against unlucky starts).
//
// The caller keeps the state between calls in IWSAV: (1) the iteration
// count, (2) the index J of the current unit vector, (3) the step to resume.
// One template serves the double kernels and their single-precision twins,
// real and complex; the twins differ in a few rules (Variant).
#pragma once
#include <cmath>
#include <complex>
#include <cstdint>

#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/vendor_matrix.hpp"

namespace qv::f04est {

enum class Variant { Double, Single };

// The outside level-1 routines, per precision, all with increment 1.
template <class R> struct Blas;
template <> struct Blas<double> {
    static double asum(int n, const double* x) { const int one = 1; return vendor::dasum(&n, x, &one); }
    static int iamax(int n, const double* x) { const int one = 1; return vendor::idamax(&n, x, &one); }
    static void copy(int n, const double* x, double* y) { const int one = 1; vendor::dcopy(&n, x, &one, y, &one); }
    static void copy(int n, const std::complex<double>* x, std::complex<double>* y) {
        const int one = 1;
        vendor::zcopy(&n, x, &one, y, &one);
    }
    static double sign(double x) { const double one = 1.0; return w00aazn_(&one, &x); }
    static double safmin() { return x02amfn_(); }
};
template <> struct Blas<float> {
    static float asum(int n, const float* x) { const int one = 1; return vendor::sasum(&n, x, &one); }
    static int iamax(int n, const float* x) { const int one = 1; return vendor::isamax(&n, x, &one); }
    static void copy(int n, const float* x, float* y) { const int one = 1; vendor::scopy(&n, x, &one, y, &one); }
    static void copy(int n, const std::complex<float>* x, std::complex<float>* y) {
        const int one = 1;
        vendor::ccopy(&n, x, &one, y, &one);
    }
    static float sign(float x) { const float one = 1.0f; return w00aazm_(&one, &x); }
    static float safmin() { return x02amen_(); }
};

// An index from the outside routine, kept inside 1 .. n.
inline int clamp_index(int j, int n) { return j < 1 ? 1 : (j > n ? n : j); }

template <class T>
void unit_vector(int n, int j, T* x) {
    for (int i = 0; i < n; ++i) x[i] = T(0);
    x[j - 1] = T(1);
}

// x_i = (-1)^(i-1) (1 + (i-1)/(n-1)): 1, -(1 + 1/(n-1)), ..., |x_n| = 2.
template <class T>
void alternating(int n, T* x) {
    using R = decltype(std::abs(T{}));
    R s = 1;
    for (int i = 0; i < n; ++i) {
        const R v = i == 0 ? R(1) : R(1) + R(i) / R(n - 1);
        x[i] = T(s * v);
        s = -s;
    }
}

// 2 * sum / (3n), 3n formed as an integer.
template <class R>
R final_ratio(R sum, int n) {
    return R(2) * sum / static_cast<R>(3 * static_cast<std::int64_t>(n));
}

// ------------------------------------------------------------ real kernel

template <class R, Variant V>
void real_kernel(int* icase, int n, R* x, R* est, R* work, int* iwork, int* iwsav) {
    using B = Blas<R>;
    if (*icase == 0) {
        for (int i = 0; i < n; ++i) x[i] = R(1) / R(n);
        *icase = 1;
        iwsav[0] = 0;
        iwsav[1] = 0;
        iwsav[2] = 1;
        return;
    }
    int step = iwsav[2];
    if (V == Variant::Single && (step < 2 || step > 5)) step = 1;
    auto take_signs = [&] {
        for (int i = 0; i < n; ++i) {
            x[i] = B::sign(x[i]);
            iwork[i] = static_cast<int>(std::lround(x[i]));
        }
    };
    switch (step) {
    case 1:
        if (n == 1) {
            work[0] = x[0];
            *est = std::fabs(x[0]);
            *icase = 0;
            return;
        }
        *est = B::asum(n, x);
        take_signs();
        *icase = 2;
        iwsav[2] = 2;
        return;
    case 2: {
        const int j = clamp_index(B::iamax(n, x), n);
        iwsav[0] = 2;
        iwsav[1] = j;
        unit_vector(n, j, x);
        *icase = 1;
        iwsav[2] = 3;
        return;
    }
    case 3: {
        B::copy(n, x, work);
        const R old = *est;
        *est = B::asum(n, work);
        int first_diff = -1;
        for (int i = 0; i < n && first_diff < 0; ++i)
            if (static_cast<int>(std::lround(B::sign(x[i]))) != iwork[i]) first_diff = i;
        bool go_on;
        if (V == Variant::Double)
            go_on = *est > old && first_diff >= 0;    // a NaN on either side is not greater
        else
            go_on = first_diff >= 0 && !(old >= *est);
        if (!go_on) break;
        take_signs();
        *icase = 2;
        iwsav[2] = 4;
        return;
    }
    case 4: {
        const int jlast = clamp_index(iwsav[1], n);
        const int j = clamp_index(B::iamax(n, x), n);
        iwsav[1] = j;
        if (!(std::fabs(x[jlast - 1]) == std::fabs(x[j - 1])) && iwsav[0] <= 4) {
            ++iwsav[0];
            unit_vector(n, j, x);
            *icase = 1;
            iwsav[2] = 3;
            return;
        }
        break;
    }
    case 5: {
        const R t = final_ratio(B::asum(n, x), n);
        if (t > *est) {
            B::copy(n, x, work);
            *est = t;
        }
        *icase = 0;
        return;
    }
    default:
        return;
    }
    alternating(n, x);
    *icase = 1;
    iwsav[2] = 5;
}

// ------------------------------------------------------------ complex kernel

template <class R>
R sum_moduli(int n, const std::complex<R>* x) {
    R s = 0;
    for (int i = 0; i < n; ++i) s += std::abs(x[i]);
    return s;
}

// The first index (1-based) of the largest modulus; a NaN never wins.
template <class R>
int index_of_max(int n, const std::complex<R>* x) {
    int j = 1;
    R best = -1;
    for (int i = 0; i < n; ++i) {
        const R a = std::abs(x[i]);
        if (a > best) {
            best = a;
            j = i + 1;
        }
    }
    return j;
}

// x(i) / |x(i)|, or (1, 0) for an element of modulus at or below the safe
// minimum (a NaN modulus included).
template <class R>
void complex_signs(int n, std::complex<R>* x) {
    const R small = Blas<R>::safmin();
    for (int i = 0; i < n; ++i) {
        const R a = std::abs(x[i]);
        x[i] = a > small ? std::complex<R>(x[i].real() / a, x[i].imag() / a) : std::complex<R>(1, 0);
    }
}

template <class R, Variant V>
void complex_kernel(int* icase, int n, std::complex<R>* x, R* est, std::complex<R>* work, int* iwsav) {
    using T = std::complex<R>;
    if (*icase == 0) {
        for (int i = 0; i < n; ++i) x[i] = T(R(1) / R(n), 0);
        *icase = 1;
        iwsav[0] = 0;
        iwsav[1] = 0;
        iwsav[2] = 1;
        return;
    }
    switch (iwsav[2]) {
    case 1:
        if (n == 1) {
            work[0] = x[0];
            *est = std::abs(x[0]);
            *icase = 0;
            return;
        }
        *est = sum_moduli(n, x);
        complex_signs(n, x);
        *icase = 2;
        iwsav[2] = 2;
        return;
    case 2: {
        const int j = index_of_max(n, x);
        iwsav[0] = 2;
        iwsav[1] = j;
        unit_vector(n, j, x);
        *icase = 1;
        iwsav[2] = 3;
        return;
    }
    case 3: {
        Blas<R>::copy(n, x, work);
        const R old = *est;
        *est = sum_moduli(n, work);
        if (old >= *est) break;
        complex_signs(n, x);
        *icase = 2;
        iwsav[2] = 4;
        return;
    }
    case 4: {
        const int jlast = clamp_index(iwsav[1], n);
        const int j = index_of_max(n, x);
        iwsav[1] = j;
        if (!(std::abs(x[jlast - 1]) == std::abs(x[j - 1])) && iwsav[0] <= 4) {
            ++iwsav[0];
            unit_vector(n, j, x);
            *icase = 1;
            iwsav[2] = 3;
            return;
        }
        break;
    }
    case 5: {
        const R t = final_ratio(sum_moduli(n, x), n);
        if (t > *est) {
            Blas<R>::copy(n, x, work);
            *est = t;
        }
        *icase = 0;
        return;
    }
    default:
        if (V == Variant::Double) return;
        break;    // the single twin takes an unknown step as the alternating one
    }
    alternating(n, x);
    *icase = 1;
    iwsav[2] = 5;
}

}  // namespace qv::f04est
