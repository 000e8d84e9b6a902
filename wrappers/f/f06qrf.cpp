// Entries and trace layers of f06qrf, f06qsf, f06qtf, f06qvf, f06qwf, f06trf, f06tsf, f06ttf, f06tvf, f06twf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Extent kK2m1 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("K2") - 1, 0); });

// K2-K1 elements; with K1 < 1 that would pass the K2-1 elements the caller
// supplies, so those are shown instead.
constexpr qv::Extent kK2K1 = ext::fn(+[](const qv::ArgView& v) {
    const int k1 = v.i("K1"), k2 = v.i("K2");
    return k1 < 1 ? std::max(k2 - 1, 0) : k2 - k1;
});

constexpr qv::Extent kMax0K2 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("K2"), 0); });

constexpr qv::Routine kF06qrf{
    .name = "F06QRF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), out<double>("C", kK2m1),
                 inout<double>("S", kK2m1), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06qsf{
    .name = "F06QSF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), out<double>("C", kK2m1),
                 inout<double>("S", kK2K1), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06qtf{
    .name = "F06QTF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), inout<double>("C", kK2K1),
                 inout<double>("S", kK2K1), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06qvf{
    .name = "F06QVF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1),
                 inout<double>("S", kK2K1), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06qwf{
    .name = "F06QWF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1),
                 inout<double>("S", kK2K1), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06trf{
    .name = "F06TRF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"),
                 out<std::complex<double>>("C", kMax0K2), inout<double>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06tsf{
    .name = "F06TSF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), out<double>("C", kK2m1),
                 inout<std::complex<double>>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06ttf{
    .name = "F06TTF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), inout<double>("C", kK2K1),
                 inout<std::complex<double>>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06tvf{
    .name = "F06TVF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"),
                 in<std::complex<double>>("C", kK2K1), inout<double>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06twf{
    .name = "F06TWF",
    .args = args(sorder(), in<char>("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1),
                 inout<std::complex<double>>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};

}  // namespace

extern "C" {

void f06qrft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len) {
    qv::trace<kF06qrf>(f06qrfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06qrf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int) {
    f06qrft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06qsft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len) {
    qv::trace<kF06qsf>(f06qsfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06qsf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int) {
    f06qsft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06qtft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len) {
    qv::trace<kF06qtf>(f06qtfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06qtf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int) {
    f06qtft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06qvft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              double* s, double* a, const int* lda, int side_len) {
    qv::trace<kF06qvf>(f06qvfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06qvf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
             const int* lda, int) {
    f06qvft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06qwft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              double* s, double* a, const int* lda, int side_len) {
    qv::trace<kF06qwf>(f06qwfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06qwf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
             const int* lda, int) {
    f06qwft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06trft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2,
              std::complex<double>* c, double* s, std::complex<double>* a, const int* lda, int side_len) {
    qv::trace<kF06trf>(f06trfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06trf_(const char* side, const int* n, const int* k1, const int* k2, std::complex<double>* c, double* s,
             std::complex<double>* a, const int* lda, int) {
    f06trft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06tsft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c,
              std::complex<double>* s, std::complex<double>* a, const int* lda, int side_len) {
    qv::trace<kF06tsf>(f06tsfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06tsf_(const char* side, const int* n, const int* k1, const int* k2, double* c, std::complex<double>* s,
             std::complex<double>* a, const int* lda, int) {
    f06tsft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06ttft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c,
              std::complex<double>* s, std::complex<double>* a, const int* lda, int side_len) {
    qv::trace<kF06ttf>(f06ttfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06ttf_(const char* side, const int* n, const int* k1, const int* k2, double* c, std::complex<double>* s,
             std::complex<double>* a, const int* lda, int) {
    f06ttft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06tvft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2,
              const std::complex<double>* c, double* s, std::complex<double>* a, const int* lda, int side_len) {
    qv::trace<kF06tvf>(f06tvfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06tvf_(const char* side, const int* n, const int* k1, const int* k2, const std::complex<double>* c, double* s,
             std::complex<double>* a, const int* lda, int) {
    f06tvft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

void f06twft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              std::complex<double>* s, std::complex<double>* a, const int* lda, int side_len) {
    qv::trace<kF06twf>(f06twfn_, sorder, side, n, k1, k2, c, s, a, lda, side_len);
}
void f06twf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, std::complex<double>* s,
             std::complex<double>* a, const int* lda, int) {
    f06twft_(&qv::kSorderColumnMajor, side, n, k1, k2, c, s, a, lda, 1);
}

}  // extern "C"
