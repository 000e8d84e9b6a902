// The pass drivers and the exported radix kernels. The passes themselves
// are written once (c06_pass_impl.hpp) and compiled for the baseline and for
// AVX2; the path is chosen by the processor, and every path gives the same
// bits.
#include "qorvex/c06.h"
#include "qv/isa.hpp"

#define QV_C06_NS base
#define QV_C06_WIDE 2
#include "c/c06_pass_impl.hpp"
#undef QV_C06_NS
#undef QV_C06_WIDE

namespace qv::c06 {

namespace avx2 {   // c06_passes_avx2.cpp
void real_pass_wide(int r, double* x, idx n, idx m);
void hermitian_pass_wide(int r, double* x, idx n, idx m);
void complex_pass_wide(int r, double* x, double* y, idx n, idx m);
void divide_wide(double* x, idx n, double s);
}  // namespace avx2

namespace {
struct Passes {
    void (*real)(int r, double* x, idx n, idx m);
    void (*hermitian)(int r, double* x, idx n, idx m);
    void (*complex)(int r, double* x, double* y, idx n, idx m);
    void (*divide)(double* x, idx n, double s);
};
// No AVX-512 passes: the AVX2 ones serve that path too.
constexpr Passes kBase{base::real_pass, base::hermitian_pass, base::complex_pass, base::divide_lanes};
constexpr Passes kAvx2{avx2::real_pass_wide, avx2::hermitian_pass_wide, avx2::complex_pass_wide, avx2::divide_wide};
constexpr IsaTables<Passes> kTables{kBase, kAvx2, kAvx2};
}  // namespace

void divide(double* x, idx n, double s) { kTables.current().divide(x, n, s); }
void real_pass(int r, double* x, idx n, idx m) { kTables.current().real(r, x, n, m); }
void hermitian_pass(int r, double* x, idx n, idx m) { kTables.current().hermitian(r, x, n, m); }
void complex_pass(int r, double* x, double* y, idx n, idx m) { kTables.current().complex(r, x, y, n, m); }

}  // namespace qv::c06
using qv::c06::idx;

extern "C" {

// ---- drivers ---------------------------------------------------------------

void c06eawn_(double* x, const int* n, const int* ifac) {
    int m = 1;
    for (int k = 0; k < qv::c06::kList && ifac[k] != 0; ++k) {
        const int f = ifac[k];
        if (f == 1) continue;
        qv::c06::real_pass(f, x, *n, m);
        m *= f;
    }
}

void c06ebwn_(double* x, const int* n, const int* ifac) {
    int m = *n;
    for (int k = 0; k < qv::c06::kList && ifac[k] != 0; ++k) {
        const int f = ifac[k];
        if (f == 1) continue;
        m /= f;
        qv::c06::hermitian_pass(f, x, *n, m);
    }
}

void c06ecwn_(double* x, double* y, const int* n, const int* ifac) {
    int len = *n;
    for (int k = 0; k < qv::c06::kList && ifac[k] != 0; ++k) {
        const int f = ifac[k];
        if (f == 1) continue;
        const int m = len / f;
        qv::c06::complex_pass(f, x, y, *n, m);
        len = m;
    }
}

// ---- kernels: each slot is the array from its first element; the passes
// address the slots through the first one and the span.

void c06eavn_(double* x0, const int* n0, double*, const int*, const int* m) { qv::c06::real_pass(2, x0, *n0, *m); }
void c06eaun_(double* x0, const int* n0, double*, const int*, double*, const int*, const int* m) {
    qv::c06::real_pass(3, x0, *n0, *m);
}
void c06eatn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*,
              const int* m) {
    qv::c06::real_pass(4, x0, *n0, *m);
}
void c06easn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*, double*,
              const int*, const int* m) {
    qv::c06::real_pass(5, x0, *n0, *m);
}
void c06earn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*, double*,
              const int*, double*, const int*, double*, const int*, double*, const int*, const int* m) {
    qv::c06::real_pass(8, x0, *n0, *m);
}
void c06eaqn_(double* x, const int* n, const int* m, const int* r) { qv::c06::real_pass(*r, x, *n, *m); }

void c06ebvn_(double* x0, const int* n0, double*, const int*, const int* m) {
    qv::c06::hermitian_pass(2, x0, *n0, *m);
}
void c06ebun_(double* x0, const int* n0, double*, const int*, double*, const int*, const int* m) {
    qv::c06::hermitian_pass(3, x0, *n0, *m);
}
void c06ebtn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*,
              const int* m) {
    qv::c06::hermitian_pass(4, x0, *n0, *m);
}
void c06ebsn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*, double*,
              const int*, const int* m) {
    qv::c06::hermitian_pass(5, x0, *n0, *m);
}
void c06ebrn_(double* x0, const int* n0, double*, const int*, double*, const int*, double*, const int*, double*,
              const int*, double*, const int*, double*, const int*, double*, const int*, const int* m) {
    qv::c06::hermitian_pass(8, x0, *n0, *m);
}
void c06ebqn_(double* x, const int* n, const int* m, const int* r) { qv::c06::hermitian_pass(*r, x, *n, *m); }

void c06ecvn_(double* x0, double* y0, const int* n0, double*, double*, const int*, const int* m) {
    qv::c06::complex_pass(2, x0, y0, *n0, *m);
}
void c06ecun_(double* x0, double* y0, const int* n0, double*, double*, const int*, double*, double*, const int*,
              const int* m) {
    qv::c06::complex_pass(3, x0, y0, *n0, *m);
}
void c06ectn_(double* x0, double* y0, const int* n0, double*, double*, const int*, double*, double*, const int*,
              double*, double*, const int*, const int* m) {
    qv::c06::complex_pass(4, x0, y0, *n0, *m);
}
void c06ecsn_(double* x0, double* y0, const int* n0, double*, double*, const int*, double*, double*, const int*,
              double*, double*, const int*, double*, double*, const int*, const int* m) {
    qv::c06::complex_pass(5, x0, y0, *n0, *m);
}
void c06ecrn_(double* x0, double* y0, const int* n0, double*, double*, const int*, double*, double*, const int*,
              double*, double*, const int*, double*, double*, const int*, double*, double*, const int*, double*,
              double*, const int*, double*, double*, const int*, const int* m) {
    qv::c06::complex_pass(8, x0, y0, *n0, *m);
}
void c06ecqn_(double* x, double* y, const int* n, const int* m, const int* r) {
    qv::c06::complex_pass(*r, x, y, *n, *m);
}

}  // extern "C"
