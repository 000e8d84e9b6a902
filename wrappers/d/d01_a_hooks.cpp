// The hooks of the a form, F(X, IUSER, RUSER): they belong to no entry and
// let other chapters' engines hand their own integrands to d01ajfn and
// d01amfn, carrying their parameters in IUSER and RUSER.
#include "qorvex/d01.h"
#include "qv/routine.hpp"

extern "C" {
double d01aja_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d01_fun_a>(f, x, iuser, ruser);
}
double d01ama_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d01_fun_a>(f, x, iuser, ruser);
}
}  // extern "C"
