// Entries and trace layers of the Lambert W routines c05baf (real) and c05bbf
// (complex, any branch).
#include <complex>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;

constexpr qv::Routine kC05baf{
    .name = "C05BAF",
    .args = args(in<double>("X"), in<int>("BRANCH"), in<qv::logical>("OFFSET"), errbuf(), ifail()),
    .messages = qv::c05::ba::Set::messages,
};
constexpr qv::Routine kC05bbf{
    .name = "C05BBF",
    .args = args(in<int>("BRANCH"), in<int>("IOFFSET"), in<cplx>("Z"), out<cplx>("W"), out<double>("RESID"),
                 errbuf(), ifail()),
    .messages = qv::c05::bb::Set::messages,
};
}  // namespace

extern "C" {
double c05baft_(const double* x, const int* branch, const qv_logical* offset, char* errbuf, int* ierr,
                int errbuf_len) {
    return qv::trace<kC05baf>(c05bafn_, x, branch, offset, errbuf, ierr, errbuf_len);
}
double c05baf_(const double* x, const int* branch, const qv_logical* offset, int* ifail) {
    return qv::entry<kC05baf>(c05baft_, ifail, x, branch, offset);
}
void c05bbft_(const int* branch, const int* ioffset, const qv_complex* z, qv_complex* w, double* resid,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05bbf>(c05bbfn_, branch, ioffset, z, w, resid, errbuf, ierr, errbuf_len);
}
// The logical OFFSET goes on as its integer value.
void c05bbf_(const int* branch, const qv_logical* offset, const qv_complex* z, qv_complex* w, double* resid,
             int* ifail) {
    qv::entry<kC05bbf>(c05bbft_, ifail, branch, offset, z, w, resid);
}
}  // extern "C"
