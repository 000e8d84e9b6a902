/* qorvex: numerical routines callable from Fortran, C and C++.
 *
 * Every argument is passed by address. Integers and logicals are 32-bit
 * (logical: 0 false, nonzero true); complex values are (real, imaginary)
 * pairs of doubles; each character argument's length follows the last
 * ordinary argument, in the order of the character arguments. Arrays are
 * column-major. Character-valued functions take their result buffer and its
 * length first. Complex-valued functions return their value. */
#ifndef QORVEX_H
#define QORVEX_H

#ifdef __cplusplus
#include <complex>
typedef std::complex<double> qv_complex;
typedef std::complex<float> qv_complex_float;
#else
#include <complex.h>
typedef double _Complex qv_complex;
typedef float _Complex qv_complex_float;
#endif

typedef int qv_logical;
/* A procedure argument; each travels with its hook (see docs/ARCHITECTURE.md). */
typedef void (*qv_proc)(void);

#ifdef __cplusplus
extern "C" {
#endif

#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qorvex/print.h"
#include "qorvex/f06_real.h"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f06_rfp.h"
#include "qorvex/f07_tri.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f12.h"
#include "qorvex/f07_lu.h"

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_H */
