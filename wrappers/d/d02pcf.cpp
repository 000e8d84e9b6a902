// Entry, trace layer and hook of the one-step suite's range integrator d02pcf.
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr auto kN = ext::elem("IWSAV", 1);

constexpr qv::Routine kD02pcf{
    .name = "D02PCF",
    .args = cat(procedure("F"),
                args(in<double>("TWANT"), out<double>("TGOT"), inout<double>("YGOT", kN), out<double>("YPGOT", kN),
                     inout<double>("YMAX", kN), inout<double>("WORK", ext::val(0))),
                unused_user(), qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::pc::Set::messages,
};
}  // namespace

extern "C" {
void d02pcf_fh_(qv_proc f, const double* t, const int*, const double* y, double* yp, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02p_fun>(f, t, y, yp, iuser, ruser);
}

void d02pcft_(qv_proc f, qv_d02p_hook hook, const double* twant, double* tgot, double* ygot, double* ypgot,
              double* ymax, double* work, int* iuser, double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* eb, int* ie, int cwsav_len, int eb_len) {
    qv::trace<kD02pcf>(d02pcfn_, f, hook, twant, tgot, ygot, ypgot, ymax, work, iuser, ruser, cwsav, lwsav, iwsav,
                       rwsav, eb, ie, cwsav_len, eb_len);
}

void d02pcf_(qv_d02p_fun f, const double* twant, double* tgot, double* ygot, double* ypgot, double* ymax,
             double* work, int* ifail) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::UnusedUser u;
    qv::entry<kD02pcf>(d02pcft_, ifail, reinterpret_cast<qv_proc>(f), d02pcf_fh_, twant, tgot, ygot, ypgot, ymax,
                       work, u.iuser, u.ruser, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav, qv::d02p::kCwsavLen);
}
}  // extern "C"
