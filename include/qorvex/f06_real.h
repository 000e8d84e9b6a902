/* qorvex: real vector kernels. Included by qorvex.h. */
#ifndef QORVEX_F06_REAL_H
#define QORVEX_F06_REAL_H

#endif
