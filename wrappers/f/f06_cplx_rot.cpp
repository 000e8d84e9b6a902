// Complex plane rotations on vectors and complex elementary reflectors: entries and trace
// layers. Only f06hmf has CALL_VENDOR.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_complex.h"
#include "qv/routine.hpp"
#include "qv/vendor_cplx.hpp"

namespace {
using namespace qv::vec_desc;
using cplx = std::complex<double>;
constexpr auto kF06hmf = plane_rotation<true, cplx, double, cplx>("F06HMF", "CX", "CY");
constexpr auto kF06hpf = plane_rotation<false, cplx, cplx>("F06HPF");
constexpr auto kF06kpf = plane_rotation<false, cplx>("F06KPF");
constexpr auto kF06hrf = reflector<cplx>("F06HRF", "THETA");
constexpr auto kF06htf = apply_reflector<cplx>("F06HTF", "THETA");
constexpr auto kF06hqf = rotation_sequence<cplx>("F06HQF");
}  // namespace

extern "C" {
void f06hmft_(const qv_logical* call_vendor, const int* n, qv_complex* cx, const int* incx, qv_complex* cy,
              const int* incy, const double* c, const qv_complex* s) {
    qv::trace_vendor<kF06hmf>(f06hmfn_, qv::vendor::zrot, call_vendor, n, cx, incx, cy, incy, c, s);
}
void f06hmf_(const int* n, qv_complex* cx, const int* incx, qv_complex* cy, const int* incy, const double* c,
             const qv_complex* s) {
    f06hmft_(&qv::kFalse, n, cx, incx, cy, incy, c, s);
}
void f06hpft_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const qv_complex* c,
              const qv_complex* s) {
    qv::trace<kF06hpf>(f06hpfn_, n, x, incx, y, incy, c, s);
}
void f06hpf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const qv_complex* c,
             const qv_complex* s) {
    f06hpft_(n, x, incx, y, incy, c, s);
}
void f06kpft_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
              const double* s) {
    qv::trace<kF06kpf>(f06kpfn_, n, x, incx, y, incy, c, s);
}
void f06kpf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
             const double* s) {
    f06kpft_(n, x, incx, y, incy, c, s);
}
void f06hrft_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, const double* tol, qv_complex* theta) {
    qv::trace<kF06hrf>(f06hrfn_, n, alpha, x, incx, tol, theta);
}
void f06hrf_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, const double* tol, qv_complex* theta) {
    f06hrft_(n, alpha, x, incx, tol, theta);
}
void f06htft_(const int* n, qv_complex* delta, qv_complex* y, const int* incy, const qv_complex* theta,
              const qv_complex* z, const int* incz) {
    qv::trace<kF06htf>(f06htfn_, n, delta, y, incy, theta, z, incz);
}
void f06htf_(const int* n, qv_complex* delta, qv_complex* y, const int* incy, const qv_complex* theta,
             const qv_complex* z, const int* incz) {
    f06htft_(n, delta, y, incy, theta, z, incz);
}
void f06hqft_(const char* pivot, const char* direct, const int* n, qv_complex* alpha, qv_complex* x, const int* incx,
              double* c, qv_complex* s, int pivot_len, int direct_len) {
    qv::trace<kF06hqf>(f06hqfn_, pivot, direct, n, alpha, x, incx, c, s, pivot_len, direct_len);
}
// Only the first character of PIVOT and DIRECT counts: the entry passes length 1 for both.
void f06hqf_(const char* pivot, const char* direct, const int* n, qv_complex* alpha, qv_complex* x, const int* incx,
             double* c, qv_complex* s, int, int) {
    f06hqft_(pivot, direct, n, alpha, x, incx, c, s, 1, 1);
}
}  // extern "C"
