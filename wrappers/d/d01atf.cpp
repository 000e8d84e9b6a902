// Entry, trace layer and hook of d01atf (finite range, extrapolation, vectorised integrand).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01atf{
    .name = "D01ATF",
    .args = cat(finite_range(), tolerances_to_end()),
    .messages = aj::Set::messages,
};
}  // namespace

extern "C" {
void d01atf_fh_(qv_proc f, const double* x, double* fv, const int* n, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d01_vfun>(f, x, fv, n, iuser, ruser);
}

void d01atft_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01atf>(d01atfn_, f, hook, a, b, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser, ruser, eb, ie,
                       eb_len);
}

void d01atf_(qv_d01_vfun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01atf>(d01atft_, ifail, reinterpret_cast<qv_proc>(f), d01atf_fh_, a, b, epsabs, epsrel, result, abserr,
                       w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
