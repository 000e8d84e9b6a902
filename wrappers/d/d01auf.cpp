// Entry, trace layer and hook of d01auf (finite range, chosen rule,
// vectorised integrand).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01auf{
    .name = "D01AUF",
    .args = cat(finite_range(), args(in<int>("KEY")), tolerances_to_end()),
    .messages = au::Set::messages,
};
}  // namespace

extern "C" {
void d01auf_fh_(qv_proc f, const double* x, double* fv, const int* n, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d01_vfun>(f, x, fv, n, iuser, ruser);
}

void d01auft_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01auf>(d01aufn_, f, hook, a, b, key, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser, ruser, eb,
                       ie, eb_len);
}

void d01auf_(qv_d01_vfun f, const double* a, const double* b, const int* key, const double* epsabs,
             const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
             int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01auf>(d01auft_, ifail, reinterpret_cast<qv_proc>(f), d01auf_fh_, a, b, key, epsabs, epsrel, result,
                       abserr, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
