/* qorvex: complex vector kernels and vector extensions. Included by qorvex.h. */
#ifndef QORVEX_F06_COMPLEX_H
#define QORVEX_F06_COMPLEX_H

#endif
