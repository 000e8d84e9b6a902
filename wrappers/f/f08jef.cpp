// Eigenvalues and eigenvectors of a symmetric tridiagonal matrix by the
// implicit QL/QR, real and complex Z: entries and trace layers.
#include <complex>

#include "qorvex/f08_tri.h"
#include "qv/routine.hpp"
#include "qv/vendor_trid.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline bool vectors(const qv::ArgView& v) {
    const char c = v.c("COMPZ");
    return c == 'I' || c == 'i' || c == 'V' || c == 'v';
}
inline int len_d(const qv::ArgView& v) { return v.i("N") > 1 ? v.i("N") : 1; }
inline int len_e(const qv::ArgView& v) { return v.i("N") > 2 ? v.i("N") - 1 : 1; }
inline int cols_z(const qv::ArgView& v) { return vectors(v) ? len_d(v) : 1; }
inline int len_work(const qv::ArgView& v) {
    const int w = 2 * v.i("N") - 2;
    return vectors(v) && w > 1 ? w : 1;
}

template <class T>
constexpr auto steqr_args() {
    return args(call_vendor(), sorder(), letter("COMPZ"), in<int>("N"), inout<double>("D", ext::max1("N")),
                inout<double>("E", ext::fn(len_e)), inout<T>("Z", ext::max0("LDZ"), ext::fn(cols_z)), in<int>("LDZ"),
                out<double>("WORK", ext::fn(len_work)), out<int>("INFO"));
}
constexpr qv::Routine kF08jef{.name = "F08JEF", .args = steqr_args<double>()};
constexpr qv::Routine kF08jsf{.name = "F08JSF", .args = steqr_args<std::complex<double>>()};
}  // namespace

extern "C" {
void f08jeft_(const qv_logical* call_vendor, const int* sorder, const char* compz, const int* n, double* d, double* e,
              double* z, const int* ldz, double* work, int* info, int compz_len) {
    qv::trace_vendor<kF08jef>(f08jefn_, qv::vendor::dsteqr, call_vendor, sorder, compz, n, d, e, z, ldz, work, info,
                              compz_len);
}
void f08jef_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
             int* info, int) {
    f08jeft_(&qv::kFalse, &qv::kSorderColumnMajor, compz, n, d, e, z, ldz, work, info, 1);
}
void f08jsft_(const qv_logical* call_vendor, const int* sorder, const char* compz, const int* n, double* d, double* e,
              qv_complex* z, const int* ldz, double* work, int* info, int compz_len) {
    qv::trace_vendor<kF08jsf>(f08jsfn_, qv::vendor::zsteqr, call_vendor, sorder, compz, n, d, e, z, ldz, work, info,
                              compz_len);
}
void f08jsf_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz, double* work,
             int* info, int) {
    f08jsft_(&qv::kFalse, &qv::kSorderColumnMajor, compz, n, d, e, z, ldz, work, info, 1);
}
}  // extern "C"
