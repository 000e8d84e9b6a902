// Eigenvalues of a symmetric tridiagonal matrix by bisection: entry and trace
// layer. The entry passes CALL_VENDOR alone (no SORDER).
#include "qorvex/f08_tri.h"
#include "qv/routine.hpp"
#include "qv/vendor_trid.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int len_e(const qv::ArgView& v) { return v.i("N") > 2 ? v.i("N") - 1 : 1; }
inline int len_4n(const qv::ArgView& v) { return v.i("N") > 0 ? 4 * v.i("N") : 0; }
inline int len_3n(const qv::ArgView& v) { return v.i("N") > 0 ? 3 * v.i("N") : 0; }

constexpr qv::Routine kF08jjf{
    .name = "F08JJF",
    .args = args(call_vendor(), letter("RANGE"), letter("ORDER"), in<int>("N"), in<double>("VL"), in<double>("VU"),
                 in<int>("IL"), in<int>("IU"), in<double>("ABSTOL"), in<double>("D", ext::max1("N")),
                 in<double>("E", ext::fn(len_e)), out<int>("M"), out<int>("NSPLIT"), out<double>("W", ext::max0("N")),
                 out<int>("IBLOCK", ext::max0("N")), out<int>("ISPLIT", ext::max0("N")),
                 out<double>("WORK", ext::fn(len_4n)), out<int>("IWORK", ext::fn(len_3n)), out<int>("INFO")),
};
}  // namespace

extern "C" {
void f08jjft_(const qv_logical* call_vendor, const char* range, const char* order, const int* n, const double* vl,
              const double* vu, const int* il, const int* iu, const double* abstol, const double* d, const double* e,
              int* m, int* nsplit, double* w, int* iblock, int* isplit, double* work, int* iwork, int* info,
              int range_len, int order_len) {
    qv::trace_vendor<kF08jjf>(f08jjfn_, qv::vendor::dstebz, call_vendor, range, order, n, vl, vu, il, iu, abstol, d, e,
                              m, nsplit, w, iblock, isplit, work, iwork, info, range_len, order_len);
}
void f08jjf_(const char* range, const char* order, const int* n, const double* vl, const double* vu, const int* il,
             const int* iu, const double* abstol, const double* d, const double* e, int* m, int* nsplit, double* w,
             int* iblock, int* isplit, double* work, int* iwork, int* info, int, int) {
    f08jjft_(&qv::kFalse, range, order, n, vl, vu, il, iu, abstol, d, e, m, nsplit, w, iblock, isplit, work, iwork,
             info, 1, 1);
}
}  // extern "C"
