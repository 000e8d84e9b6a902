// Eigenvectors of a symmetric tridiagonal matrix by inverse iteration, real
// and complex Z: entries and trace layers.
#include <complex>

#include "qorvex/f08_tri.h"
#include "qv/routine.hpp"
#include "qv/vendor_trid.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int len_e(const qv::ArgView& v) { return v.i("N") >= 2 ? v.i("N") - 1 : 1; }
inline int len_5n(const qv::ArgView& v) { return v.i("N") > 0 ? 5 * v.i("N") : 0; }

template <class T>
constexpr auto stein_args() {
    return args(call_vendor(), sorder(), in<int>("N"), in<double>("D", ext::max1("N")), in<double>("E", ext::fn(len_e)),
                in<int>("M"), in<double>("W", ext::max1("N")), in<int>("IBLOCK", ext::max1("N")),
                in<int>("ISPLIT", ext::max1("N")), out<T>("Z", ext::max0("LDZ"), ext::max1("M")), in<int>("LDZ"),
                out<double>("WORK", ext::fn(len_5n)), out<int>("IWORK", ext::max0("N")),
                out<int>("IFAILV", ext::max0("M")), out<int>("INFO"));
}
constexpr qv::Routine kF08jkf{.name = "F08JKF", .args = stein_args<double>()};
constexpr qv::Routine kF08jxf{.name = "F08JXF", .args = stein_args<std::complex<double>>()};
}  // namespace

extern "C" {
void f08jkft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* d, const double* e,
              const int* m, const double* w, const int* iblock, const int* isplit, double* z, const int* ldz,
              double* work, int* iwork, int* ifailv, int* info) {
    qv::trace_vendor<kF08jkf>(f08jkfn_, qv::vendor::dstein, call_vendor, sorder, n, d, e, m, w, iblock, isplit, z, ldz,
                              work, iwork, ifailv, info);
}
void f08jkf_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
             const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info) {
    f08jkft_(&qv::kFalse, &qv::kSorderColumnMajor, n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info);
}
void f08jxft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* d, const double* e,
              const int* m, const double* w, const int* iblock, const int* isplit, qv_complex* z, const int* ldz,
              double* work, int* iwork, int* ifailv, int* info) {
    qv::trace_vendor<kF08jxf>(f08jxfn_, qv::vendor::zstein, call_vendor, sorder, n, d, e, m, w, iblock, isplit, z, ldz,
                              work, iwork, ifailv, info);
}
void f08jxf_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
             const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info) {
    f08jxft_(&qv::kFalse, &qv::kSorderColumnMajor, n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info);
}
}  // extern "C"
