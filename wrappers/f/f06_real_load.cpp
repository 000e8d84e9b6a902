// Entries and trace layers of the vector load, copy and scaling routines.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06dbf = scalar_x<false, int>("F06DBF", "CON", Dir::Out);
constexpr auto kF06fbf = scalar_x<false, double>("F06FBF", "CON", Dir::Out);
constexpr auto kF06dff = x_y<false, int>("F06DFF", Dir::In, Dir::Out);
constexpr auto kF06fcf = diag_x<double>("F06FCF");
constexpr auto kF06fdf = alpha_x_y<false, double>("F06FDF", Dir::Out);
constexpr auto kF06fef = scalar_x<false, double>("F06FEF", "ALPHA", Dir::InOut);
constexpr auto kF06fgf = x_only<false, double>("F06FGF", Dir::InOut);
}  // namespace

extern "C" {

void f06dbft_(const int* n, const int* con, int* x, const int* incx) { qv::trace<kF06dbf>(f06dbfn_, n, con, x, incx); }
void f06dbf_(const int* n, const int* con, int* x, const int* incx) { f06dbft_(n, con, x, incx); }

void f06fbft_(const int* n, const double* con, double* x, const int* incx) {
    qv::trace<kF06fbf>(f06fbfn_, n, con, x, incx);
}
void f06fbf_(const int* n, const double* con, double* x, const int* incx) { f06fbft_(n, con, x, incx); }

void f06dfft_(const int* n, const int* x, const int* incx, int* y, const int* incy) {
    qv::trace<kF06dff>(f06dffn_, n, x, incx, y, incy);
}
void f06dff_(const int* n, const int* x, const int* incx, int* y, const int* incy) { f06dfft_(n, x, incx, y, incy); }

void f06fcft_(const int* n, const double* d, const int* incd, double* x, const int* incx) {
    qv::trace<kF06fcf>(f06fcfn_, n, d, incd, x, incx);
}
void f06fcf_(const int* n, const double* d, const int* incd, double* x, const int* incx) {
    f06fcft_(n, d, incd, x, incx);
}

void f06fdft_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy) {
    qv::trace<kF06fdf>(f06fdfn_, n, alpha, x, incx, y, incy);
}
void f06fdf_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy) {
    f06fdft_(n, alpha, x, incx, y, incy);
}

void f06feft_(const int* n, const double* alpha, double* x, const int* incx) {
    qv::trace<kF06fef>(f06fefn_, n, alpha, x, incx);
}
void f06fef_(const int* n, const double* alpha, double* x, const int* incx) { f06feft_(n, alpha, x, incx); }

void f06fgft_(const int* n, double* x, const int* incx) { qv::trace<kF06fgf>(f06fgfn_, n, x, incx); }
void f06fgf_(const int* n, double* x, const int* incx) { f06fgft_(n, x, incx); }

}  // extern "C"
