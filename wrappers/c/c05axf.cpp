// Entry and trace layer of c05axf (the continuation method by reverse
// communication).
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC05axf{
    .name = "C05AXF",
    .args = args(inout<double>("X"), in<double>("FX"), in<double>("TOL"), in<int>("IR"), in<double>("SCAL"),
                 inout<double>("C", ext::val(26)), inout<int>("IND"), errbuf(), ifail()),
    .messages = qv::c05::ax::Set::messages,
};
}  // namespace

extern "C" {
void c05axft_(double* x, const double* fx, const double* tol, const int* ir, const double* scal, double* c,
              int* ind, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05axf>(c05axfn_, x, fx, tol, ir, scal, c, ind, errbuf, ierr, errbuf_len);
}
void c05axf_(double* x, const double* fx, const double* tol, const int* ir, const double* scal, double* c, int* ind,
             int* ifail) {
    qv::entry_rc<kC05axf>(c05axft_, ifail, ind, x, fx, tol, ir, scal, c, ind);
}
}  // extern "C"
