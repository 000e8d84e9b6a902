// Complex vector utilities: entries and trace layers.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_complex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;
using cplx = std::complex<double>;
constexpr auto kF06hbf = scalar_x<false, cplx>("F06HBF", "CON", Dir::Out);
constexpr auto kF06hcf = diag_x<cplx>("F06HCF");
constexpr auto kF06hdf = alpha_x_y<false, cplx>("F06HDF", Dir::Out);
constexpr auto kF06hgf = x_only<false, cplx>("F06HGF", Dir::InOut);
constexpr auto kF06kcf = diag_x<double, cplx>("F06KCF");
constexpr auto kF06kdf = alpha_x_y<false, double, cplx>("F06KDF", Dir::Out);
constexpr auto kF06kef = scalar_x<false, double, cplx>("F06KEF", "ALPHA", Dir::InOut);
constexpr auto kF06kff = x_y<false, double, cplx>("F06KFF", Dir::In, Dir::Out);
constexpr qv::Routine kF06klf{
    .name = "F06KLF",
    .args = args(in<int>("N"), in<double>("X", kPosX), in<int>("INCX"), in<double>("TOL")),
    .value = Kind::Int,
};
}  // namespace

extern "C" {
void f06hbft_(const int* n, const qv_complex* con, qv_complex* x, const int* incx) {
    qv::trace<kF06hbf>(f06hbfn_, n, con, x, incx);
}
void f06hbf_(const int* n, const qv_complex* con, qv_complex* x, const int* incx) { f06hbft_(n, con, x, incx); }
void f06hcft_(const int* n, const qv_complex* d, const int* incd, qv_complex* x, const int* incx) {
    qv::trace<kF06hcf>(f06hcfn_, n, d, incd, x, incx);
}
void f06hcf_(const int* n, const qv_complex* d, const int* incd, qv_complex* x, const int* incx) {
    f06hcft_(n, d, incd, x, incx);
}
void f06hdft_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy) {
    qv::trace<kF06hdf>(f06hdfn_, n, alpha, x, incx, y, incy);
}
void f06hdf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
             const int* incy) {
    f06hdft_(n, alpha, x, incx, y, incy);
}
void f06hgft_(const int* n, qv_complex* x, const int* incx) { qv::trace<kF06hgf>(f06hgfn_, n, x, incx); }
void f06hgf_(const int* n, qv_complex* x, const int* incx) { f06hgft_(n, x, incx); }
void f06kcft_(const int* n, const double* d, const int* incd, qv_complex* x, const int* incx) {
    qv::trace<kF06kcf>(f06kcfn_, n, d, incd, x, incx);
}
void f06kcf_(const int* n, const double* d, const int* incd, qv_complex* x, const int* incx) {
    f06kcft_(n, d, incd, x, incx);
}
void f06kdft_(const int* n, const double* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy) {
    qv::trace<kF06kdf>(f06kdfn_, n, alpha, x, incx, y, incy);
}
void f06kdf_(const int* n, const double* alpha, const qv_complex* x, const int* incx, qv_complex* y,
             const int* incy) {
    f06kdft_(n, alpha, x, incx, y, incy);
}
void f06keft_(const int* n, const double* alpha, qv_complex* x, const int* incx) {
    qv::trace<kF06kef>(f06kefn_, n, alpha, x, incx);
}
void f06kef_(const int* n, const double* alpha, qv_complex* x, const int* incx) { f06keft_(n, alpha, x, incx); }
void f06kfft_(const int* n, const double* x, const int* incx, qv_complex* y, const int* incy) {
    qv::trace<kF06kff>(f06kffn_, n, x, incx, y, incy);
}
void f06kff_(const int* n, const double* x, const int* incx, qv_complex* y, const int* incy) {
    f06kfft_(n, x, incx, y, incy);
}
int f06klft_(const int* n, const double* x, const int* incx, const double* tol) {
    return qv::trace<kF06klf>(f06klfn_, n, x, incx, tol);
}
int f06klf_(const int* n, const double* x, const int* incx, const double* tol) { return f06klft_(n, x, incx, tol); }
}  // extern "C"
