// Doubled-precision kernels of the inner products, and the x87 control-word
// guard of the real one.
#include <complex>

#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "x03_doubled.hpp"

using qv::doubled::add;
using qv::doubled::negate;
using qv::doubled::Pair;
using qv::doubled::product;

extern "C" {

// Saves the x87 control word and sets precision control to 53 bits (PC = 10)
// and rounding to nearest (RC = 00); the exception masks stay as they were.
void x03aaw_(int* saved) {
    unsigned short cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    *saved = cw;
    const unsigned short want = static_cast<unsigned short>((cw & ~0x0F00u) | 0x0200u);
    __asm__ volatile("fldcw %0" : : "m"(want));
}

void x03aax_(const int* saved) {
    const unsigned short cw = static_cast<unsigned short>(*saved);
    __asm__ volatile("fldcw %0" : : "m"(cw));
}

void x03aayn_(const double* a, const int* /*isizea*/, const double* b, const int* /*isizeb*/, const int* n,
              const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2) {
    int cw = 0;
    x03aaw_(&cw);
    const double s0 = *c1 + *c2;
    Pair acc{s0, (*c1 - s0) + *c2};
    const long long sa = *istepa, sb = *istepb;
    for (long long i = 0; i < *n; ++i) acc = add(acc, product(a[i * sa], b[i * sb]));
    const double s = acc.hi, e = acc.lo;
    const double r = x02djfn_() ? s + e : (e + e) + s;
    *d1 = r;
    *d2 = (s - r) + e;
    x03aax_(&cw);
}

void x03abyn_(const qv_complex* a, const int* /*isizea*/, const qv_complex* b, const int* /*isizeb*/,
              const int* n, const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx) {
    Pair re{std::real(*cx), 0.0}, im{std::imag(*cx), 0.0};
    const long long sa = *istepa, sb = *istepb;
    for (long long i = 0; i < *n; ++i) {
        const double ar = std::real(a[i * sa]), ai = std::imag(a[i * sa]);
        const double br = std::real(b[i * sb]), bi = std::imag(b[i * sb]);
        re = add(re, product(ar, br));
        re = add(re, negate(product(ai, bi)));
        im = add(im, product(ai, br));
        im = add(im, product(ar, bi));
    }
    *dx = qv_complex(re.hi + re.lo, im.hi + im.lo);
}

}  // extern "C"
