/* qorvex: sorting and searching: sorting of vectors, ranking of vectors and of
 * matrix rows and columns, rearranging by ranks, binary search and
 * permutation utilities.
 *
 * Each user routine m01??f has its trace layer m01??ft and its engine
 * m01??fn; engines of other chapters call the engines directly with an error
 * record of their own. ORDER is examined by its first character only.
 * Hidden lengths follow in the order of the character arguments. */
#ifndef QORVEX_M01_H
#define QORVEX_M01_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* m01dzf's comparison: true when item I must come after item J. */
typedef qv_logical (*qv_m01_compar)(const int* i, const int* j);
/* Its hook: calls the comparison with (I, J); IUSER and RUSER are the
 * entry's own arrays. */
typedef qv_logical (*qv_m01_compar_hook)(qv_m01_compar compar, const int* i, const int* j, int* iuser,
                                         double* ruser);
/* m01cdzn's comparison of two 8-byte items, called directly: true when the
 * first must come after the second. */
typedef qv_logical (*qv_m01_item_compar)(const void* x, const void* y);

/* ---- vector sorting ------------------------------------------------------ */
void m01caf_(double* rv, const int* m1, const int* m2, const char* order, int* ifail, int order_len);
void m01caft_(double* rv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr, int order_len,
              int errbuf_len);
int m01cafn_(double* rv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr, int order_len,
             int errbuf_len);
void m01cbf_(int* iv, const int* m1, const int* m2, const char* order, int* ifail, int order_len);
void m01cbft_(int* iv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr, int order_len,
              int errbuf_len);
int m01cbfn_(int* iv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr, int order_len,
             int errbuf_len);
void m01ccf_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, int* ifail,
             int ch_len, int order_len);
void m01ccft_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, char* errbuf,
              int* ierr, int ch_len, int order_len, int errbuf_len);
int m01ccfn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, char* errbuf,
             int* ierr, int ch_len, int order_len, int errbuf_len);

/* Drivers: the parallel merge sort over the workspace WORK(1:LWORK) when
 * HAVE_WORK is true, else the serial sort in place. The character driver's
 * workspace holds LWORK slots of LEN(CH(1)) characters. */
void m01cayn_(double* rv, const int* m1, const int* m2, const char* order, double* work, const int* lwork,
              const qv_logical* have_work, int order_len);
void m01cbyn_(int* iv, const int* m1, const int* m2, const char* order, int* work, const int* lwork,
              const qv_logical* have_work, int order_len);
void m01ccyn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, char* work,
              const int* lwork, const qv_logical* have_work, int ch_len, int order_len);

/* Stable merge of the sorted runs FIRST:MID and MID+1:LAST through WORK,
 * which is indexed like the data. The character merge takes the element
 * length LEN and the slot width SLOT of WORK (SLOT >= LEN; copies into a
 * slot are padded with blanks). */
void m01caxn_(double* rv, const int* first, const int* mid, const int* last, double* work);
void m01cbxn_(int* iv, const int* first, const int* mid, const int* last, int* work);
void m01ccxn_(char* ch, const int* first, const int* mid, const int* last, char* work, const int* l1, const int* l2,
              const int* len, const int* slot);

/* Serial sort core: quicksort with a re-pivoting rule and a final insertion
 * pass; no checks, no failure. */
void m01cazn_(double* rv, const int* m1, const int* m2, const char* order, int order_len);
void m01cbzn_(int* iv, const int* m1, const int* m2, const char* order, int order_len);
void m01cczn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, int ch_len,
              int order_len);
void m01cdzn_(void* items, const int* m1, const int* m2, qv_m01_item_compar compar);

/* ---- binary search -------------------------------------------------------- */
int m01naf_(const qv_logical* valid, const double* rv, const int* m1, const int* m2, const double* item,
            int* ifail);
int m01naft_(const qv_logical* valid, const double* rv, const int* m1, const int* m2, const double* item,
             char* errbuf, int* ierr, int errbuf_len);
int m01nafn_(const qv_logical* valid, const double* rv, const int* m1, const int* m2, const double* item,
             char* errbuf, int* ierr, int errbuf_len);
int m01nbf_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item, int* ifail);
int m01nbft_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item, char* errbuf,
             int* ierr, int errbuf_len);
int m01nbfn_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item, char* errbuf,
             int* ierr, int errbuf_len);
int m01ncf_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item, int* ifail,
            int ch_len, int item_len);
int m01ncft_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item, char* errbuf,
             int* ierr, int ch_len, int item_len, int errbuf_len);
int m01ncfn_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item, char* errbuf,
             int* ierr, int ch_len, int item_len, int errbuf_len);
/* Search kernels (no checks) and order checks (first i with element i >
 * element i+1, else 0). */
int m01nazn_(const double* rv, const int* m1, const int* m2, const double* item);
int m01nbzn_(const int* iv, const int* m1, const int* m2, const int* item);
int m01nczn_(const char* ch, const int* m1, const int* m2, const char* item, int ch_len, int item_len);
int m01nayn_(const double* rv, const int* m1, const int* m2);
int m01nbyn_(const int* iv, const int* m1, const int* m2);
int m01ncyn_(const char* ch, const int* m1, const int* m2, int ch_len);

/* ---- permutations ---------------------------------------------------------- */
void m01zaf_(int* iperm, const int* m1, const int* m2, int* ifail);
void m01zaft_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len);
int m01zafn_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len);
void m01zbf_(int* iperm, const int* m1, const int* m2, int* ifail);
void m01zbft_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len);
void m01zbfn_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len);
void m01zcf_(int* iperm, const int* m1, const int* m2, int* icycl, int* ifail);
void m01zcft_(int* iperm, const int* m1, const int* m2, int* icycl, char* errbuf, int* ierr, int errbuf_len);
void m01zcfn_(int* iperm, const int* m1, const int* m2, int* icycl, char* errbuf, int* ierr, int errbuf_len);

/* ---- vector ranking ---------------------------------------------------------- */
void m01daf_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, int* ifail,
             int order_len);
void m01daft_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf, int* ierr,
              int order_len, int errbuf_len);
void m01dafn_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf, int* ierr,
              int order_len, int errbuf_len);
void m01dbf_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, int* ifail, int order_len);
void m01dbft_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf, int* ierr,
              int order_len, int errbuf_len);
void m01dbfn_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf, int* ierr,
              int order_len, int errbuf_len);
void m01dcf_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
             int* irank, int* ifail, int ch_len, int order_len);
void m01dcft_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
              int* irank, char* errbuf, int* ierr, int ch_len, int order_len, int errbuf_len);
void m01dcfn_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
              int* irank, char* errbuf, int* ierr, int ch_len, int order_len, int errbuf_len);

/* ---- matrix row and column ranking (SORDER first in the trace layers) ------ */
void m01def_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len);
void m01deft_(const int* sorder, const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01defn_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
              const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01dff_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len);
void m01dfft_(const int* sorder, const int* im, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01dffn_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
              const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01djf_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len);
void m01djft_(const int* sorder, const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01djfn_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
              const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01dkf_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len);
void m01dkft_(const int* sorder, const int* im, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);
void m01dkfn_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
              const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len);

/* ---- ranking with a caller comparison ---------------------------------------- */
void m01dzf_(qv_m01_compar compar, const int* m1, const int* m2, int* irank, int* ifail);
void m01dzft_(qv_m01_compar compar, qv_m01_compar_hook hook, const int* m1, const int* m2, int* irank, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len);
void m01dzfn_(qv_m01_compar compar, qv_m01_compar_hook hook, const int* m1, const int* m2, int* irank, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len);
qv_logical m01dzf_comparh_(qv_m01_compar compar, const int* i, const int* j, int* iuser, double* ruser);

/* ---- rearranging by ranks ------------------------------------------------------ */
void m01eaf_(double* rv, const int* m1, const int* m2, int* irank, int* ifail);
void m01eaft_(double* rv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);
void m01eafn_(double* rv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);
void m01ebf_(int* iv, const int* m1, const int* m2, int* irank, int* ifail);
void m01ebft_(int* iv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);
void m01ebfn_(int* iv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);
void m01ecf_(char* ch, const int* m1, const int* m2, int* irank, int* ifail, int ch_len);
void m01ecft_(char* ch, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int ch_len,
              int errbuf_len);
void m01ecfn_(char* ch, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int ch_len,
              int errbuf_len);
void m01edf_(qv_complex* cv, const int* m1, const int* m2, int* irank, int* ifail);
void m01edft_(qv_complex* cv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);
void m01edfn_(qv_complex* cv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_M01_H */
