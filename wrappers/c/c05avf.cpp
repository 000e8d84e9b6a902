// Entry and trace layer of c05avf (the search for a sign change by reverse
// communication).
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC05avf{
    .name = "C05AVF",
    .args = args(inout<double>("X"), in<double>("FX"), inout<double>("H"), in<double>("BOUNDL"),
                 in<double>("BOUNDU"), inout<double>("Y"), inout<double>("C", ext::val(11)), inout<int>("IND"),
                 errbuf(), ifail()),
    .messages = qv::c05::av::Set::messages,
};
}  // namespace

extern "C" {
void c05avft_(double* x, const double* fx, double* h, const double* boundl, const double* boundu, double* y,
              double* c, int* ind, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05avf>(c05avfn_, x, fx, h, boundl, boundu, y, c, ind, errbuf, ierr, errbuf_len);
}
void c05avf_(double* x, const double* fx, double* h, const double* boundl, const double* boundu, double* y,
             double* c, int* ind, int* ifail) {
    qv::entry_rc<kC05avf>(c05avft_, ifail, ind, x, fx, h, boundl, boundu, y, c, ind);
}
}  // extern "C"
