// Entries and trace layers of gamma, log-gamma and the incomplete gamma ratios.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s14_failures.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kS14aaf = qv::special::of_x<qv::s14::S14aafFailures>("S14AAF");
constexpr qv::Routine kS14abf = qv::special::of_x<qv::s14::S14abfFailures>("S14ABF");
constexpr qv::Routine kS14baf{
    .name = "S14BAF",
    .args = args(in<double>("A"), in<double>("X"), in<double>("TOL"), out<double>("P"), out<double>("Q"), errbuf(),
                 ifail()),
    .messages = qv::s14::S14bafFailures::messages,
};
}  // namespace

extern "C" {
double s14aaft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS14aaf>(s14aafn_, x, eb, ie, eb_len); }
double s14aaf_(const double* x, int* ifail) { return qv::entry<kS14aaf>(s14aaft_, ifail, x); }
double s14abft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS14abf>(s14abfn_, x, eb, ie, eb_len); }
double s14abf_(const double* x, int* ifail) { return qv::entry<kS14abf>(s14abft_, ifail, x); }
void s14baft_(const double* a, const double* x, const double* tol, double* p, double* q, char* eb, int* ie,
              int eb_len) {
    qv::trace<kS14baf>(s14bafn_, a, x, tol, p, q, eb, ie, eb_len);
}
void s14baf_(const double* a, const double* x, const double* tol, double* p, double* q, int* ifail) {
    qv::entry<kS14baf>(s14baft_, ifail, a, x, tol, p, q);
}
}  // extern "C"
