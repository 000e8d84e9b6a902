// Shared pieces of the continuous variate routines: the kernel of STATE(3),
// the uniform fetch, the element-wise parallel map and the work buffers of
// the transform driver.
#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

#include "qorvex/g05.h"

namespace qv::g05 {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kEps = 0x1p-53;                                     // machine precision
inline constexpr double kTiny = std::numeric_limits<double>::min();         // 2^-1022
inline constexpr double kHuge = std::numeric_limits<double>::max();         // largest finite
inline constexpr double kSafeTiny = 2.225073858507202e-308;                 // one unit above 2^-1022
inline constexpr double kLnTiny = 708.3964185322641;                        // -ln 2^-1022

// The base generator kernel that STATE(3) names, or null when LSTATE <= 2
// (STATE(3) is then not read) or STATE(3) is not 1..6.
inline qv_g05_uniform_kernel kernel_of(const int* state, const int* lstate) {
    return *lstate > 2 ? g05saxyn_(&state[2]) : nullptr;
}
inline qv_proc uniform_hook() { return reinterpret_cast<qv_proc>(g05saynh_); }
inline int state_check(const int* state, const int* lstate) {
    int res = 0;
    g05kfyn_(state, lstate, &res);
    return res;
}
inline void draw(long long n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook) {
    const int m = static_cast<int>(n);
    g05sazn_(&m, state, x, lstate, kernel, hook);
}

// body(ctx, lo, hi) over [0, n): in one parallel region of `nth` threads
// (nth <= 0: the default team), thread t of T taking [t·q, min(n, (t+1)·q)),
// q = ceil(n/T); serially for small n (the results are element-wise).
void par_range(long long n, int nth, void (*body)(void*, long long, long long), void* ctx);
template <class F>
void par_map(long long n, int nth, F&& f) {
    par_range(
        n, nth,
        [](void* c, long long lo, long long hi) { (*static_cast<std::remove_reference_t<F>*>(c))(lo, hi); }, &f);
}

// Block size and team of the transform driver (g05szyn with NU, LOWER,
// UPPER) and its two buffers: fixed ones of 4096 and 2048 reals while
// IBLK·NTH <= 4096, else from the C allocator; when an allocation fails the
// fixed ones with a smaller team (IBLK >= 4096: IBLK = 4096, NTH = 1; else
// NTH = max(1, 4096/IBLK)). Nothing is reported.
class DriverBuffers {
public:
    DriverBuffers(int n, int nu, int lower, int upper);
    ~DriverBuffers();
    DriverBuffers(const DriverBuffers&) = delete;
    DriverBuffers& operator=(const DriverBuffers&) = delete;
    int iblk = 0, nth = 1, half = 0;
    double* u = nullptr;
    double* w = nullptr;

private:
    double ufix_[4096];
    double wfix_[2048];
    double* heap_u_ = nullptr;
    double* heap_w_ = nullptr;
};

// Inverse of the standard normal distribution function (g05skxn), inline for
// the transforms.
inline double inv_normal(double p) {
    const double q = p - 0.5;
    if (q >= -0.425 && q <= 0.425) {
        const double r = 0.180625 - q * q;
        return q *
               (((((((2.5090809287301226727e+3 * r + 3.3430575583588128105e+4) * r + 6.7265770927008700853e+4) * r +
                    4.5921953931549871457e+4) * r + 1.3731693765509461125e+4) * r + 1.9715909503065514427e+3) * r +
                 1.3314166789178437745e+2) * r + 3.3871328727963666080e0) /
               (((((((5.2264952788528545610e+3 * r + 2.8729085735721942674e+4) * r + 3.9307895800092710610e+4) * r +
                    2.1213794301586595867e+4) * r + 5.3941960214247511077e+3) * r + 6.8718700749205790830e+2) * r +
                 4.2313330701600911252e+1) * r + 1.0);
    }
    double r = q < 0 ? p : 1.0 - p;
    if (r == 0.0) r = kSafeTiny;
    r = std::sqrt(-std::log(r));
    double v;
    if (r <= 5.0) {
        r -= 1.6;
        v = (((((((7.74545014278341407640e-4 * r + 2.27238449892691845833e-2) * r + 2.41780725177450611770e-1) * r +
                 1.27045825245236838258e0) * r + 3.64784832476320460504e0) * r + 5.76949722146069140550e0) * r +
              4.63033784615654529590e0) * r + 1.42343711074968357734e0) /
            (((((((1.05075007164441684324e-9 * r + 5.47593808499534494600e-4) * r + 1.51986665636164571966e-2) * r +
                 1.48103976427480074590e-1) * r + 6.89767334985100004550e-1) * r + 1.67638483018380384940e0) * r +
              2.05319162663775882187e0) * r + 1.0);
    } else {
        r -= 5.0;
        v = (((((((2.01033439929228813265e-7 * r + 2.71155556874348757815e-5) * r + 1.24266094738807843860e-3) * r +
                 2.65321895265761230930e-2) * r + 2.96560571828504891230e-1) * r + 1.78482653991729133580e0) * r +
              5.46378491116411436990e0) * r + 6.65790464350110377720e0) /
            (((((((2.04426310338993978564e-15 * r + 1.42151175831644588870e-7) * r + 1.84631831751005468180e-5) * r +
                 7.86869131145613259100e-4) * r + 1.48753612908506148525e-2) * r + 1.36929880922735805310e-1) * r +
              5.99832206555887937690e-1) * r + 1.0);
    }
    return q < 0 ? -v : v;
}

}  // namespace qv::g05
