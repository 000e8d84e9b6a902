/* qorvex: matrix-matrix kernels. Included by qorvex.h. */
#ifndef QORVEX_F06_LEVEL3_H
#define QORVEX_F06_LEVEL3_H

#endif
