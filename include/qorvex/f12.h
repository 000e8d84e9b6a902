/* qorvex: sparse eigensolver suites (chapter f12): shared auxiliaries. */
#ifndef QORVEX_F12_H
#define QORVEX_F12_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* DOT := sum of conj(x_i)·y_i over i = 1..N (0 for N <= 0). */
void f12apln_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy,
              qv_complex* dot);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_F12_H */
