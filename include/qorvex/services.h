/* qorvex: frame services: threads and ranges, transposition, complex helpers, inner products, files on units, date and time, identification. Included by qorvex.h. */
#ifndef QORVEX_SERVICES_H
#define QORVEX_SERVICES_H

#endif
