// Entries and trace layers of f06qrf, f06qsf, f06qtf, f06qvf, f06qwf, f06trf, f06tsf, f06ttf, f06tvf, f06twf.
#include <algorithm>
#include <complex>

#include "f06_rotation_ranges.hpp"
#include "qorvex/f06_level2.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using namespace qv::rot_desc;
using qv::Dir;
namespace ext = qv::ext;
using cplx = std::complex<double>;

constexpr qv::Extent kMax0K2 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("K2"), 0); });

// SORDER, SIDE, N, K1, K2, C, S, A, LDA: rotations K1 to K2 applied to A from SIDE.
template <class TA, class TC = double, class TS = TA>
constexpr auto side_rotations(const char* name, Dir dc, qv::Extent c_len, qv::Extent s_len = kK2K1) {
    return qv::Routine{.name = name,
                       .args = args(sorder(), letter("SIDE"), in<int>("N"), in<int>("K1"), in<int>("K2"),
                                    make<TC>("C", dc, c_len), inout<TS>("S", s_len),
                                    inout<TA>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"))};
}

constexpr auto kF06qrf = side_rotations<double>("F06QRF", Dir::Out, kK2m1, kK2m1);
constexpr auto kF06qsf = side_rotations<double>("F06QSF", Dir::Out, kK2m1);
constexpr auto kF06qtf = side_rotations<double>("F06QTF", Dir::InOut, kK2K1);
constexpr auto kF06qvf = side_rotations<double>("F06QVF", Dir::In, kK2K1);
constexpr auto kF06qwf = side_rotations<double>("F06QWF", Dir::In, kK2K1);
constexpr auto kF06trf = side_rotations<cplx, cplx, double>("F06TRF", Dir::Out, kMax0K2);
constexpr auto kF06tsf = side_rotations<cplx>("F06TSF", Dir::Out, kK2m1);
constexpr auto kF06ttf = side_rotations<cplx>("F06TTF", Dir::InOut, kK2K1);
constexpr auto kF06tvf = side_rotations<cplx, cplx, double>("F06TVF", Dir::In, kK2K1);
constexpr auto kF06twf = side_rotations<cplx>("F06TWF", Dir::In, kK2K1);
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
