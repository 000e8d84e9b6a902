// Entry and trace layer of the associated Legendre functions.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s22_failures.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kS22aaf{
    .name = "S22AAF",
    .args = args(in<int>("MODE"), in<double>("X"), in<int>("M"), in<int>("NL"),
                 out<double>("P", qv::ext::fn(+[](const qv::ArgView& v) {
                     const long long n = static_cast<long long>(v.i("NL")) + 1;
                     return n > 0 ? static_cast<int>(n > 2147483647LL ? 2147483647LL : n) : 0;
                 })),
                 errbuf(), ifail()),
    .messages = qv::s22::S22aafFailures::messages,
};
}  // namespace

extern "C" {
void s22aaft_(const int* mode, const double* x, const int* m, const int* nl, double* p, char* eb, int* ie,
              int eb_len) {
    qv::trace<kS22aaf>(s22aafn_, mode, x, m, nl, p, eb, ie, eb_len);
}
void s22aaf_(const int* mode, const double* x, const int* m, const int* nl, double* p, int* ifail) {
    qv::entry<kS22aaf>(s22aaft_, ifail, mode, x, m, nl, p);
}
}  // extern "C"
