// Entries and trace layers of the real elementary reflectors.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06frf = reflector<double>("F06FRF", "ZETA");
constexpr auto kF06fsf = reflector<double>("F06FSF", "Z1");
constexpr auto kF06ftf = apply_reflector<double>("F06FTF", "ZETA");
constexpr qv::Routine kF06fuf{
    .name = "F06FUF",
    .args = args(in<int>("N"), in<double>("Z", ext::veclen("N", "INCZ")), in<int>("INCZ"), in<double>("Z1"),
                 inout<double>("ALPHA"), inout<double>("X", kVecX), in<int>("INCX")),
};
}  // namespace

extern "C" {

void f06frft_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta) {
    qv::trace<kF06frf>(f06frfn_, n, alpha, x, incx, tol, zeta);
}
void f06frf_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta) {
    f06frft_(n, alpha, x, incx, tol, zeta);
}

void f06fsft_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1) {
    qv::trace<kF06fsf>(f06fsfn_, n, alpha, x, incx, tol, z1);
}
void f06fsf_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1) {
    f06fsft_(n, alpha, x, incx, tol, z1);
}

void f06ftft_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z,
              const int* incz) {
    qv::trace<kF06ftf>(f06ftfn_, n, delta, y, incy, zeta, z, incz);
}
void f06ftf_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z,
             const int* incz) {
    f06ftft_(n, delta, y, incy, zeta, z, incz);
}

void f06fuft_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x,
              const int* incx) {
    qv::trace<kF06fuf>(f06fufn_, n, z, incz, z1, alpha, x, incx);
}
void f06fuf_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x,
             const int* incx) {
    f06fuft_(n, z, incz, z1, alpha, x, incx);
}

}  // extern "C"
