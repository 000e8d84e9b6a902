// Entries and trace layers of the sparse kernels. The full vector Y is
// logged up to the largest position INDX names; the compressed vectors with
// max(NZ, 1) elements. Under CALL_VENDOR the trace layers reach the sparse
// operations of qv/vendor_sparse.hpp; the complex gather-and-zero has no
// vendor path.
#include <algorithm>

#include "qorvex/f06_real.h"
#include "qv/routine.hpp"
#include "qv/vendor_sparse.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using qv::Dir;
using qv::Kind;
using cplx = std::complex<double>;

int lz(const qv::ArgView& v) { return std::max(v.i("NZ"), 1); }

// The largest position in INDX (at argument position K), 1 when NZ <= 0.
template <int K> int li(const qv::ArgView& v) {
    const int nz = v.i("NZ");
    const int* indx = static_cast<const int*>(v.ptr(K));
    int m = 1;
    for (int i = 0; i < nz; ++i) m = std::max(m, indx[i]);
    return m;
}

constexpr auto kLz = ext::fn(lz);

// CALL_VENDOR, NZ, X, INDX, Y: dot products and scatters.
template <class T>
constexpr auto x_indx_y(const char* name, Dir dx, Dir dy, Kind value = Kind::None) {
    return qv::Routine{.name = name,
                       .args = args(call_vendor(), in<int>("NZ"), make<T>("X", dx, kLz), in<int>("INDX", kLz),
                                    make<T>("Y", dy, ext::fn(li<3>))),
                       .value = value};
}
// CALL_VENDOR, NZ, A, X, INDX, Y: Y plus A times X.
template <class T>
constexpr auto axpy_indx(const char* name) {
    return qv::Routine{.name = name,
                       .args = args(call_vendor(), in<int>("NZ"), in<T>("A"), in<T>("X", kLz), in<int>("INDX", kLz),
                                    inout<T>("Y", ext::fn(li<4>)))};
}
// [CALL_VENDOR,] NZ, Y, X, INDX: gathers (and zeroing gathers).
template <bool CV, class T>
constexpr auto gather(const char* name, Dir dy) {
    return qv::Routine{.name = name,
                       .args = vendor_first<CV>(args(in<int>("NZ"), make<T>("Y", dy, ext::fn(li<CV ? 4 : 3>)),
                                                     out<T>("X", kLz), in<int>("INDX", kLz)))};
}

constexpr auto kF06erf = x_indx_y<double>("F06ERF", Dir::In, Dir::In, Kind::Real);
constexpr auto kF06etf = axpy_indx<double>("F06ETF");
constexpr auto kF06euf = gather<true, double>("F06EUF", Dir::In);
constexpr auto kF06evf = gather<true, double>("F06EVF", Dir::InOut);
constexpr auto kF06ewf = x_indx_y<double>("F06EWF", Dir::In, Dir::Out);
constexpr qv::Routine kF06exf{
    .name = "F06EXF",
    .args = args(call_vendor(), in<int>("NZ"), inout<double>("X", kLz), in<int>("INDX", kLz),
                 inout<double>("Y", ext::fn(li<3>)), in<double>("C"), in<double>("S")),
};
constexpr auto kF06grf = x_indx_y<cplx>("F06GRF", Dir::In, Dir::In, Kind::Complex);
constexpr auto kF06gsf = x_indx_y<cplx>("F06GSF", Dir::In, Dir::In, Kind::Complex);
constexpr auto kF06gtf = axpy_indx<cplx>("F06GTF");
constexpr auto kF06guf = gather<true, cplx>("F06GUF", Dir::In);
constexpr auto kF06gvf = gather<false, cplx>("F06GVF", Dir::InOut);
constexpr auto kF06gwf = x_indx_y<cplx>("F06GWF", Dir::In, Dir::Out);
}  // namespace

extern "C" {

double f06erft_(const int* cv, const int* nz, const double* x, const int* indx, const double* y) {
    return qv::trace_vendor<kF06erf>(f06erfn_, qv::vendor_sparse::ddoti, cv, nz, x, indx, y);
}
double f06erf_(const int* nz, const double* x, const int* indx, const double* y) {
    return f06erft_(&qv::kFalse, nz, x, indx, y);
}

void f06etft_(const int* cv, const int* nz, const double* a, const double* x, const int* indx, double* y) {
    qv::trace_vendor<kF06etf>(f06etfn_, qv::vendor_sparse::daxpyi, cv, nz, a, x, indx, y);
}
void f06etf_(const int* nz, const double* a, const double* x, const int* indx, double* y) {
    f06etft_(&qv::kFalse, nz, a, x, indx, y);
}

void f06euft_(const int* cv, const int* nz, const double* y, double* x, const int* indx) {
    qv::trace_vendor<kF06euf>(f06eufn_, qv::vendor_sparse::dgthr, cv, nz, y, x, indx);
}
void f06euf_(const int* nz, const double* y, double* x, const int* indx) { f06euft_(&qv::kFalse, nz, y, x, indx); }

void f06evft_(const int* cv, const int* nz, double* y, double* x, const int* indx) {
    qv::trace_vendor<kF06evf>(f06evfn_, qv::vendor_sparse::dgthrz, cv, nz, y, x, indx);
}
void f06evf_(const int* nz, double* y, double* x, const int* indx) { f06evft_(&qv::kFalse, nz, y, x, indx); }

void f06ewft_(const int* cv, const int* nz, const double* x, const int* indx, double* y) {
    qv::trace_vendor<kF06ewf>(f06ewfn_, qv::vendor_sparse::dsctr, cv, nz, x, indx, y);
}
void f06ewf_(const int* nz, const double* x, const int* indx, double* y) { f06ewft_(&qv::kFalse, nz, x, indx, y); }

void f06exft_(const int* cv, const int* nz, double* x, const int* indx, double* y, const double* c,
              const double* s) {
    qv::trace_vendor<kF06exf>(f06exfn_, qv::vendor_sparse::droti, cv, nz, x, indx, y, c, s);
}
void f06exf_(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s) {
    f06exft_(&qv::kFalse, nz, x, indx, y, c, s);
}

cplx f06grft_(const int* cv, const int* nz, const cplx* x, const int* indx, const cplx* y) {
    return qv::trace_vendor<kF06grf>(f06grfn_, qv::vendor_sparse::zdotui, cv, nz, x, indx, y);
}
cplx f06grf_(const int* nz, const cplx* x, const int* indx, const cplx* y) {
    return f06grft_(&qv::kFalse, nz, x, indx, y);
}

cplx f06gsft_(const int* cv, const int* nz, const cplx* x, const int* indx, const cplx* y) {
    return qv::trace_vendor<kF06gsf>(f06gsfn_, qv::vendor_sparse::zdotci, cv, nz, x, indx, y);
}
cplx f06gsf_(const int* nz, const cplx* x, const int* indx, const cplx* y) {
    return f06gsft_(&qv::kFalse, nz, x, indx, y);
}

void f06gtft_(const int* cv, const int* nz, const cplx* a, const cplx* x, const int* indx, cplx* y) {
    qv::trace_vendor<kF06gtf>(f06gtfn_, qv::vendor_sparse::zaxpyi, cv, nz, a, x, indx, y);
}
void f06gtf_(const int* nz, const cplx* a, const cplx* x, const int* indx, cplx* y) {
    f06gtft_(&qv::kFalse, nz, a, x, indx, y);
}

void f06guft_(const int* cv, const int* nz, const cplx* y, cplx* x, const int* indx) {
    qv::trace_vendor<kF06guf>(f06gufn_, qv::vendor_sparse::zgthr, cv, nz, y, x, indx);
}
void f06guf_(const int* nz, const cplx* y, cplx* x, const int* indx) { f06guft_(&qv::kFalse, nz, y, x, indx); }

void f06gvft_(const int* nz, cplx* y, cplx* x, const int* indx) { qv::trace<kF06gvf>(f06gvfn_, nz, y, x, indx); }
void f06gvf_(const int* nz, cplx* y, cplx* x, const int* indx) { f06gvft_(nz, y, x, indx); }

void f06gwft_(const int* cv, const int* nz, const cplx* x, const int* indx, cplx* y) {
    qv::trace_vendor<kF06gwf>(f06gwfn_, qv::vendor_sparse::zsctr, cv, nz, x, indx, y);
}
void f06gwf_(const int* nz, const cplx* x, const int* indx, cplx* y) { f06gwft_(&qv::kFalse, nz, x, indx, y); }

}  // extern "C"
