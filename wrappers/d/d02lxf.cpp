// Entry and trace layer of d02lxf, the setup of the Runge-Kutta-Nystrom suite.
#include "d02la_routines.hpp"
#include "qorvex/d02_nystrom.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02lxf{
    .name = "D02LXF",
    .args = args(in<int>("NEQ"), in<double>("H"), in<double>("TOL"), in<double>("THRES", ext::arg("NEQ")),
                 in<double>("THRESP", ext::arg("NEQ")), in<int>("MAXSTP"), inout<qv::logical>("START"),
                 in<qv::logical>("ONESTP"), in<qv::logical>("HIGH"), inout<double>("RWORK", ext::arg("LRWORK")),
                 in<int>("LRWORK"), qv::d02la::lwsav(), qv::d02la::iwsav(), errbuf(), ifail()),
    .messages = qv::d02la::lx::Set::messages,
};
}  // namespace

extern "C" {
void d02lxft_(const int* neq, const double* h, const double* tol, const double* thres, const double* thresp,
              const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
              const int* lrwork, qv_logical* lwsav, int* iwsav, char* eb, int* ie, int eb_len) {
    qv::trace<kD02lxf>(d02lxfn_, neq, h, tol, thres, thresp, maxstp, start, onestp, high, rwork, lrwork, lwsav, iwsav,
                       eb, ie, eb_len);
}

void d02lxf_(const int* neq, const double* h, const double* tol, const double* thres, const double* thresp,
             const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
             const int* lrwork, int* ifail) {
    qv::d02la::Block& b = qv::d02la::block();
    qv::entry<kD02lxf>(d02lxft_, ifail, neq, h, tol, thres, thresp, maxstp, start, onestp, high, rwork, lrwork,
                       b.lwsav, b.iwsav);
}
}  // extern "C"
