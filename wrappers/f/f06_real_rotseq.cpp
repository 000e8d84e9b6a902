// Entries and trace layers of the rotation sequence and the symmetric rotation.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06fqf = rotation_sequence<double>("F06FQF");
constexpr auto kF06fpf = plane_rotation<false, double>("F06FPF");
}  // namespace

extern "C" {

void f06fqft_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx, double* c,
              double* s, int pivot_len, int direct_len) {
    qv::trace<kF06fqf>(f06fqfn_, pivot, direct, n, alpha, x, incx, c, s, pivot_len, direct_len);
}
void f06fqf_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx, double* c,
             double* s, int pivot_len, int direct_len) {
    f06fqft_(pivot, direct, n, alpha, x, incx, c, s, pivot_len, direct_len);
}

void f06fpft_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s) {
    qv::trace<kF06fpf>(f06fpfn_, n, x, incx, y, incy, c, s);
}
void f06fpf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s) {
    f06fpft_(n, x, incx, y, incy, c, s);
}

}  // extern "C"
