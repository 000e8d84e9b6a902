// Entries and trace layers of the real vector norms and measures.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06fjf = sum_squares<double>("F06FJF");
constexpr qv::Routine kF06fkf{
    .name = "F06FKF",
    .args = args(in<int>("N"), in<double>("W", ext::veclen("N", "INCW")), in<int>("INCW"), in<double>("X", kVecX),
                 in<int>("INCX")),
    .value = Kind::Real,
};
constexpr qv::Routine kF06flf{
    .name = "F06FLF",
    .args = args(in<int>("N"), in<double>("X", kPosX), in<int>("INCX"), out<double>("XMAX"), out<double>("XMIN")),
};
constexpr qv::Routine kF06faf{
    .name = "F06FAF",
    .args = args(in<int>("N"), in<int>("J"), in<double>("TOLX"), in<double>("X", kVecX), in<int>("INCX"),
                 in<double>("TOLY"), in<double>("Y", kVecY), in<int>("INCY")),
    .value = Kind::Real,
};
}  // namespace

extern "C" {

void f06fjft_(const int* n, const double* x, const int* incx, double* scal, double* sumsq) {
    qv::trace<kF06fjf>(f06fjfn_, n, x, incx, scal, sumsq);
}
void f06fjf_(const int* n, const double* x, const int* incx, double* scal, double* sumsq) {
    f06fjft_(n, x, incx, scal, sumsq);
}

double f06fkft_(const int* n, const double* w, const int* incw, const double* x, const int* incx) {
    return qv::trace<kF06fkf>(f06fkfn_, n, w, incw, x, incx);
}
double f06fkf_(const int* n, const double* w, const int* incw, const double* x, const int* incx) {
    return f06fkft_(n, w, incw, x, incx);
}

void f06flft_(const int* n, const double* x, const int* incx, double* xmax, double* xmin) {
    qv::trace<kF06flf>(f06flfn_, n, x, incx, xmax, xmin);
}
void f06flf_(const int* n, const double* x, const int* incx, double* xmax, double* xmin) {
    f06flft_(n, x, incx, xmax, xmin);
}

double f06faft_(const int* n, const int* j, const double* tolx, const double* x, const int* incx, const double* toly,
                const double* y, const int* incy) {
    return qv::trace<kF06faf>(f06fafn_, n, j, tolx, x, incx, toly, y, incy);
}
double f06faf_(const int* n, const int* j, const double* tolx, const double* x, const int* incx, const double* toly,
               const double* y, const int* incy) {
    return f06faft_(n, j, tolx, x, incx, toly, y, incy);
}

}  // extern "C"
