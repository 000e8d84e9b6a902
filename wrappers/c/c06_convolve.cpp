// Entries and trace layers of circular convolution and correlation.
#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using qv::c06::ConvolutionFailures;

constexpr qv::Routine kC06ekf{
    .name = "C06EKF",
    .args = args(in<int>("JOB"), inout<double>("X", max0("N")), inout<double>("Y", max0("N")), in<int>("N"),
                 errbuf(), ifail()),
    .messages = ConvolutionFailures::messages,
};
constexpr qv::Routine kC06fkf{
    .name = "C06FKF",
    .args = args(in<int>("JOB"), inout<double>("X", max0("N")), inout<double>("Y", max0("N")), in<int>("N"),
                 out<double>("WORK", max0("N")), errbuf(), ifail()),
    .messages = ConvolutionFailures::messages,
};
}  // namespace

extern "C" {

void c06ekft_(const int* job, double* x, double* y, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06ekf>(c06ekfn_, job, x, y, n, eb, ie, eb_len);
}
void c06ekf_(const int* job, double* x, double* y, const int* n, int* ifail) {
    qv::entry<kC06ekf>(c06ekft_, ifail, job, x, y, n);
}

void c06fkft_(const int* job, double* x, double* y, const int* n, double* work, char* eb, int* ie, int eb_len) {
    qv::trace<kC06fkf>(c06fkfn_, job, x, y, n, work, eb, ie, eb_len);
}
void c06fkf_(const int* job, double* x, double* y, const int* n, double* work, int* ifail) {
    qv::entry<kC06fkf>(c06fkft_, ifail, job, x, y, n, work);
}

}  // extern "C"
