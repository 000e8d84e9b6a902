// Entry, trace layer and hook of d01ajf (finite range, extrapolation).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01ajf{
    .name = "D01AJF",
    .args = cat(finite_range(), tolerances_to_end()),
    .messages = aj::Set::messages,
};
}  // namespace

extern "C" {
double d01ajf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(f, x, iuser, ruser);
}

void d01ajft_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs, const double* epsrel,
              double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01ajf>(d01ajfn_, f, hook, a, b, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser, ruser, eb, ie,
                       eb_len);
}

void d01ajf_(qv_d01_fun f, const double* a, const double* b, const double* epsabs, const double* epsrel, double* result,
             double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01ajf>(d01ajft_, ifail, reinterpret_cast<qv_proc>(f), d01ajf_fh_, a, b, epsabs, epsrel, result, abserr,
                       w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
