/* qorvex: the option-setting service of the optimisation solvers: keyword
 * lookup with abbreviations and aliases, the save arrays of the dense option
 * sets and their backups, the sparse SQP option-line parser with its phrase
 * table, the sparse SQP message writer and default setter, and the empty
 * routines the solvers accept in place of a user routine.
 *
 * Hidden lengths follow in the order of the character arguments. */
#ifndef QORVEX_E04_OPTIONS_H
#define QORVEX_E04_OPTIONS_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- keyword lookup ------------------------------------------------------ */
/* The first token of KEY looked up in TABLE (NENTRY entries of TABLE_LEN
 * characters) with unique abbreviations and alias entries. MATCH > 0: the
 * entry found, KEY overwritten by it; 0: not found; -J: ambiguous. */
void e04udyn_(const int* nentry, const char* table, const qv_logical* sorted, char* key, int* match, int table_len,
              int key_len);
/* The English ordinal suffix of ORDNUM ("-st", "-nd", "-rd", "-th"). */
void e04udnn_(const int* ordnum, char* suffix, int suffix_len);
/* The position of the last non-blank character, at least 1 (0 for an empty string). */
int e04udpn_(const char* string, int string_len);

/* ---- save arrays of the dense option sets -------------------------------- */
void e04wbf_(const char* rname, char* cwsav, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
             const int* liwsav, double* rwsav, const int* lrwsav, int* ifail, int rname_len, int cwsav_len);
void e04wbft_(const char* ername, char* cwsav, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
              const int* liwsav, double* rwsav, const int* lrwsav, char* errbuf, int* ierr, int ername_len,
              int cwsav_len, int errbuf_len);
void e04wbfn_(const char* ername, char* cwsav, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
              const int* liwsav, double* rwsav, const int* lrwsav, char* errbuf, int* ierr, int ername_len,
              int cwsav_len, int errbuf_len);
/* Save (q) and restore (p) of the working option blocks: the E04MFF/E04NFF set,
 * the E04NCF set and the additional R04UVU set. */
void e04mgqn_(int* iwsav, double* rwsav);
void e04mgpn_(int* iwsav, double* rwsav);
void e04ndqn_(int* iwsav, double* rwsav);
void e04ndpn_(int* iwsav, double* rwsav);
void e04uqqn_(int* iwsav, double* rwsav);
void e04uqpn_(int* iwsav, double* rwsav);

/* ---- empty user routines -------------------------------------------------- */
/* The constraint routine of a problem without nonlinear constraints. */
void e04udm_(int* mode, const int* ncnln, const int* n, const int* ldcj, const int* needc, const double* x,
             double* c, double* cjac, const int* nstate, int* iuser, double* ruser);
void e04udmt_(int* mode, const int* ncnln, const int* n, const int* ldcj, const int* needc, const double* x,
              double* c, double* cjac, const int* nstate, int* iuser, double* ruser);
void e04udmn_(int* mode, const int* ncnln, const int* n, const int* ldcj, const int* needc, const double* x,
              double* c, double* cjac, const int* nstate, int* iuser, double* ruser);
/* The Hessian-product routine of a problem without a Hessian. */
void e04nsh_(const int* ncolh, const double* x, double* hx, const int* nstate, char* cuser, int* iuser,
             double* ruser, int cuser_len);
void e04nsht_(const int* ncolh, const double* x, double* hx, const int* nstate, char* cuser, const int* lencu,
              int* iuser, const int* leniu, double* ruser, const int* lenru, int cuser_len);
void e04nshn_(const int* ncolh, const double* x, double* hx, const int* nstate, char* cuser, const int* lencu,
              int* iuser, const int* leniu, double* ruser, const int* lenru, int cuser_len);

/* ---- sparse SQP messages and option store --------------------------------- */
/* Prints TEXT by the message code CODE to the units of IW(10), IW(12), IW(13). */
void e04npvn_(qv_line_writer writer, qv_line_writer_hook hook, const int* code, const char* text, const int* iw,
              const int* leniw, int text_len);
/* The screen unit: always 0 (off). */
int e04npun_(void);
/* The not-set markers into slots 51 to 180 of CW, IW and RW. */
void e04nppn_(char* cw, const int* lencw, int* iw, const int* leniw, double* rw, const int* lenrw, int cw_len);

/* The option-line parser: a set (MODE nonzero) or get (MODE 0) request. */
void e04nsxn_(qv_line_writer writer, qv_line_writer_hook hook, const int* mode, const char* line, char* key,
              char* cvalue, int* ivalue, double* rvalue, const int* iprint, const int* isumm, int* inform, char* cw,
              const int* lencw, int* iw, const int* leniw, double* rw, const int* lenrw, int line_len, int key_len,
              int cvalue_len, int cw_len);
/* The parser as a procedure, and the hook that calls it. */
typedef void (*qv_e04_option_parser)(qv_line_writer writer, qv_line_writer_hook hook, const int* mode,
                                     const char* line, char* key, char* cvalue, int* ivalue, double* rvalue,
                                     const int* iprint, const int* isumm, int* inform, char* cw, const int* lencw,
                                     int* iw, const int* leniw, double* rw, const int* lenrw, int line_len,
                                     int key_len, int cvalue_len, int cw_len);
void e04nsxnh_(qv_e04_option_parser parser, qv_line_writer writer, qv_line_writer_hook hook, const int* mode,
               const char* line, char* key, char* cvalue, int* ivalue, double* rvalue, const int* iprint,
               const int* isumm, int* inform, char* cw, const int* lencw, int* iw, const int* leniw, double* rw,
               const int* lenrw, int line_len, int key_len, int cvalue_len, int cw_len);
/* Lookup of the first token of KEY: LOC the entry found, 0 none, -J ambiguous. */
void e04nssn_(const int* nentry, const char* table, const qv_logical* sorted, char* key, int* loc, int table_len,
              int key_len);
/* e04nssn on the parser's first words and second words. */
void e04nstn_(char* key, int* loc, int key_len);
void e04nsrn_(char* key, int* loc, int key_len);
/* Whether STRING(1:N) is a number (digits, one exponent letter D or E, at
 * most two signs of each kind and one point, ended by a blank). */
qv_logical e04nsqn_(const char* string, const int* n, int string_len);
/* Value movers: MODE nonzero stores VALUE in SLOT, MODE 0 copies SLOT out. */
void e04nspn_(const int* mode, int* slot, int* value);
void e04nsnn_(const int* mode, double* slot, double* value);
void e04nsln_(const int* mode, char* slot, char* value, int slot_len, int value_len);
/* Set: SLOT := CODE; get: FLAG := 1 when SLOT = CODE, else 0. */
void e04nsmn_(const int* mode, int* slot, const int* code, int* flag);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_E04_OPTIONS_H */
