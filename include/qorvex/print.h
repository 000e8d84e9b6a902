/* qorvex: matrix printing. Included by qorvex.h. */
#ifndef QORVEX_PRINT_H
#define QORVEX_PRINT_H

#endif
