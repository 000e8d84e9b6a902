// Matrix copy and set, real and complex: entries and trace layers.
#include "qorvex/f06_matrix.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;
namespace ext = qv::ext;

template <class T>
constexpr auto copy_args() {
    return args(sorder(), letter("MATRIX"), in<int>("M"), in<int>("N"),
                in<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                out<T>("B", ext::max0("LDB"), ext::arg("N")), in<int>("LDB"));
}
template <class T>
constexpr auto set_args() {
    return args(sorder(), letter("MATRIX"), in<int>("M"), in<int>("N"), in<T>("CON"), in<T>("DIAG"),
                out<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"));
}
constexpr qv::Routine kF06qff{.name = "F06QFF", .args = copy_args<double>()};
constexpr qv::Routine kF06qhf{.name = "F06QHF", .args = set_args<double>()};
constexpr qv::Routine kF06tff{.name = "F06TFF", .args = copy_args<cplx>()};
constexpr qv::Routine kF06thf{.name = "F06THF", .args = set_args<cplx>()};
}  // namespace

extern "C" {
void f06qfft_(const int* sorder, const char* matrix, const int* m, const int* n, const double* a, const int* lda,
              double* b, const int* ldb, int matrix_len) {
    qv::trace<kF06qff>(f06qffn_, sorder, matrix, m, n, a, lda, b, ldb, matrix_len);
}
void f06qff_(const char* matrix, const int* m, const int* n, const double* a, const int* lda, double* b,
             const int* ldb, int matrix_len) {
    f06qfft_(&qv::kSorderColumnMajor, matrix, m, n, a, lda, b, ldb, 1);
}
void f06qhft_(const int* sorder, const char* matrix, const int* m, const int* n, const double* con,
              const double* diag, double* a, const int* lda, int matrix_len) {
    qv::trace<kF06qhf>(f06qhfn_, sorder, matrix, m, n, con, diag, a, lda, matrix_len);
}
void f06qhf_(const char* matrix, const int* m, const int* n, const double* con, const double* diag, double* a,
             const int* lda, int matrix_len) {
    f06qhft_(&qv::kSorderColumnMajor, matrix, m, n, con, diag, a, lda, 1);
}
void f06tfft_(const int* sorder, const char* matrix, const int* m, const int* n, const qv_complex* a,
              const int* lda, qv_complex* b, const int* ldb, int matrix_len) {
    qv::trace<kF06tff>(f06tffn_, sorder, matrix, m, n, a, lda, b, ldb, matrix_len);
}
void f06tff_(const char* matrix, const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b,
             const int* ldb, int matrix_len) {
    f06tfft_(&qv::kSorderColumnMajor, matrix, m, n, a, lda, b, ldb, 1);
}
void f06thft_(const int* sorder, const char* matrix, const int* m, const int* n, const qv_complex* con,
              const qv_complex* diag, qv_complex* a, const int* lda, int matrix_len) {
    qv::trace<kF06thf>(f06thfn_, sorder, matrix, m, n, con, diag, a, lda, matrix_len);
}
void f06thf_(const char* matrix, const int* m, const int* n, const qv_complex* con, const qv_complex* diag,
             qv_complex* a, const int* lda, int matrix_len) {
    f06thft_(&qv::kSorderColumnMajor, matrix, m, n, con, diag, a, lda, 1);
}
}  // extern "C"
