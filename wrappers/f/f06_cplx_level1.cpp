// Complex vector operations: entries and trace layers. Each entry passes CALL_VENDOR = false
// (f06kjf has none); the trace layer calls the vendor routine of the same operation when it is true.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_complex.h"
#include "qv/routine.hpp"
#include "qv/vendor_cplx.hpp"

namespace {
using namespace qv::vec_desc;
using cplx = std::complex<double>;
// The vendor dot products return through an argument (CBLAS "_sub" forms).
const auto kZdotu = [](const int* n, const cplx* x, const int* incx, const cplx* y, const int* incy) {
    cplx r;
    qv::vendor::cblas_zdotu_sub(*n, x, *incx, y, *incy, &r);
    return r;
};
const auto kZdotc = [](const int* n, const cplx* x, const int* incx, const cplx* y, const int* incy) {
    cplx r;
    qv::vendor::cblas_zdotc_sub(*n, x, *incx, y, *incy, &r);
    return r;
};
constexpr auto kF06gaf = x_y<true, cplx>("F06GAF", Dir::In, Dir::In);
constexpr auto kF06gbf = x_y<true, cplx>("F06GBF", Dir::In, Dir::In);
constexpr auto kF06gcf = alpha_x_y<true, cplx>("F06GCF", Dir::InOut);
constexpr auto kF06gdf = scalar_x<true, cplx>("F06GDF", "ALPHA", Dir::InOut);
constexpr auto kF06gff = x_y<true, cplx>("F06GFF", Dir::In, Dir::Out);
constexpr auto kF06ggf = x_y<true, cplx>("F06GGF", Dir::InOut, Dir::InOut);
constexpr auto kF06jdf = scalar_x<true, double, cplx>("F06JDF", "ALPHA", Dir::InOut);
constexpr auto kF06jjf = x_only<true, cplx>("F06JJF", Dir::In);
constexpr auto kF06jkf = x_only<true, cplx>("F06JKF", Dir::In);
constexpr auto kF06jlf = x_only<true, double>("F06JLF", Dir::In, Kind::Int);
constexpr auto kF06jmf = x_only<true, cplx>("F06JMF", Dir::In, Kind::Int);
constexpr auto kF06kjf = sum_squares<cplx>("F06KJF");
}  // namespace

extern "C" {
qv_complex f06gaft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx,
                    const qv_complex* y, const int* incy) {
    return qv::trace_vendor<kF06gaf>(f06gafn_, kZdotu, call_vendor, n, x, incx, y, incy);
}
qv_complex f06gaf_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy) {
    return f06gaft_(&qv::kFalse, n, x, incx, y, incy);
}
qv_complex f06gbft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx,
                    const qv_complex* y, const int* incy) {
    return qv::trace_vendor<kF06gbf>(f06gbfn_, kZdotc, call_vendor, n, x, incx, y, incy);
}
qv_complex f06gbf_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy) {
    return f06gbft_(&qv::kFalse, n, x, incx, y, incy);
}
void f06gcft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, qv_complex* y, const int* incy) {
    qv::trace_vendor<kF06gcf>(f06gcfn_, qv::vendor::zaxpy, call_vendor, n, alpha, x, incx, y, incy);
}
void f06gcf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
             const int* incy) {
    f06gcft_(&qv::kFalse, n, alpha, x, incx, y, incy);
}
void f06gdft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, qv_complex* x, const int* incx) {
    qv::trace_vendor<kF06gdf>(f06gdfn_, qv::vendor::zscal, call_vendor, n, alpha, x, incx);
}
void f06gdf_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx) {
    f06gdft_(&qv::kFalse, n, alpha, x, incx);
}
void f06gfft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy) {
    qv::trace_vendor<kF06gff>(f06gffn_, qv::vendor::zcopy, call_vendor, n, x, incx, y, incy);
}
void f06gff_(const int* n, const qv_complex* x, const int* incx, qv_complex* y, const int* incy) {
    f06gfft_(&qv::kFalse, n, x, incx, y, incy);
}
void f06ggft_(const qv_logical* call_vendor, const int* n, qv_complex* x, const int* incx, qv_complex* y,
              const int* incy) {
    qv::trace_vendor<kF06ggf>(f06ggfn_, qv::vendor::zswap, call_vendor, n, x, incx, y, incy);
}
void f06ggf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy) {
    f06ggft_(&qv::kFalse, n, x, incx, y, incy);
}
void f06jdft_(const qv_logical* call_vendor, const int* n, const double* alpha, qv_complex* x, const int* incx) {
    qv::trace_vendor<kF06jdf>(f06jdfn_, qv::vendor::zdscal, call_vendor, n, alpha, x, incx);
}
void f06jdf_(const int* n, const double* alpha, qv_complex* x, const int* incx) {
    f06jdft_(&qv::kFalse, n, alpha, x, incx);
}
double f06jjft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx) {
    return qv::trace_vendor<kF06jjf>(f06jjfn_, qv::vendor::dznrm2, call_vendor, n, x, incx);
}
double f06jjf_(const int* n, const qv_complex* x, const int* incx) { return f06jjft_(&qv::kFalse, n, x, incx); }
double f06jkft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx) {
    return qv::trace_vendor<kF06jkf>(f06jkfn_, qv::vendor::dzasum, call_vendor, n, x, incx);
}
double f06jkf_(const int* n, const qv_complex* x, const int* incx) { return f06jkft_(&qv::kFalse, n, x, incx); }
int f06jlft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx) {
    return qv::trace_vendor<kF06jlf>(f06jlfn_, qv::vendor::idamax, call_vendor, n, x, incx);
}
int f06jlf_(const int* n, const double* x, const int* incx) { return f06jlft_(&qv::kFalse, n, x, incx); }
int f06jmft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx) {
    return qv::trace_vendor<kF06jmf>(f06jmfn_, qv::vendor::izamax, call_vendor, n, x, incx);
}
int f06jmf_(const int* n, const qv_complex* x, const int* incx) { return f06jmft_(&qv::kFalse, n, x, incx); }
void f06kjft_(const int* n, const qv_complex* x, const int* incx, double* scal, double* sumsq) {
    qv::trace<kF06kjf>(f06kjfn_, n, x, incx, scal, sumsq);
}
void f06kjf_(const int* n, const qv_complex* x, const int* incx, double* scal, double* sumsq) {
    f06kjft_(n, x, incx, scal, sumsq);
}
}  // extern "C"
