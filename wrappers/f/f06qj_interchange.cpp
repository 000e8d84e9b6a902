// Row and column interchanges from a pivot vector, real and complex, integer
// and real pivots: entries and trace layers.
#include <algorithm>
#include <cmath>

#include "qorvex/f06_matrix.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;
namespace ext = qv::ext;

constexpr int kPermArg = 4;    // PERM's place in the trace layer's list

int pivot(int p) { return p; }
int pivot(double p) { return p > -2147483648.0 && p < 2147483648.0 ? static_cast<int>(p) : 0; }

// Columns of the logged B: K for row interchanges, the largest pivot for
// column interchanges (PERM(1) is read even when N < 1), else 1.
template <class P>
int logged_cols(const qv::ArgView& v) {
    const char s = v.c("SIDE");
    if (s == 'L' || s == 'l') return std::max(v.i("K"), 1);
    if (s != 'R' && s != 'r') return 1;
    const P* perm = static_cast<const P*>(v.ptr(kPermArg));
    int c = 1;
    for (int i = 0, n = std::max(v.i("N"), 1); i < n; ++i) c = std::max(c, pivot(perm[i]));
    return c;
}

template <class T, class P>
constexpr auto interchange_args() {
    return args(sorder(), letter("SIDE"), letter("TRANS"), in<int>("N"),
                in<P>("PERM", ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 1); })), in<int>("K"),
                inout<T>("B", ext::max0("LDB"), ext::fn(logged_cols<P>)), in<int>("LDB"));
}
constexpr qv::Routine kF06qjf{.name = "F06QJF", .args = interchange_args<double, int>()};
constexpr qv::Routine kF06qkf{.name = "F06QKF", .args = interchange_args<double, double>()};
constexpr qv::Routine kF06vjf{.name = "F06VJF", .args = interchange_args<cplx, int>()};
constexpr qv::Routine kF06vkf{.name = "F06VKF", .args = interchange_args<cplx, double>()};
static_assert(kF06qjf.args[kPermArg].name[0] == 'P');
}  // namespace

extern "C" {
void f06qjft_(const int* sorder, const char* side, const char* trans, const int* n, const int* perm, const int* k,
              double* b, const int* ldb, int side_len, int trans_len) {
    qv::trace<kF06qjf>(f06qjfn_, sorder, side, trans, n, perm, k, b, ldb, side_len, trans_len);
}
void f06qjf_(const char* side, const char* trans, const int* n, const int* perm, const int* k, double* b,
             const int* ldb, int side_len, int trans_len) {
    f06qjft_(&qv::kSorderColumnMajor, side, trans, n, perm, k, b, ldb, 1, 1);
}
void f06qkft_(const int* sorder, const char* side, const char* trans, const int* n, const double* perm, const int* k,
              double* b, const int* ldb, int side_len, int trans_len) {
    qv::trace<kF06qkf>(f06qkfn_, sorder, side, trans, n, perm, k, b, ldb, side_len, trans_len);
}
void f06qkf_(const char* side, const char* trans, const int* n, const double* perm, const int* k, double* b,
             const int* ldb, int side_len, int trans_len) {
    f06qkft_(&qv::kSorderColumnMajor, side, trans, n, perm, k, b, ldb, 1, 1);
}
void f06vjft_(const int* sorder, const char* side, const char* trans, const int* n, const int* perm, const int* k,
              qv_complex* b, const int* ldb, int side_len, int trans_len) {
    qv::trace<kF06vjf>(f06vjfn_, sorder, side, trans, n, perm, k, b, ldb, side_len, trans_len);
}
void f06vjf_(const char* side, const char* trans, const int* n, const int* perm, const int* k, qv_complex* b,
             const int* ldb, int side_len, int trans_len) {
    f06vjft_(&qv::kSorderColumnMajor, side, trans, n, perm, k, b, ldb, 1, 1);
}
void f06vkft_(const int* sorder, const char* side, const char* trans, const int* n, const double* perm,
              const int* k, qv_complex* b, const int* ldb, int side_len, int trans_len) {
    qv::trace<kF06vkf>(f06vkfn_, sorder, side, trans, n, perm, k, b, ldb, side_len, trans_len);
}
void f06vkf_(const char* side, const char* trans, const int* n, const double* perm, const int* k, qv_complex* b,
             const int* ldb, int side_len, int trans_len) {
    f06vkft_(&qv::kSorderColumnMajor, side, trans, n, perm, k, b, ldb, 1, 1);
}
}  // extern "C"
