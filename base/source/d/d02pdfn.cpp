// Step-by-step integration: one call of the step core.
#include "qorvex/d02.h"

extern "C" void d02pdfn_(qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow, double* work,
                         int* iuser, double* ruser, char*, qv_logical* lwsav, int* iwsav, double* rwsav,
                         char* errbuf, int* ierr, int, int errbuf_len) {
    const int driver = 0;
    d02pdnn_(&driver, f, hook, tnow, ynow, ypnow, work, iuser, ruser, lwsav, iwsav, rwsav, errbuf, ierr, errbuf_len);
}
