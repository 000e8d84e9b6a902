/* qorvex: Bessel-type functions of real argument: J0, J1, Y0, Y1 (s17ae,
 * s17af, s17ac, s17ad), the Airy functions and their derivatives (s17ag to
 * s17ak), the zeros of J, Y, J' and Y' of any order (s17al), K0, K1, I0, I1
 * plain and scaled (s18ac, s18ad, s18cc, s18cd, s18ae, s18af, s18ce, s18cf),
 * the Kelvin functions (s19aa to s19ad), and the vectorised forms of all of
 * them (s17aq to s17ax, s18aq to s18at, s18cq to s18ct, s19an to s19ar).
 *
 * A function routine takes X and IFAIL and returns the value; its trace layer
 * and engine take X, ERRBUF (200 characters) and the error number, with
 * ERRBUF's length last. The scaled I0 and I1 cannot fail: their trace layers
 * and engines take X alone. A vectorised routine takes N, X, F and (except
 * s18cs, s18ct) IVALID, then IFAIL; below the entry ERRBUF and the error
 * number. The engines carry the coefficient sets for 16 significant decimal
 * digits only, the digit count x02bezn reports. Included by qorvex.h. */
#ifndef QORVEX_S_BESSEL_H
#define QORVEX_S_BESSEL_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- J0, J1, Y0, Y1 (s17ae, s17af, s17ac, s17ad) ----------------------------- */
double s17aef_(const double* x, int* ifail);
double s17aeft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17aefn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17aff_(const double* x, int* ifail);
double s17afft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17affn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17acf_(const double* x, int* ifail);
double s17acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17adf_(const double* x, int* ifail);
double s17adft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17adfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

/* ---- Ai, Bi, Ai', Bi' (s17ag to s17ak) --------------------------------------- */
double s17agf_(const double* x, int* ifail);
double s17agft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17agfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17ahf_(const double* x, int* ifail);
double s17ahft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17ahfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17ajf_(const double* x, int* ifail);
double s17ajft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17ajfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17akf_(const double* x, int* ifail);
double s17akft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s17akfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

/* ---- K0, K1 and their scaled forms (s18ac, s18ad, s18cc, s18cd) -------------- */
double s18acf_(const double* x, int* ifail);
double s18acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18adf_(const double* x, int* ifail);
double s18adft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18adfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18ccf_(const double* x, int* ifail);
double s18ccft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18ccfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18cdf_(const double* x, int* ifail);
double s18cdft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18cdfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

/* ---- I0, I1 (s18ae, s18af) --------------------------------------------------- */
double s18aef_(const double* x, int* ifail);
double s18aeft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18aefn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18aff_(const double* x, int* ifail);
double s18afft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18affn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s18cef_(const double* x, int* ifail);
double s18ceft_(const double* x);
double s18cefn_(const double* x);
double s18cff_(const double* x, int* ifail);
double s18cfft_(const double* x);
double s18cffn_(const double* x);

/* ---- Kelvin functions ber, bei, ker, kei (s19aa to s19ad) -------------------- */
double s19aaf_(const double* x, int* ifail);
double s19aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19abf_(const double* x, int* ifail);
double s19abft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19abfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19acf_(const double* x, int* ifail);
double s19acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19adf_(const double* x, int* ifail);
double s19adft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s19adfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

/* ---- zeros of J, Y, J' and Y' --------------------------------------------- */
void s17alf_(const double* a, const int* n, const int* mode, const double* rel, double* x, int* ifail);
void s17alft_(const double* a, const int* n, const int* mode, const double* rel, double* x, char* errbuf, int* ierr,
              int errbuf_len);
void s17alfn_(const double* a, const int* n, const int* mode, const double* rel, double* x, char* errbuf, int* ierr,
              int errbuf_len);

/* ---- vectorised forms ------------------------------------------------------ */
void s17aqf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17aqft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17aqfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17arf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17arft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17arfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17asf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17asft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17asfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17atf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17atft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17atfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17auf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17auft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17aufn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17avf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17avft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17avfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17awf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17awft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17awfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17axf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s17axft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s17axfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18aqf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18aqft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18aqfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18arf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18arft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18arfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18asf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18asft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18asfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18atf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18atft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18atfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18cqf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18cqft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18cqfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18crf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s18crft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18crfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19anf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s19anft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19anfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19apf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s19apft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19apfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19aqf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s19aqft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19aqfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19arf_(const int* n, const double* x, double* f, int* ivalid, int* ifail);
void s19arft_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s19arfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len);
void s18csf_(const int* n, const double* x, double* f, int* ifail);
void s18csft_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s18csfn_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s18ctf_(const int* n, const double* x, double* f, int* ifail);
void s18ctft_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s18ctfn_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_S_BESSEL_H */
