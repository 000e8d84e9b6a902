// Entry, trace layer and hook of d01anf (sine and cosine weights).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01anf{
    .name = "D01ANF",
    .args = cat(procedure("G"), args(in<double>("A"), in<double>("B"), in<double>("OMEGA"), in<int>("KEY")),
                tolerances_to_end()),
    .messages = an::Set::messages,
};
}  // namespace

extern "C" {
double d01anf_gh_(qv_proc g, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(g, x, iuser, ruser);
}

void d01anft_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* omega, const int* key,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01anf>(d01anfn_, g, hook, a, b, omega, key, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser,
                       ruser, eb, ie, eb_len);
}

void d01anf_(qv_d01_fun g, const double* a, const double* b, const double* omega, const int* key,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01anf>(d01anft_, ifail, reinterpret_cast<qv_proc>(g), d01anf_gh_, a, b, omega, key, epsabs, epsrel,
                       result, abserr, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
