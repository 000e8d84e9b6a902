// Band matrix norms: entries and trace layers. CALL_VENDOR is logged and
// otherwise ignored; SORDER = 2 takes the row-major band layout.
#include <algorithm>

#include "qorvex/f06_complex.h"
#include "qv/f16_band.hpp"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;
namespace ext = qv::ext;

// AB has as many columns as its layout has: N in band storage, M row-major.
constexpr auto kAbRows = ext::max0("LDAB");
constexpr auto kAbCols =
    ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("SORDER") == 2 ? v.i("M") : v.i("N"), 1); });

template <class T>
constexpr auto band_args() {
    return args(call_vendor(), sorder(), in<int>("INORM"), in<int>("M"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                in<T>("AB", kAbRows, kAbCols), in<int>("LDAB"), out<int>("IFLAG"));
}
constexpr qv::Routine kF16rbf{.name = "F16RBF", .args = band_args<double>(), .value = qv::Kind::Real};
constexpr qv::Routine kF16ubf{.name = "F16UBF", .args = band_args<cplx>(), .value = qv::Kind::Real};

// The trace layer: the engine for the layout SORDER names, whatever CALL_VENDOR says.
template <const auto& R, class T>
double traced_norm(const qv_logical* call_vendor, const int* sorder, const int* inorm, const int* m, const int* n,
                   const int* kl, const int* ku, const T* ab, const int* ldab, int* iflag) {
    const auto run = [s = *sorder](auto... a) { return qv::f16::band_norm_layout(s, a...); };
    return qv::trace_vendor<R>(run, run, call_vendor, sorder, inorm, m, n, kl, ku, ab, ldab, iflag);
}
// The entry: column-major band storage and no vendor path; IFLAG then goes to the finish.
template <const auto& R, class Trace, class T>
double norm_entry(Trace trace, const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                  const T* ab, const int* ldab) {
    int iflag = 0;
    const double v = trace(&qv::kFalse, &qv::kSorderColumnMajor, inorm, m, n, kl, ku, ab, ldab, &iflag);
    return qv::f16::band_norm_finish(R.name, iflag, v);
}
}  // namespace

extern "C" {
double f16rbft_(const qv_logical* call_vendor, const int* sorder, const int* inorm, const int* m, const int* n,
                const int* kl, const int* ku, const double* ab, const int* ldab, int* iflag) {
    return traced_norm<kF16rbf>(call_vendor, sorder, inorm, m, n, kl, ku, ab, ldab, iflag);
}
double f16rbf_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const double* ab,
               const int* ldab) {
    return norm_entry<kF16rbf>(f16rbft_, inorm, m, n, kl, ku, ab, ldab);
}
double f16ubft_(const qv_logical* call_vendor, const int* sorder, const int* inorm, const int* m, const int* n,
                const int* kl, const int* ku, const qv_complex* ab, const int* ldab, int* iflag) {
    return traced_norm<kF16ubf>(call_vendor, sorder, inorm, m, n, kl, ku, ab, ldab, iflag);
}
double f16ubf_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab,
               const int* ldab) {
    return norm_entry<kF16ubf>(f16ubft_, inorm, m, n, kl, ku, ab, ldab);
}
}  // extern "C"
