// Complex safe division and complex plane rotations: entries and trace layers.
#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::logical;
using cplx = std::complex<double>;
namespace ext = qv::ext;
constexpr qv::Routine kF06clf{
    .name = "F06CLF",
    .args = args(in<cplx>("A"),
                 in<cplx>("B"),
                 out<logical>("FAIL")),
};
constexpr qv::Routine kF06ccf{
    .name = "F06CCF",
    .args = args(in<cplx>("T"),
                 out<double>("C"),
                 out<cplx>("S")),
};
constexpr qv::Routine kF06caf{
    .name = "F06CAF",
    .args = args(inout<cplx>("A"),
                 inout<cplx>("B"),
                 out<double>("C"),
                 out<cplx>("S")),
};
constexpr qv::Routine kF06cdf{
    .name = "F06CDF",
    .args = args(in<cplx>("T"),
                 out<cplx>("C"),
                 out<double>("S")),
};
constexpr qv::Routine kF06cbf{
    .name = "F06CBF",
    .args = args(inout<cplx>("A"),
                 inout<cplx>("B"),
                 out<cplx>("C"),
                 out<double>("S")),
};
constexpr qv::Routine kF06chf{
    .name = "F06CHF",
    .args = args(inout<cplx>("X"),
                 inout<cplx>("Y"),
                 inout<cplx>("Z"),
                 in<double>("C"),
                 in<cplx>("S")),
};
}  // namespace

extern "C" {
qv_complex f06clft_(const qv_complex* a, const qv_complex* b, qv_logical* fail) {
    return qv::trace<kF06clf>(f06clfn_, a, b, fail);
}
qv_complex f06clf_(const qv_complex* a, const qv_complex* b, qv_logical* fail) { return f06clft_(a, b, fail); }
void f06ccft_(const qv_complex* t, double* c, qv_complex* s) { qv::trace<kF06ccf>(f06ccfn_, t, c, s); }
void f06ccf_(const qv_complex* t, double* c, qv_complex* s) { f06ccft_(t, c, s); }
void f06caft_(qv_complex* a, qv_complex* b, double* c, qv_complex* s) { qv::trace<kF06caf>(f06cafn_, a, b, c, s); }
void f06caf_(qv_complex* a, qv_complex* b, double* c, qv_complex* s) { f06caft_(a, b, c, s); }
void f06cdft_(const qv_complex* t, qv_complex* c, double* s) { qv::trace<kF06cdf>(f06cdfn_, t, c, s); }
void f06cdf_(const qv_complex* t, qv_complex* c, double* s) { f06cdft_(t, c, s); }
void f06cbft_(qv_complex* a, qv_complex* b, qv_complex* c, double* s) { qv::trace<kF06cbf>(f06cbfn_, a, b, c, s); }
void f06cbf_(qv_complex* a, qv_complex* b, qv_complex* c, double* s) { f06cbft_(a, b, c, s); }
void f06chft_(qv_complex* x, qv_complex* y, qv_complex* z, const double* c, const qv_complex* s) {
    qv::trace<kF06chf>(f06chfn_, x, y, z, c, s);
}
void f06chf_(qv_complex* x, qv_complex* y, qv_complex* z, const double* c, const qv_complex* s) {
    f06chft_(x, y, z, c, s);
}
}  // extern "C"
