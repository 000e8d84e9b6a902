// Entry, trace layer and hook of the one-step suite's step integrator d02pdf.
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02pdf{
    .name = "D02PDF",
    .args = cat(procedure("F"),
                args(out<double>("TNOW"), out<double>("YNOW", ext::elem("IWSAV", 1)), out<double>("YPNOW", ext::elem("IWSAV", 1)),
                     inout<double>("WORK", ext::val(0))),
                unused_user(), qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::pd::Set::messages,
};
}  // namespace

extern "C" {
void d02pdf_fh_(qv_proc f, const double* t, const int*, const double* y, double* yp, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02p_fun>(f, t, y, yp, iuser, ruser);
}

void d02pdft_(qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow, double* work, int* iuser,
              double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* eb, int* ie,
              int cwsav_len, int eb_len) {
    qv::trace<kD02pdf>(d02pdfn_, f, hook, tnow, ynow, ypnow, work, iuser, ruser, cwsav, lwsav, iwsav, rwsav, eb, ie,
                       cwsav_len, eb_len);
}

void d02pdf_(qv_d02p_fun f, double* tnow, double* ynow, double* ypnow, double* work, int* ifail) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::UnusedUser u;
    qv::entry<kD02pdf>(d02pdft_, ifail, reinterpret_cast<qv_proc>(f), d02pdf_fh_, tnow, ynow, ypnow, work, u.iuser,
                       u.ruser, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav, qv::d02p::kCwsavLen);
}
}  // extern "C"
