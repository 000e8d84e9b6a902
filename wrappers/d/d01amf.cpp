// Entry, trace layer and hook of d01amf (semi-infinite and infinite ranges).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01amf{
    .name = "D01AMF",
    .args = cat(procedure("F"), args(in<double>("BOUND"), in<int>("INF")), tolerances_to_end()),
    .messages = am::Set::messages,
};
}  // namespace

extern "C" {
double d01amf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(f, x, iuser, ruser);
}

void d01amft_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01amf>(d01amfn_, f, hook, bound, inf, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser, ruser, eb,
                       ie, eb_len);
}

void d01amf_(qv_d01_fun f, const double* bound, const int* inf, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01amf>(d01amft_, ifail, reinterpret_cast<qv_proc>(f), d01amf_fh_, bound, inf, epsabs, epsrel, result,
                       abserr, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
