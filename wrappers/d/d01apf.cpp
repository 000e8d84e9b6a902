// Entry, trace layer and hook of d01apf (algebraic-logarithmic end-point
// weights).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01apf{
    .name = "D01APF",
    .args = cat(procedure("G"),
                args(in<double>("A"), in<double>("B"), in<double>("ALFA"), in<double>("BETA"), in<int>("KEY")),
                tolerances_to_end()),
    .messages = ap::Set::messages,
};
}  // namespace

extern "C" {
double d01apf_gh_(qv_proc g, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(g, x, iuser, ruser);
}

void d01apft_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const int* key, const double* epsabs, const double* epsrel, double* result, double* abserr, double* w,
              const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01apf>(d01apfn_, g, hook, a, b, alfa, beta, key, epsabs, epsrel, result, abserr, w, lw, iw, liw,
                       iuser, ruser, eb, ie, eb_len);
}

void d01apf_(qv_d01_fun g, const double* a, const double* b, const double* alfa, const double* beta, const int* key,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01apf>(d01apft_, ifail, reinterpret_cast<qv_proc>(g), d01apf_gh_, a, b, alfa, beta, key, epsabs,
                       epsrel, result, abserr, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
