// All eigenvalues of a symmetric tridiagonal matrix by the root-free QL/QR:
// entry and trace layer. The entry passes CALL_VENDOR alone (no SORDER).
#include "qorvex/f08_tri.h"
#include "qv/routine.hpp"
#include "qv/vendor_trid.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int len_e(const qv::ArgView& v) { return v.i("N") >= 2 ? v.i("N") - 1 : 1; }

constexpr qv::Routine kF08jff{
    .name = "F08JFF",
    .args = args(call_vendor(), in<int>("N"), inout<double>("D", ext::max1("N")), inout<double>("E", ext::fn(len_e)),
                 out<int>("INFO")),
};
}  // namespace

extern "C" {
void f08jfft_(const qv_logical* call_vendor, const int* n, double* d, double* e, int* info) {
    qv::trace_vendor<kF08jff>(f08jffn_, qv::vendor::dsterf, call_vendor, n, d, e, info);
}
void f08jff_(const int* n, double* d, double* e, int* info) { f08jfft_(&qv::kFalse, n, d, e, info); }
}  // extern "C"
