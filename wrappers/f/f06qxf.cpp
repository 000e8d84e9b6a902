// Entries and trace layers of f06qxf, f06vxf, f06txf, f06tyf, f06qmf, f06tmf.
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

constexpr qv::Extent kMax1N = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 1); });

constexpr qv::Routine kF06qxf{
    .name = "F06QXF",
    .args = args(sorder(), in<char>("SIDE"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("M"), in<int>("N"),
                 in<int>("K1"), in<int>("K2"), in<double>("C", kK2m1), in<double>("S", kK2m1),
                 inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06vxf{
    .name = "F06VXF",
    .args = args(sorder(), in<char>("SIDE"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("M"), in<int>("N"),
                 in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1), in<double>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06txf{
    .name = "F06TXF",
    .args = args(sorder(), in<char>("SIDE"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("M"), in<int>("N"),
                 in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1), in<std::complex<double>>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06tyf{
    .name = "F06TYF",
    .args = args(sorder(), in<char>("SIDE"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("M"), in<int>("N"),
                 in<int>("K1"), in<int>("K2"), in<std::complex<double>>("C", kK2K1), in<double>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA")),
};
constexpr qv::Routine kF06qmf{
    .name = "F06QMF",
    .args = args(sorder(), in<char>("UPLO"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("N"), in<int>("K1"),
                 in<int>("K2"), in<double>("C", kK2K1), in<double>("S", kK2K1),
                 inout<double>("A", ext::max0("LDA"), kMax1N), in<int>("LDA")),
};
constexpr qv::Routine kF06tmf{
    .name = "F06TMF",
    .args = args(sorder(), in<char>("UPLO"), in<char>("PIVOT"), in<char>("DIRECT"), in<int>("N"), in<int>("K1"),
                 in<int>("K2"), in<double>("C", kK2K1), in<std::complex<double>>("S", kK2K1),
                 inout<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA")),
};

}  // namespace

extern "C" {

void f06qxft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const double* s, double* a,
              const int* lda, int side_len, int pivot_len, int direct_len) {
    qv::trace<kF06qxf>(f06qxfn_, sorder, side, pivot, direct, m, n, k1, k2, c, s, a, lda, side_len, pivot_len,
                       direct_len);
}
void f06qxf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const double* s, double* a, const int* lda, int, int, int) {
    f06qxft_(&qv::kSorderColumnMajor, side, pivot, direct, m, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

void f06vxft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const double* s, std::complex<double>* a,
              const int* lda, int side_len, int pivot_len, int direct_len) {
    qv::trace<kF06vxf>(f06vxfn_, sorder, side, pivot, direct, m, n, k1, k2, c, s, a, lda, side_len, pivot_len,
                       direct_len);
}
void f06vxf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const double* s, std::complex<double>* a, const int* lda, int, int,
             int) {
    f06vxft_(&qv::kSorderColumnMajor, side, pivot, direct, m, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

void f06txft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const std::complex<double>* s,
              std::complex<double>* a, const int* lda, int side_len, int pivot_len, int direct_len) {
    qv::trace<kF06txf>(f06txfn_, sorder, side, pivot, direct, m, n, k1, k2, c, s, a, lda, side_len, pivot_len,
                       direct_len);
}
void f06txf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const std::complex<double>* s, std::complex<double>* a, const int* lda,
             int, int, int) {
    f06txft_(&qv::kSorderColumnMajor, side, pivot, direct, m, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

void f06tyft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const std::complex<double>* c, const double* s,
              std::complex<double>* a, const int* lda, int side_len, int pivot_len, int direct_len) {
    qv::trace<kF06tyf>(f06tyfn_, sorder, side, pivot, direct, m, n, k1, k2, c, s, a, lda, side_len, pivot_len,
                       direct_len);
}
void f06tyf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const std::complex<double>* c, const double* s, std::complex<double>* a, const int* lda,
             int, int, int) {
    f06tyft_(&qv::kSorderColumnMajor, side, pivot, direct, m, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

void f06qmft_(const int* sorder, const char* uplo, const char* pivot, const char* direct, const int* n,
              const int* k1, const int* k2, const double* c, const double* s, double* a, const int* lda,
              int uplo_len, int pivot_len, int direct_len) {
    qv::trace<kF06qmf>(f06qmfn_, sorder, uplo, pivot, direct, n, k1, k2, c, s, a, lda, uplo_len, pivot_len,
                       direct_len);
}
void f06qmf_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
             const double* c, const double* s, double* a, const int* lda, int, int, int) {
    f06qmft_(&qv::kSorderColumnMajor, uplo, pivot, direct, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

void f06tmft_(const int* sorder, const char* uplo, const char* pivot, const char* direct, const int* n,
              const int* k1, const int* k2, const double* c, const std::complex<double>* s, std::complex<double>* a,
              const int* lda, int uplo_len, int pivot_len, int direct_len) {
    qv::trace<kF06tmf>(f06tmfn_, sorder, uplo, pivot, direct, n, k1, k2, c, s, a, lda, uplo_len, pivot_len,
                       direct_len);
}
void f06tmf_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
             const double* c, const std::complex<double>* s, std::complex<double>* a, const int* lda, int, int,
             int) {
    f06tmft_(&qv::kSorderColumnMajor, uplo, pivot, direct, n, k1, k2, c, s, a, lda, 1, 1, 1);
}

}  // extern "C"
