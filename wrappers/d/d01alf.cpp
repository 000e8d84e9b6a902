// Entry, trace layer and hook of d01alf (finite range with break points).
#include <algorithm>

#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01alf{
    .name = "D01ALF",
    .args = cat(finite_range(), args(in<int>("NPTS"), in<double>("POINTS", qv::ext::fn(+[](const qv::ArgView& v) {
                                                                     return std::max(v.i("NPTS"), 1);
                                                                 }))),
                tolerances_to_end()),
    .messages = al::Set::messages,
};
}  // namespace

extern "C" {
double d01alf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(f, x, iuser, ruser);
}

void d01alft_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* npts, const double* points,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01alf>(d01alfn_, f, hook, a, b, npts, points, epsabs, epsrel, result, abserr, w, lw, iw, liw, iuser,
                       ruser, eb, ie, eb_len);
}

void d01alf_(qv_d01_fun f, const double* a, const double* b, const int* npts, const double* points,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01alf>(d01alft_, ifail, reinterpret_cast<qv_proc>(f), d01alf_fh_, a, b, npts, points, epsabs, epsrel,
                       result, abserr, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
