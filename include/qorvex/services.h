/* qorvex: frame services: threads and ranges, transposition, complex helpers, inner products, files on units, date and time, identification. Included by qorvex.h. */
#ifndef QORVEX_SERVICES_H
#define QORVEX_SERVICES_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- threads and ranges (engine level: no entry, no trace, no failure) -- */
int w01aazn_(void);
int w01aayn_(int* nt);
void w01aaxn_(const int* t, int* tid);
int w01aaun_(void);
void w01aawn_(const int* t, const int* b, const int* n, int* first, int* last);
qv_logical w01aavn_(void);
void w01aatn_(const int* nt);
double w00aazn_(const double* a, const double* b);
float w00aazm_(const float* a, const float* b);
double w02aazn_(const int* n);

/* ---- transposition and band copies (engine level) ------------------------ */
void w06aayn_(const int* n, double* a, const int* lda);
void w06aazn_(const int* t, const int* tid, const int* nb, const int* n, double* a, const int* lda);
void w06aarn_(const int* n, const int* t, int* nb);
void w06bbyn_(const int* n, qv_complex* a, const int* lda);
void w06bbzn_(const int* t, const int* tid, const int* nb, const int* n, qv_complex* a, const int* lda);
void w06bbrn_(const int* n, const int* t, int* nb);
void w06abyn_(const int* m, const int* n, const double* a, const int* lda, double* b, const int* ldb);
void w06abwn_(const int* m, const int* n, const double* a, const int* lda, double* b, const int* ldb);
void w06abxn_(const int* m, const int* n, const int* nb, const double* a, const int* lda, double* b,
              const int* ldb);
void w06abzn_(const int* t, const int* tid, const int* m, const int* n, const int* nb, const int* s,
              const double* a, const int* lda, double* b, const int* ldb);
void w06abvn_(const int* m, const int* n, const double* a, double* b);
void w06bayn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb);
void w06bawn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb);
void w06baxn_(const int* m, const int* n, const int* nb, const qv_complex* a, const int* lda, qv_complex* b,
              const int* ldb);
void w06bazn_(const int* t, const int* tid, const int* m, const int* n, const int* nb, const int* s,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb);
void w06cazn_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab,
              double* b);
void w06cczn_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab,
              qv_complex* b);

/* ---- complex arithmetic helpers ----------------------------------------- */
void a02aaf_(const double* xr, const double* xi, double* yr, double* yi);
void a02aaft_(const double* xr, const double* xi, double* yr, double* yi);
void a02aafn_(const double* xr, const double* xi, double* yr, double* yi);
double a02abf_(const double* xr, const double* xi);
double a02abft_(const double* xr, const double* xi);
double a02abfn_(const double* xr, const double* xi);
void a02acf_(const double* xr, const double* xi, const double* yr, const double* yi, double* zr, double* zi);
void a02acft_(const double* xr, const double* xi, const double* yr, const double* yi, double* zr, double* zi);
void a02acfn_(const double* xr, const double* xi, const double* yr, const double* yi, double* zr, double* zi);

/* ---- extended-precision inner products ----------------------------------- */
void x03aaf_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
             const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2,
             const qv_logical* sw, int* ifail);
void x03aaft_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2,
              const qv_logical* sw, char* errbuf, int* ierr, int errbuf_len);
void x03aafn_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2,
              const qv_logical* sw, char* errbuf, int* ierr, int errbuf_len);
void x03abf_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
             const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx, const qv_logical* sw,
             int* ifail);
void x03abft_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx, const qv_logical* sw,
              char* errbuf, int* ierr, int errbuf_len);
void x03abfn_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx, const qv_logical* sw,
              char* errbuf, int* ierr, int errbuf_len);
void x03aayn_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2);
void x03abyn_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx);
/* Save the x87 control word and set 53-bit precision, round to nearest;
 * restore it. */
void x03aaw_(int* saved);
void x03aax_(const int* saved);

/* ---- files on units ------------------------------------------------------ */
void x04acf_(const int* iounit, const char* file, const int* mode, int* ifail, int file_len);
void x04acft_(const int* iounit, const char* file, const int* mode, char* errbuf, int* ierr, int file_len,
              int errbuf_len);
void x04acfn_(const int* iounit, const char* file, const int* mode, char* errbuf, int* ierr, int file_len,
              int errbuf_len);
void x04adf_(const int* iounit, int* ifail);
void x04adft_(const int* iounit, char* errbuf, int* ierr, int errbuf_len);
void x04adfn_(const int* iounit, char* errbuf, int* ierr, int errbuf_len);
void x04acxn_(const char* file, const int* mode, int* iounit, const int* recl, char* errbuf, int* ierr,
              int file_len, int errbuf_len);
void x04aczn_(int* iounit, int* ierr);

/* ---- date and time -------------------------------------------------------- */
/* Date-time vectors: year, month, day, hour, minute, second, millisecond. */
void x05aaf_(int* itime);
void x05aaft_(int* itime);
void x05aafn_(int* itime);
/* Character-valued: the 30-character result buffer and its length first. */
void x05abf_(char* result, int result_len, const int* itime);
void x05abft_(char* result, int result_len, const int* itime);
void x05abfn_(char* result, int result_len, const int* itime);
int x05acf_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len);
int x05acft_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len);
int x05acfn_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len);
void x05adf_(const int* itimes, const int* itimef, int* days, double* secs, int* ifail);
void x05adft_(const int* itimes, const int* itimef, int* days, double* secs, char* errbuf, int* ierr,
              int errbuf_len);
void x05adfn_(const int* itimes, const int* itimef, int* days, double* secs, char* errbuf, int* ierr,
              int errbuf_len);
double x05baf_(void);
double x05baft_(void);
double x05bafn_(void);
int x05aazn_(const char* s, const int* l, int s_len);
void x05abzn_(const int* value, char* s, const int* ndig, int s_len);
void x05acxn_(const char* s, const int* l, int* pos, int* first, int* last, int s_len);
int x05acyn_(const char* tok, const int* l, int tok_len);
void x05aczn_(const char* ctime, int* itime, int ctime_len);
void x05adzn_(const int* itime, long long* jday, int* msday, qv_logical* ok);

/* ---- library identification ---------------------------------------------- */
void a00aaf_(void);
void a00adf_(char* impttl, char* fpprec, char* prodcd, int* relmaj, int* relmin, char* hwtype, char* osname,
             char* compnm, char* vendlb, int impttl_len, int fpprec_len, int prodcd_len, int hwtype_len,
             int osname_len, int compnm_len, int vendlb_len);
/* Blocks of 20 lines of length *len each. */
void a00aazu_(char* block, const int* len, int block_len);
void a00abzn_(char* block, const int* len, int block_len);
void a00adzu_(char* impttl, char* fpprec, char* prodcd, char* major, char* minor, char* hwtype, char* osname,
              char* compnm, char* vendlb, int impttl_len, int fpprec_len, int prodcd_len, int major_len,
              int minor_len, int hwtype_len, int osname_len, int compnm_len, int vendlb_len);

#ifdef __cplusplus
}
#endif

#endif
