// Entries and trace layers of f06paf, f06saf, f06pbf, f06sbf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

// Elements of x and y that TRANS names: N and M for 'N', M and N otherwise;
// one element for a letter the engine will reject.
int vec_extent(const qv::ArgView& v, bool is_x) {
    const char t = v.c("TRANS");
    const bool n_form = t == 'N' || t == 'n';
    if (!n_form && t != 'T' && t != 't' && t != 'C' && t != 'c') return 1;
    const int len = (n_form == is_x) ? v.i("N") : v.i("M");
    const int inc = v.i(is_x ? "INCX" : "INCY");
    return len <= 0 ? 1 : 1 + (len - 1) * (inc < 0 ? -inc : inc);
}
constexpr qv::Extent kLenX = ext::fn(+[](const qv::ArgView& v) { return vec_extent(v, true); });
constexpr qv::Extent kLenY = ext::fn(+[](const qv::ArgView& v) { return vec_extent(v, false); });

constexpr qv::Routine kF06paf{
    .name = "F06PAF",
    .args = args(call_vendor(), sorder(), in<char>("TRANS"), in<int>("M"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), in<double>("X", kLenX),
                 in<int>("INCX"), in<double>("BETA"), inout<double>("Y", kLenY), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06saf{
    .name = "F06SAF",
    .args = args(call_vendor(), sorder(), in<char>("TRANS"), in<int>("M"), in<int>("N"),
                 in<std::complex<double>>("ALPHA"), in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")),
                 in<int>("LDA"), in<std::complex<double>>("X", kLenX), in<int>("INCX"),
                 in<std::complex<double>>("BETA"), inout<std::complex<double>>("Y", kLenY), in<int>("INCY"),
                 routine_name()),
};
constexpr qv::Routine kF06pbf{
    .name = "F06PBF",
    .args = args(call_vendor(), sorder(), in<char>("TRANS"), in<int>("M"), in<int>("N"), in<int>("KL"),
                 in<int>("KU"), in<double>("ALPHA"), in<double>("A", ext::max0("LDA"), ext::arg("N")),
                 in<int>("LDA"), in<double>("X", kLenX), in<int>("INCX"), in<double>("BETA"),
                 inout<double>("Y", kLenY), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06sbf{
    .name = "F06SBF",
    .args = args(call_vendor(), sorder(), in<char>("TRANS"), in<int>("M"), in<int>("N"), in<int>("KL"),
                 in<int>("KU"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 in<std::complex<double>>("X", kLenX), in<int>("INCX"), in<std::complex<double>>("BETA"),
                 inout<std::complex<double>>("Y", kLenY), in<int>("INCY"), routine_name()),
};

}  // namespace

extern "C" {

void f06paft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06paf>(f06pafn_, qv::vendor::dgemv, call_vendor, sorder, trans, m, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06paf_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int) {
    f06paft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, alpha, a, lda, x, incx, beta, y, incy,
             "F06PAF/DGEMV", 1, 12);
}

void f06saft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06saf>(f06safn_, qv::vendor::zgemv, call_vendor, sorder, trans, m, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06saf_(const char* trans, const int* m, const int* n, const std::complex<double>* alpha,
             const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
             const std::complex<double>* beta, std::complex<double>* y, const int* incy, int) {
    f06saft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, alpha, a, lda, x, incx, beta, y, incy,
             "F06SAF/ZGEMV", 1, 12);
}

void f06pbft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name,
              int trans_len, int routine_name_len) {
    qv::trace_vendor<kF06pbf>(f06pbfn_, qv::vendor::dgbmv, call_vendor, sorder, trans, m, n, kl, ku, alpha, a, lda,
                              x, incx, beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06pbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
             const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
             const int* incy, int) {
    f06pbft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, kl, ku, alpha, a, lda, x, incx, beta, y, incy,
             "F06PBF/DGBMV", 1, 12);
}

void f06sbft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const std::complex<double>* alpha, const std::complex<double>* a,
              const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06sbf>(f06sbfn_, qv::vendor::zgbmv, call_vendor, sorder, trans, m, n, kl, ku, alpha, a, lda,
                              x, incx, beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06sbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
             const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
             const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    f06sbft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, kl, ku, alpha, a, lda, x, incx, beta, y, incy,
             "F06SBF/ZGBMV", 1, 12);
}

}  // extern "C"
