// Entries and trace layers of f06qxf, f06vxf, f06txf, f06tyf, f06qmf, f06tmf.
#include <algorithm>
#include <complex>

#include "f06_rotation_ranges.hpp"
#include "qorvex/f06_level2.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using namespace qv::rot_desc;
namespace ext = qv::ext;
using cplx = std::complex<double>;

constexpr qv::Extent kMax1N = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 1); });

// SORDER, SIDE, PIVOT, DIRECT, M, N, K1, K2, C, S, A, LDA: a sequence applied from SIDE.
template <class TA, class TC = double, class TS = TA>
constexpr auto side_sequence(const char* name, qv::Extent len = kK2K1) {
    return qv::Routine{.name = name,
                       .args = args(sorder(), letter("SIDE"), letter("PIVOT"), letter("DIRECT"), in<int>("M"),
                                    in<int>("N"), in<int>("K1"), in<int>("K2"), in<TC>("C", len), in<TS>("S", len),
                                    inout<TA>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"))};
}
// SORDER, UPLO, PIVOT, DIRECT, N, K1, K2, C, S, A, LDA: a sequence applied to both sides.
template <class T>
constexpr auto uplo_sequence(const char* name) {
    return qv::Routine{.name = name,
                       .args = args(sorder(), letter("UPLO"), letter("PIVOT"), letter("DIRECT"), in<int>("N"),
                                    in<int>("K1"), in<int>("K2"), in<double>("C", kK2K1), in<T>("S", kK2K1),
                                    inout<T>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"))};
}

constexpr auto kF06qxf = side_sequence<double>("F06QXF", kK2m1);
constexpr auto kF06vxf = side_sequence<cplx, double, double>("F06VXF");
constexpr auto kF06txf = side_sequence<cplx>("F06TXF");
constexpr auto kF06tyf = side_sequence<cplx, cplx, double>("F06TYF");
constexpr auto kF06qmf = uplo_sequence<double>("F06QMF");
constexpr auto kF06tmf = uplo_sequence<cplx>("F06TMF");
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
