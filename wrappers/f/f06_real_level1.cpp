// Entries and trace layers of the dense real level-1 kernels. Each trace
// layer takes CALL_VENDOR first and then calls either the library's engine
// or the vendor routine of the same operation.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"
#include "qv/vendor.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06aaf = rotation_of_pair<true, double>("F06AAF");
constexpr qv::Routine kF06abf{
    .name = "F06ABF",
    .args = args(call_vendor(), inout<double>("D1"), inout<double>("D2"), inout<double>("X1"), in<double>("X2"),
                 out<double>("PARAM", ext::val(5))),
};
constexpr auto kF06eaf = x_y<true, double>("F06EAF", Dir::In, Dir::In, Kind::Real);
constexpr auto kF06ecf = alpha_x_y<true, double>("F06ECF", Dir::InOut);
constexpr auto kF06edf = scalar_x<true, double>("F06EDF", "ALPHA", Dir::InOut);
constexpr auto kF06eff = x_y<true, double>("F06EFF", Dir::In, Dir::Out);
constexpr auto kF06egf = x_y<true, double>("F06EGF", Dir::InOut, Dir::InOut);
constexpr auto kF06ejf = x_only<true, double>("F06EJF", Dir::In, Kind::Real);
constexpr auto kF06ekf = x_only<true, double>("F06EKF", Dir::In, Kind::Real);
constexpr auto kF06epf = plane_rotation<true, double>("F06EPF");
constexpr qv::Routine kF06eqf{
    .name = "F06EQF",
    .args = args(call_vendor(), in<int>("N"), inout<double>("X", kVecX), in<int>("INCX"), inout<double>("Y", kVecY),
                 in<int>("INCY"), in<double>("PARAM", ext::val(5))),
};
}  // namespace

extern "C" {

void f06aaft_(const int* cv, double* a, double* b, double* c, double* s) {
    qv::trace_vendor<kF06aaf>(f06aafn_, qv::vendor::drotg, cv, a, b, c, s);
}
void f06aaf_(double* a, double* b, double* c, double* s) { f06aaft_(&qv::kFalse, a, b, c, s); }

void f06abft_(const int* cv, double* d1, double* d2, double* x1, const double* x2, double* param) {
    qv::trace_vendor<kF06abf>(f06abfn_, qv::vendor::drotmg, cv, d1, d2, x1, x2, param);
}
void f06abf_(double* d1, double* d2, double* x1, const double* x2, double* param) {
    f06abft_(&qv::kFalse, d1, d2, x1, x2, param);
}

double f06eaft_(const int* cv, const int* n, const double* x, const int* incx, const double* y, const int* incy) {
    return qv::trace_vendor<kF06eaf>(f06eafn_, qv::vendor::ddot, cv, n, x, incx, y, incy);
}
double f06eaf_(const int* n, const double* x, const int* incx, const double* y, const int* incy) {
    return f06eaft_(&qv::kFalse, n, x, incx, y, incy);
}

void f06ecft_(const int* cv, const int* n, const double* alpha, const double* x, const int* incx, double* y,
              const int* incy) {
    qv::trace_vendor<kF06ecf>(f06ecfn_, qv::vendor::daxpy, cv, n, alpha, x, incx, y, incy);
}
void f06ecf_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy) {
    f06ecft_(&qv::kFalse, n, alpha, x, incx, y, incy);
}

void f06edft_(const int* cv, const int* n, const double* alpha, double* x, const int* incx) {
    qv::trace_vendor<kF06edf>(f06edfn_, qv::vendor::dscal, cv, n, alpha, x, incx);
}
void f06edf_(const int* n, const double* alpha, double* x, const int* incx) {
    f06edft_(&qv::kFalse, n, alpha, x, incx);
}

void f06efft_(const int* cv, const int* n, const double* x, const int* incx, double* y, const int* incy) {
    qv::trace_vendor<kF06eff>(f06effn_, qv::vendor::dcopy, cv, n, x, incx, y, incy);
}
void f06eff_(const int* n, const double* x, const int* incx, double* y, const int* incy) {
    f06efft_(&qv::kFalse, n, x, incx, y, incy);
}

void f06egft_(const int* cv, const int* n, double* x, const int* incx, double* y, const int* incy) {
    qv::trace_vendor<kF06egf>(f06egfn_, qv::vendor::dswap, cv, n, x, incx, y, incy);
}
void f06egf_(const int* n, double* x, const int* incx, double* y, const int* incy) {
    f06egft_(&qv::kFalse, n, x, incx, y, incy);
}

double f06ejft_(const int* cv, const int* n, const double* x, const int* incx) {
    return qv::trace_vendor<kF06ejf>(f06ejfn_, qv::vendor::dnrm2, cv, n, x, incx);
}
double f06ejf_(const int* n, const double* x, const int* incx) { return f06ejft_(&qv::kFalse, n, x, incx); }

double f06ekft_(const int* cv, const int* n, const double* x, const int* incx) {
    return qv::trace_vendor<kF06ekf>(f06ekfn_, qv::vendor::dasum, cv, n, x, incx);
}
double f06ekf_(const int* n, const double* x, const int* incx) { return f06ekft_(&qv::kFalse, n, x, incx); }

void f06epft_(const int* cv, const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s) {
    qv::trace_vendor<kF06epf>(f06epfn_, qv::vendor::drot, cv, n, x, incx, y, incy, c, s);
}
void f06epf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
             const double* s) {
    f06epft_(&qv::kFalse, n, x, incx, y, incy, c, s);
}

void f06eqft_(const int* cv, const int* n, double* x, const int* incx, double* y, const int* incy,
              const double* param) {
    qv::trace_vendor<kF06eqf>(f06eqfn_, qv::vendor::drotm, cv, n, x, incx, y, incy, param);
}
void f06eqf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* param) {
    f06eqft_(&qv::kFalse, n, x, incx, y, incy, param);
}

}  // extern "C"
