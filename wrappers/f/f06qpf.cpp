// Entries and trace layers of f06qpf, f06tpf, f06qqf, f06tqf.
#include <algorithm>
#include <complex>

#include "qorvex/f06_level2.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using cplx = std::complex<double>;

constexpr qv::Extent kNm1 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N") - 1, 0); });

constexpr qv::Extent kMax0N = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 0); });

// SORDER, N, ALPHA, X, INCX, Y, INCY, A, LDA, C, S: a rank-one update kept triangular by rotations.
template <class T>
constexpr auto rank1_update(const char* name, qv::Extent s_len) {
    return qv::Routine{.name = name,
                       .args = args(sorder(), in<int>("N"), in<T>("ALPHA"), inout<T>("X", ext::veclen_pos("N", "INCX")),
                                    in<int>("INCX"), in<T>("Y", ext::veclen_pos("N", "INCY")), in<int>("INCY"),
                                    inout<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                                    out<double>("C", kNm1), out<T>("S", s_len))};
}
// SORDER, N, ALPHA, X, INCX, A, LDA, C, S: a row added to a triangle.
template <class T>
constexpr auto row_update(const char* name) {
    return qv::Routine{.name = name,
                       .args = args(sorder(), in<int>("N"), in<T>("ALPHA"), inout<T>("X", ext::veclen_pos("N", "INCX")),
                                    in<int>("INCX"), inout<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                                    out<double>("C", kMax0N), out<T>("S", kMax0N))};
}

constexpr auto kF06qpf = rank1_update<double>("F06QPF", kNm1);
constexpr auto kF06tpf = rank1_update<cplx>("F06TPF", kMax0N);
constexpr auto kF06qqf = row_update<double>("F06QQF");
constexpr auto kF06tqf = row_update<cplx>("F06TQF");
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
