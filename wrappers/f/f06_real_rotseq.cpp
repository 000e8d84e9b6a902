// Entries and trace layers of the rotation sequence and the symmetric rotation.
#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kF06fqf{
    .name = "F06FQF",
    .args = args(in<char>("PIVOT"), in<char>("DIRECT"), in<int>("N"), inout<double>("ALPHA"),
                 inout<double>("X", ext::veclen_pos("N", "INCX")), in<int>("INCX"), out<double>("C", ext::max0("N")),
                 out<double>("S", ext::max0("N"))),
};
constexpr qv::Routine kF06fpf{
    .name = "F06FPF",
    .args = args(in<int>("N"), inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<double>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), in<double>("C"), in<double>("S")),
};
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
