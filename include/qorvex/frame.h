/* qorvex: the library frame: error exit and error records (p01), message units
 * and record input/output (x04), argument trace (y90), constants (x01, x02),
 * string tools (e04ns, e05jhs) and the kernels' parameter-error reporter with
 * its test pseudo-environment (f06aa). Included by qorvex.h. */
#ifndef QORVEX_FRAME_H
#define QORVEX_FRAME_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- error exit and error records --------------------------------------- */
int p01abf_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
            int srname_len, int rec_len);
int p01abft_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
             int srname_len, int rec_len);
int p01abfn_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
             int srname_len, int rec_len);
void p01abzn_(void);
void p01abhu_(const char* errbuf, int* ierror, int* code, const int* maxval, int* ntext, int* nreal,
              char* texts, double* reals, int errbuf_len, int text_len);
void p01abvn_(char* result, int result_len, const char* name, int name_len);
void p01abgu_(const char* token, double* value, int* flag, int token_len);

/* ---- string tools and number lexer -------------------------------------- */
void e04nsan_(char* string, const int* mode, const int* maxrun, const char* sep, const char* repl,
              const qv_logical* upper, const int* maxlen, const qv_logical* punct, int string_len,
              int sep_len, int repl_len);
void e04nsun_(char* string, int string_len);
void e04nsvn_(const char* string, int* ifirst, int* ilast, int* itend, int string_len);
void e04nswn_(const qv_logical* upper, const char* string, const int* maxtok, int* ntok, char* tokens,
              int string_len, int tokens_len);
void e05jhsn_(const char* string, int* isint, int* isreal, int* isexp, int* ierr, int string_len);

/* ---- message units and records ------------------------------------------ */
void x04aaf_(const int* iflag, int* nerr);
void x04aaft_(const int* iflag, int* nerr);
void x04aafn_(const int* iflag, int* nerr);
void x04abf_(const int* iflag, int* nadv);
void x04abft_(const int* iflag, int* nadv);
void x04abfn_(const int* iflag, int* nadv);
/* The line writer and its hook: qv_line_writer, qv_line_writer_hook (types.h). */
void x04baf_(const int* nout, const char* rec, int rec_len);
void x04baft_(qv_line_writer writer, qv_line_writer_hook hook, const int* nout, const char* rec, int rec_len);
void x04bafn_(const int* nout, const char* rec, const int* len, int rec_len);
void x04bafnh_(qv_line_writer writer, const int* nout, const char* rec, const int* len, int rec_len);
void x04bayn_(qv_line_writer writer, qv_line_writer_hook hook, const int* nout, const int* count,
              const char* records, const int* len, int records_len);
void x04aazn_(const int* nout);
void x04aayn_(void);
void x04bbf_(const int* nin, char* recin, int* ifail, int recin_len);
void x04bbft_(const int* nin, char* recin, char* errbuf, int* ierr, int recin_len, int errbuf_len);
void x04bbfn_(const int* nin, char* recin, char* errbuf, int* ierr, int recin_len, int errbuf_len);

/* ---- argument trace ------------------------------------------------------ */
void y90gcft_(const int* level);
void y90gczn_(const int* iflag, int* level);
void y90gazn_(const char* tag, const int* entry, int tag_len);
void y90gbzn_(void);
void y90ahft_(const char* text, int text_len);
void y90aaft_(const char* name, const char* value, const int* address, const int* stop_at_nul, int name_len,
              int value_len);
void y90abet_(const char* name, const qv_complex_float* value, const int* address, int name_len);
void y90acft_(const char* name, const qv_complex* value, const int* address, int name_len);
void y90adft_(const char* name, const int* value, const int* address, int name_len);
void y90aeft_(const char* name, const qv_logical* value, const int* address, int name_len);
void y90afet_(const char* name, const float* value, const int* address, int name_len);
void y90agft_(const char* name, const double* value, const int* address, int name_len);
void y90agzn_(const double* value, char* field, int field_len);
void y90agzm_(const float* value, char* field, int field_len);
void y90agyn_(const int* dim, const int* shown, const int* status);
void w04fazn_(const char* value, char* line, int value_len, int line_len);
void w04fbzm_(const qv_complex_float* value, char* line, int line_len);
void w04fczn_(const qv_complex* value, char* line, int line_len);
void w04fdzn_(const int* value, char* line, int line_len);
void w04fezn_(const qv_logical* value, char* line, int line_len);
void w04ffzm_(const float* value, char* line, int line_len);
void w04fgzn_(const double* value, char* line, int line_len);
/* Array writers: rank 1 (b), 2 (c), 3 (d); element type a character,
 * b single complex, c double complex, d integer, e logical, f single real,
 * g double real. Extents double as strides; status codes select notes. */
void y90bazn_(const char* name, const char* x, const int* e1, const int* s1, const int* mode, int name_len,
              int elem_len);
void y90bbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* mode,
              int name_len);
void y90bczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* mode, int name_len);
void y90bdzn_(const char* name, const int* x, const int* e1, const int* s1, const int* mode, int name_len);
void y90bezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* mode, int name_len);
void y90bfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* mode, int name_len);
void y90bgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* mode, int name_len);
void y90cazn_(const char* name, const char* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len, int elem_len);
void y90cbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* e2,
              const int* s2, const int* mode, int name_len);
void y90cczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len);
void y90cdzn_(const char* name, const int* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len);
void y90cezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len);
void y90cfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len);
void y90cgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len);
void y90dazn_(const char* name, const char* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len, int elem_len);
void y90dbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* e2,
              const int* s2, const int* e3, const int* s3, const int* mode, int name_len);
void y90dczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len);
void y90ddzn_(const char* name, const int* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len);
void y90dezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len);
void y90dfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len);
void y90dgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len);

/* ---- constants and machine parameters ----------------------------------- */
double x01aaf_(void);
double x01aaft_(void);
double x01aafn_(void);
double x01abf_(void);
double x01abft_(void);
double x01abfn_(void);
double x02ahf_(void);
double x02ahft_(void);
double x02ahfn_(void);
double x02ajf_(void);
double x02ajft_(void);
double x02ajfn_(void);
double x02akf_(void);
double x02akft_(void);
double x02akfn_(void);
double x02alf_(void);
double x02alft_(void);
double x02alfn_(void);
double x02amf_(void);
double x02amft_(void);
double x02amfn_(void);
double x02anf_(void);
double x02anft_(void);
double x02anfn_(void);
int x02bbf_(void);
int x02bbft_(void);
int x02bbfn_(void);
int x02bef_(void);
int x02beft_(void);
int x02befn_(void);
int x02bhf_(void);
int x02bhft_(void);
int x02bhfn_(void);
int x02bjf_(void);
int x02bjft_(void);
int x02bjfn_(void);
int x02bkf_(void);
int x02bkft_(void);
int x02bkfn_(void);
int x02blf_(void);
int x02blft_(void);
int x02blfn_(void);
qv_logical x02daf_(void);
qv_logical x02daft_(void);
qv_logical x02dafn_(void);
qv_logical x02djf_(void);
qv_logical x02djft_(void);
qv_logical x02djfn_(void);
float x02ajen_(void);
float x02aken_(void);
float x02alen_(void);
float x02amen_(void);
float x02anen_(void);
int x02bjen_(void);
int x02bken_(void);
int x02blen_(void);
double x02aezn_(void);
int x02bezn_(void);
void x02zaxn_(int* iwork, const int* liwork, double* rwork, const int* lrwork);
double x02zawn_(const double* a, const double* b);
qv_logical x02eazn_(const double* x);
qv_logical x02eazm_(const float* x);
qv_logical x02eayn_(const double* x, const double* y);
qv_logical x02eaym_(const float* x, const float* y);

/* ---- kernels' parameter-error reporter and its test pseudo-environment -- */
void f06aatn_(const char* name, const char* value, int name_len, int value_len);
void f06aaun_(const char* name, char* value, int name_len, int value_len);
void f06aavn_(const int* mode, const char* name, char* value, int name_len, int value_len);
void f06aazn_(const char* routine_name, const int* info, int routine_name_len);

#ifdef __cplusplus
}
#endif

#endif
