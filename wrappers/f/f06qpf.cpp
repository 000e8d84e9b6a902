// Entries and trace layers of f06qpf, f06tpf, f06qqf, f06tqf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Extent kNm1 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N") - 1, 0); });

constexpr qv::Extent kMax0N = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 0); });

constexpr qv::Routine kF06qpf{
    .name = "F06QPF",
    .args = args(sorder(), in<int>("N"), in<double>("ALPHA"), inout<double>("X", ext::veclen_pos("N", "INCX")),
                 in<int>("INCX"), in<double>("Y", ext::veclen_pos("N", "INCY")), in<int>("INCY"),
                 inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), out<double>("C", kNm1),
                 out<double>("S", kNm1)),
};
constexpr qv::Routine kF06tpf{
    .name = "F06TPF",
    .args = args(sorder(), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 inout<std::complex<double>>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("Y", ext::veclen_pos("N", "INCY")), in<int>("INCY"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 out<double>("C", kNm1), out<std::complex<double>>("S", kMax0N)),
};
constexpr qv::Routine kF06qqf{
    .name = "F06QQF",
    .args = args(sorder(), in<int>("N"), in<double>("ALPHA"), inout<double>("X", ext::veclen_pos("N", "INCX")),
                 in<int>("INCX"), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 out<double>("C", kMax0N), out<double>("S", kMax0N)),
};
constexpr qv::Routine kF06tqf{
    .name = "F06TQF",
    .args = args(sorder(), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 inout<std::complex<double>>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 out<double>("C", kMax0N), out<std::complex<double>>("S", kMax0N)),
};

}  // namespace

extern "C" {

void f06qpft_(const int* sorder, const int* n, const double* alpha, double* x, const int* incx, const double* y,
              const int* incy, double* a, const int* lda, double* c, double* s) {
    qv::trace<kF06qpf>(f06qpfn_, sorder, n, alpha, x, incx, y, incy, a, lda, c, s);
}
void f06qpf_(const int* n, const double* alpha, double* x, const int* incx, const double* y, const int* incy,
             double* a, const int* lda, double* c, double* s) {
    f06qpft_(&qv::kSorderColumnMajor, n, alpha, x, incx, y, incy, a, lda, c, s);
}

void f06tpft_(const int* sorder, const int* n, const std::complex<double>* alpha, std::complex<double>* x,
              const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
              const int* lda, double* c, std::complex<double>* s) {
    qv::trace<kF06tpf>(f06tpfn_, sorder, n, alpha, x, incx, y, incy, a, lda, c, s);
}
void f06tpf_(const int* n, const std::complex<double>* alpha, std::complex<double>* x, const int* incx,
             const std::complex<double>* y, const int* incy, std::complex<double>* a, const int* lda, double* c,
             std::complex<double>* s) {
    f06tpft_(&qv::kSorderColumnMajor, n, alpha, x, incx, y, incy, a, lda, c, s);
}

void f06qqft_(const int* sorder, const int* n, const double* alpha, double* x, const int* incx, double* a,
              const int* lda, double* c, double* s) {
    qv::trace<kF06qqf>(f06qqfn_, sorder, n, alpha, x, incx, a, lda, c, s);
}
void f06qqf_(const int* n, const double* alpha, double* x, const int* incx, double* a, const int* lda, double* c,
             double* s) {
    f06qqft_(&qv::kSorderColumnMajor, n, alpha, x, incx, a, lda, c, s);
}

void f06tqft_(const int* sorder, const int* n, const std::complex<double>* alpha, std::complex<double>* x,
              const int* incx, std::complex<double>* a, const int* lda, double* c, std::complex<double>* s) {
    qv::trace<kF06tqf>(f06tqfn_, sorder, n, alpha, x, incx, a, lda, c, s);
}
void f06tqf_(const int* n, const std::complex<double>* alpha, std::complex<double>* x, const int* incx,
             std::complex<double>* a, const int* lda, double* c, std::complex<double>* s) {
    f06tqft_(&qv::kSorderColumnMajor, n, alpha, x, incx, a, lda, c, s);
}

}  // extern "C"
