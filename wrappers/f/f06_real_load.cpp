// Entries and trace layers of the vector load, copy and scaling routines.
#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kF06dbf{
    .name = "F06DBF",
    .args = args(in<int>("N"), in<int>("CON"), out<int>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX")),
};
constexpr qv::Routine kF06fbf{
    .name = "F06FBF",
    .args = args(in<int>("N"), in<double>("CON"), out<double>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX")),
};
constexpr qv::Routine kF06dff{
    .name = "F06DFF",
    .args = args(in<int>("N"), in<int>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 out<int>("Y", ext::veclen("N", "INCY")), in<int>("INCY")),
};
constexpr qv::Routine kF06fcf{
    .name = "F06FCF",
    .args = args(in<int>("N"), in<double>("D", ext::veclen("N", "INCD")), in<int>("INCD"),
                 inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX")),
};
constexpr qv::Routine kF06fdf{
    .name = "F06FDF",
    .args = args(in<int>("N"), in<double>("ALPHA"), in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 out<double>("Y", ext::veclen("N", "INCY")), in<int>("INCY")),
};
constexpr qv::Routine kF06fef{
    .name = "F06FEF",
    .args = args(in<int>("N"), in<double>("ALPHA"), inout<double>("X", ext::veclen_pos("N", "INCX")),
                 in<int>("INCX")),
};
constexpr qv::Routine kF06fgf{
    .name = "F06FGF",
    .args = args(in<int>("N"), inout<double>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX")),
};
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
