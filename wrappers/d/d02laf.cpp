// Entry, trace layer and hook of d02laf, the Runge-Kutta-Nystrom integrator.
#include "d02la_routines.hpp"
#include "qorvex/d02_nystrom.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02laf{
    .name = "D02LAF",
    .args = cat(procedure("FCN"),
                args(in<int>("NEQ"), inout<double>("T"), in<double>("TEND"), inout<double>("Y", ext::arg("NEQ")),
                     inout<double>("YP", ext::arg("NEQ")), inout<double>("YDP", ext::arg("NEQ")),
                     inout<double>("RWORK", ext::arg("LRWORK")), in<int>("LRWORK")),
                unused_user(), args(qv::d02la::lwsav(), qv::d02la::iwsav(), qv::d02la::rwsav(), errbuf(), ifail())),
    .messages = qv::d02la::la::Set::messages,
};
}  // namespace

extern "C" {
void d02laf_fcnh_(qv_proc fcn, const int* neq, const double* t, const double* y, double* f, int* iuser,
                  double* ruser) {
    qv::hooks::plain<qv_d02la_fcn>(fcn, neq, t, y, f, iuser, ruser);
}

void d02laft_(qv_proc fcn, qv_d02la_fcnh fcnh, const int* neq, double* t, const double* tend, double* y, double* yp,
              double* ydp, double* rwork, const int* lrwork, int* iuser, double* ruser, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* eb, int* ie, int eb_len) {
    qv::trace<kD02laf>(d02lafn_, fcn, fcnh, neq, t, tend, y, yp, ydp, rwork, lrwork, iuser, ruser, lwsav, iwsav,
                       rwsav, eb, ie, eb_len);
}

void d02laf_(qv_d02la_fcn fcn, const int* neq, double* t, const double* tend, double* y, double* yp, double* ydp,
             double* rwork, const int* lrwork, int* ifail) {
    qv::d02la::Block& b = qv::d02la::block();
    qv::UnusedUser u;
    qv::entry<kD02laf>(d02laft_, ifail, reinterpret_cast<qv_proc>(fcn), d02laf_fcnh_, neq, t, tend, y, yp, ydp, rwork,
                       lrwork, u.iuser, u.ruser, b.lwsav, b.iwsav, b.rwsav);
}
}  // extern "C"
