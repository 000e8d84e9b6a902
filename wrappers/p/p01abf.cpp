// The error exit's entry and trace layer; the trace layer logs nothing.
#include "qorvex/frame.h"

extern "C" {

int p01abft_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
             int srname_len, int rec_len) {
    return p01abfn_(ifail, ierror, srname, nrec, rec, srname_len, rec_len);
}

int p01abf_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
            int srname_len, int rec_len) {
    return p01abft_(ifail, ierror, srname, nrec, rec, srname_len, rec_len);
}

}  // extern "C"
