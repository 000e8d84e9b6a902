/* qorvex: general dense linear systems (chapter f07a) and the tuning table
 * that the f07 and f08 engines read their block sizes from.
 *
 * Hidden character lengths follow the last ordinary argument, in the order
 * of the character arguments. */
#ifndef QORVEX_F07_LU_H
#define QORVEX_F07_LU_H

#include "qorvex.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- tuning-parameter table ---------------------------------------------- */
/* Gets (SET = 0) or sets entry ISPEC (1..11) of the row that the first five
 * characters of NAME select. */
void f07zazn_(const int* ispec, const char* name, int* ival, const int* set, int name_len);
/* The published environment enquiry: ISPEC 12..16 computed from N3 - N2 + 1,
 * every other ISPEC read from the table. */
int f07zaxn_(const int* ispec, const char* name, const char* opts, const int* n1, const int* n2, const int* n3,
             const int* n4, int name_len, int opts_len);
int f07zawn_(const int* ispec, const char* name, const char* opts, const int* n1, const int* n2, const int* n3,
             const int* n4, int name_len, int opts_len);

#ifdef __cplusplus
}
#endif

#endif
