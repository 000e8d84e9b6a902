// Entry and trace layer of the one-step suite's setup d02pvf.
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02pvf{
    .name = "D02PVF",
    .args = cat(args(in<int>("NEQ"), in<double>("TSTART"), in<double>("YSTART", ext::max0("NEQ")),
                     in<double>("TEND"), in<double>("TOL"), in<double>("THRES", ext::max0("NEQ")), in<int>("METHOD"),
                     in<char>("TASK"), in<qv::logical>("ERRASS"), in<double>("HSTART"),
                     out<double>("WORK", ext::max0("LENWRK")), in<int>("LENWRK")),
                qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::pv::Set::messages,
};
}  // namespace

extern "C" {
void d02pvft_(const int* neq, const double* tstart, const double* ystart, const double* tend, const double* tol,
              const double* thres, const int* method, const char* task, const qv_logical* errass,
              const double* hstart, double* work, const int* lenwrk, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* eb, int* ie, int task_len, int cwsav_len, int eb_len) {
    qv::trace<kD02pvf>(d02pvfn_, neq, tstart, ystart, tend, tol, thres, method, task, errass, hstart, work, lenwrk,
                       cwsav, lwsav, iwsav, rwsav, eb, ie, task_len, cwsav_len, eb_len);
}

void d02pvf_(const int* neq, const double* tstart, const double* ystart, const double* tend, const double* tol,
             const double* thres, const int* method, const char* task, const qv_logical* errass,
             const double* hstart, double* work, const int* lenwrk, int* ifail, int task_len) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::entry<kD02pvf>(d02pvft_, ifail, neq, tstart, ystart, tend, tol, thres, method, task, errass, hstart, work,
                       lenwrk, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav, task_len, qv::d02p::kCwsavLen);
}
}  // extern "C"
