// Vector extensions: entries, trace layers and the exported extension names. With CALL_VENDOR
// true a real or complex trace layer calls the extension name of its routine, which goes
// straight to the same engine; the integer ones log CALL_VENDOR and ignore it.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_complex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;
using cplx = std::complex<double>;
// Arrays are logged with max(0, (N−1)·|increment|+1) elements.
int span(const qv::ArgView& v, const char* inc) {
    const long long n = v.i("N"), s = v.i(inc), l = (n - 1) * (s < 0 ? -s : s) + 1;
    return l < 0 ? 0 : l > 2147483647 ? 2147483647 : static_cast<int>(l);
}
constexpr auto kXLen = ext::fn(+[](const qv::ArgView& v) { return span(v, "INCX"); });
constexpr auto kYLen = ext::fn(+[](const qv::ArgView& v) { return span(v, "INCY"); });
constexpr auto kWLen = ext::fn(+[](const qv::ArgView& v) { return span(v, "INCW"); });

// CALL_VENDOR, N, X, INCX, K and the value found there: searches.
template <class T, class TR>
constexpr auto search(const char* name, const char* found) {
    return qv::Routine{.name = name,
                       .args = args(call_vendor(), in<int>("N"), in<T>("X", kXLen), in<int>("INCX"), out<int>("K"),
                                    out<TR>(found))};
}
// CALL_VENDOR, N, ALPHA, X, INCX, BETA, Y, INCY, W, INCW: W from ALPHA X + BETA Y.
template <class T>
constexpr auto waxpby(const char* name) {
    return qv::Routine{.name = name,
                       .args = args(call_vendor(), in<int>("N"), in<T>("ALPHA"), in<T>("X", kXLen), in<int>("INCX"),
                                    in<T>("BETA"), in<T>("Y", kYLen), in<int>("INCY"), out<T>("W", kWLen),
                                    in<int>("INCW"))};
}

constexpr auto kF16dlf = x_only<true, int>("F16DLF", Dir::In, Kind::Int, kXLen);
constexpr auto kF16dnf = search<int, int>("F16DNF", "I");
constexpr auto kF16dpf = search<int, int>("F16DPF", "I");
constexpr auto kF16dqf = search<int, int>("F16DQF", "I");
constexpr auto kF16drf = search<int, int>("F16DRF", "I");
constexpr auto kF16ehf = waxpby<double>("F16EHF");
constexpr auto kF16elf = x_only<true, double>("F16ELF", Dir::In, Kind::None, kXLen);
constexpr auto kF16ghf = waxpby<cplx>("F16GHF");
constexpr auto kF16glf = x_only<true, cplx>("F16GLF", Dir::In, Kind::None, kXLen);
constexpr auto kF16jnf = search<double, double>("F16JNF", "R");
constexpr auto kF16jpf = search<double, double>("F16JPF", "R");
constexpr auto kF16jqf = search<double, double>("F16JQF", "R");
constexpr auto kF16jrf = search<double, double>("F16JRF", "R");
constexpr auto kF16jsf = search<cplx, double>("F16JSF", "R");
constexpr auto kF16jtf = search<cplx, double>("F16JTF", "R");
}  // namespace

extern "C" {
int f16dlft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx) {
    return qv::trace_vendor<kF16dlf>(f16dlfn_, f16dlfn_, call_vendor, n, x, incx);
}
int f16dlf_(const int* n, const int* x, const int* incx) { return f16dlft_(&qv::kFalse, n, x, incx); }
void f16dnft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i) {
    qv::trace_vendor<kF16dnf>(f16dnfn_, f16dnfn_, call_vendor, n, x, incx, k, i);
}
void f16dnf_(const int* n, const int* x, const int* incx, int* k, int* i) { f16dnft_(&qv::kFalse, n, x, incx, k, i); }
void f16dpft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i) {
    qv::trace_vendor<kF16dpf>(f16dpfn_, f16dpfn_, call_vendor, n, x, incx, k, i);
}
void f16dpf_(const int* n, const int* x, const int* incx, int* k, int* i) { f16dpft_(&qv::kFalse, n, x, incx, k, i); }
void f16dqft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i) {
    qv::trace_vendor<kF16dqf>(f16dqfn_, f16dqfn_, call_vendor, n, x, incx, k, i);
}
void f16dqf_(const int* n, const int* x, const int* incx, int* k, int* i) { f16dqft_(&qv::kFalse, n, x, incx, k, i); }
void f16drft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i) {
    qv::trace_vendor<kF16drf>(f16drfn_, f16drfn_, call_vendor, n, x, incx, k, i);
}
void f16drf_(const int* n, const int* x, const int* incx, int* k, int* i) { f16drft_(&qv::kFalse, n, x, incx, k, i); }
void f16ehft_(const qv_logical* call_vendor, const int* n, const double* alpha, const double* x, const int* incx,
              const double* beta, const double* y, const int* incy, double* w, const int* incw) {
    qv::trace_vendor<kF16ehf>(f16ehfn_, blas_dwaxpby_, call_vendor, n, alpha, x, incx, beta, y, incy, w, incw);
}
void f16ehf_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta,
             const double* y, const int* incy, double* w, const int* incw) {
    f16ehft_(&qv::kFalse, n, alpha, x, incx, beta, y, incy, w, incw);
}
void blas_dwaxpby_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta,
                   const double* y, const int* incy, double* w, const int* incw) {
    f16ehfn_(n, alpha, x, incx, beta, y, incy, w, incw);
}
double f16elft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx) {
    return qv::trace_vendor<kF16elf>(f16elfn_, blas_dsum_, call_vendor, n, x, incx);
}
double f16elf_(const int* n, const double* x, const int* incx) { return f16elft_(&qv::kFalse, n, x, incx); }
double blas_dsum_(const int* n, const double* x, const int* incx) { return f16elfn_(n, x, incx); }
void f16ghft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, const qv_complex* beta, const qv_complex* y, const int* incy, qv_complex* w,
              const int* incw) {
    qv::trace_vendor<kF16ghf>(f16ghfn_, blas_zwaxpby_, call_vendor, n, alpha, x, incx, beta, y, incy, w, incw);
}
void f16ghf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, const qv_complex* beta,
             const qv_complex* y, const int* incy, qv_complex* w, const int* incw) {
    f16ghft_(&qv::kFalse, n, alpha, x, incx, beta, y, incy, w, incw);
}
void blas_zwaxpby_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
                   const qv_complex* beta, const qv_complex* y, const int* incy, qv_complex* w, const int* incw) {
    f16ghfn_(n, alpha, x, incx, beta, y, incy, w, incw);
}
qv_complex f16glft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx) {
    return qv::trace_vendor<kF16glf>(f16glfn_, blas_zsum_, call_vendor, n, x, incx);
}
qv_complex f16glf_(const int* n, const qv_complex* x, const int* incx) { return f16glft_(&qv::kFalse, n, x, incx); }
qv_complex blas_zsum_(const int* n, const qv_complex* x, const int* incx) { return f16glfn_(n, x, incx); }
void f16jnft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jnf>(f16jnfn_, blas_dmax_val_, call_vendor, n, x, incx, k, r);
}
void f16jnf_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jnft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_dmax_val_(const int* n, const double* x, const int* incx, int* k, double* r) { f16jnfn_(n, x, incx, k, r); }
void f16jpft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jpf>(f16jpfn_, blas_dmin_val_, call_vendor, n, x, incx, k, r);
}
void f16jpf_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jpft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_dmin_val_(const int* n, const double* x, const int* incx, int* k, double* r) { f16jpfn_(n, x, incx, k, r); }
void f16jqft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jqf>(f16jqfn_, blas_damax_val_, call_vendor, n, x, incx, k, r);
}
void f16jqf_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jqft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_damax_val_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jqfn_(n, x, incx, k, r);
}
void f16jrft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jrf>(f16jrfn_, blas_damin_val_, call_vendor, n, x, incx, k, r);
}
void f16jrf_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jrft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_damin_val_(const int* n, const double* x, const int* incx, int* k, double* r) {
    f16jrfn_(n, x, incx, k, r);
}
void f16jsft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jsf>(f16jsfn_, blas_zamax_val_, call_vendor, n, x, incx, k, r);
}
void f16jsf_(const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    f16jsft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_zamax_val_(const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    f16jsfn_(n, x, incx, k, r);
}
void f16jtft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    qv::trace_vendor<kF16jtf>(f16jtfn_, blas_zamin_val_, call_vendor, n, x, incx, k, r);
}
void f16jtf_(const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    f16jtft_(&qv::kFalse, n, x, incx, k, r);
}
void blas_zamin_val_(const int* n, const qv_complex* x, const int* incx, int* k, double* r) {
    f16jtfn_(n, x, incx, k, r);
}
}  // extern "C"
