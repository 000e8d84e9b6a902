/* qorvex: matrix-vector kernels, rotation sequences and factor updates. Included by qorvex.h. */
#ifndef QORVEX_F06_LEVEL2_H
#define QORVEX_F06_LEVEL2_H

#endif
