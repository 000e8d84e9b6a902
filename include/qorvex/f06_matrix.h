/* qorvex: matrix utility kernels and 1-norm estimators. Included by qorvex.h. */
#ifndef QORVEX_F06_MATRIX_H
#define QORVEX_F06_MATRIX_H

#endif
