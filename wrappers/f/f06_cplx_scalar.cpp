// Complex safe division and complex plane rotations: entries and trace layers.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_complex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;
using cplx = std::complex<double>;
constexpr auto kF06clf = safe_quotient<cplx>("F06CLF");
constexpr auto kF06ccf = rotation_of_tangent<cplx, double, cplx>("F06CCF");
constexpr auto kF06caf = rotation_of_pair<false, cplx, double, cplx>("F06CAF");
constexpr auto kF06cdf = rotation_of_tangent<cplx, cplx, double>("F06CDF");
constexpr auto kF06cbf = rotation_of_pair<false, cplx, cplx, double>("F06CBF");
constexpr auto kF06chf = rotation_2x2<cplx>("F06CHF");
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
