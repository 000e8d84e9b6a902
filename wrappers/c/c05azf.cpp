// Entry and trace layer of c05azf (a zero in a bracket by reverse communication).
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC05azf{
    .name = "C05AZF",
    .args = args(inout<double>("X"), inout<double>("Y"), in<double>("FX"), in<double>("TOLX"), in<int>("IR"),
                 inout<double>("C", ext::val(17)), inout<int>("IND"), errbuf(), ifail()),
    .messages = qv::c05::az::Set::messages,
};
}  // namespace

extern "C" {
void c05azft_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c, int* ind,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05azf>(c05azfn_, x, y, fx, tolx, ir, c, ind, errbuf, ierr, errbuf_len);
}
void c05azf_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c, int* ind,
             int* ifail) {
    qv::entry_rc<kC05azf>(c05azft_, ifail, ind, x, y, fx, tolx, ir, c, ind);
}
}  // extern "C"
