// The 1-norm estimators f04ycf and f04zcf: entries and trace layers, and the
// process-wide blocks that keep each entry's estimation state between calls
// (ten words, zero at load; the first three serve as IWSAV). One estimation
// per entry can be in progress at a time.
#include "qorvex/f06_matrix.h"
#include "f/f04_failures.hpp"
#include "qv/routine.hpp"

extern "C" {
struct {
    int iwsav[10];
} cf04yc_, cf04zc_;
}

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;
namespace ext = qv::ext;

constexpr qv::Routine kF04ycf{
    .name = "F04YCF",
    .args = args(inout<int>("ICASE"), in<int>("N"), inout<double>("X", ext::max0("N")), inout<double>("ESTNRM"),
                 inout<double>("WORK", ext::max0("N")), inout<int>("IWORK", ext::max0("N")),
                 inout<int>("IWSAV", ext::val(10)), errbuf(), ifail()),
    .messages = qv::estimate::EstimatorFailures::messages,
};
constexpr qv::Routine kF04zcf{
    .name = "F04ZCF",
    .args = args(inout<int>("ICASE"), in<int>("N"), inout<cplx>("X", ext::max0("N")), inout<double>("ESTNRM"),
                 inout<cplx>("WORK", ext::max0("N")), inout<int>("IWSAV", ext::val(10)), errbuf(), ifail()),
    .messages = qv::estimate::EstimatorFailures::messages,
};
}  // namespace

extern "C" {
void f04ycft_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kF04ycf>(f04ycfn_, icase, n, x, estnrm, work, iwork, iwsav, errbuf, ierr, errbuf_len);
}
// IFAIL is the caller's until the estimation ends (ICASE back to 0).
void f04ycf_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* ifail) {
    int result = *ifail;
    qv::entry<kF04ycf>(f04ycft_, &result, icase, n, x, estnrm, work, iwork, cf04yc_.iwsav);
    if (*icase == 0) *ifail = result;
}
void f04zcft_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::trace<kF04zcf>(f04zcfn_, icase, n, x, estnrm, work, iwsav, errbuf, ierr, errbuf_len);
}
void f04zcf_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* ifail) {
    int result = *ifail;
    qv::entry<kF04zcf>(f04zcft_, &result, icase, n, x, estnrm, work, cf04zc_.iwsav);
    if (*icase == 0) *ifail = result;
}
}  // extern "C"
