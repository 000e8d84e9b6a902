/* qorvex: the types shared by the routines' prototypes. Included by every
 * chapter header; see qorvex.h for the calling conventions. */
#ifndef QORVEX_TYPES_H
#define QORVEX_TYPES_H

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

/* The line writer: (unit, record, length) with the record's hidden length. */
typedef void (*qv_line_writer)(const int* nout, const char* rec, const int* len, int rec_len);
typedef void (*qv_line_writer_hook)(qv_line_writer writer, const int* nout, const char* rec, const int* len,
                                    int rec_len);

#endif /* QORVEX_TYPES_H */
