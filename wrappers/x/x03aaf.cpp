// Entries and trace layers of the inner products.
#include "qorvex/services.h"
#include "qv/routine.hpp"
#include "x/x03_failures.hpp"

namespace {
using namespace qv::desc;
using qv::ext::arg;
using qv::ext::max0;
using cplx = std::complex<double>;

constexpr qv::Routine kX03aaf{
    .name = "X03AAF",
    .args = args(in<double>("A", max0("ISIZEA")), in<int>("ISIZEA"), in<double>("B", max0("ISIZEB")),
                 in<int>("ISIZEB"), in<int>("N"), in<int>("ISTEPA"), in<int>("ISTEPB"), in<double>("C1"),
                 in<double>("C2"), out<double>("D1"), out<double>("D2"), in<qv::logical>("SW"), errbuf(),
                 ifail()),
    .messages = qv::inner::InnerFailures::messages,
};
constexpr qv::Routine kX03abf{
    .name = "X03ABF",
    .args = args(in<cplx>("A", max0("ISIZEA")), in<int>("ISIZEA"), in<cplx>("B", max0("ISIZEB")),
                 in<int>("ISIZEB"), in<int>("N"), in<int>("ISTEPA"), in<int>("ISTEPB"), in<cplx>("CX"),
                 out<cplx>("DX"), in<qv::logical>("SW"), errbuf(), ifail()),
    .messages = qv::inner::InnerFailures::messages,
};
}  // namespace

extern "C" {
void x03aaft_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2,
              const qv_logical* sw, char* eb, int* ie, int eb_len) {
    qv::trace<kX03aaf>(x03aafn_, a, isizea, b, isizeb, n, istepa, istepb, c1, c2, d1, d2, sw, eb, ie, eb_len);
}
void x03aaf_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
             const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1, double* d2,
             const qv_logical* sw, int* ifail) {
    qv::entry<kX03aaf>(x03aaft_, ifail, a, isizea, b, isizeb, n, istepa, istepb, c1, c2, d1, d2, sw);
}

void x03abft_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
              const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx, const qv_logical* sw,
              char* eb, int* ie, int eb_len) {
    qv::trace<kX03abf>(x03abfn_, a, isizea, b, isizeb, n, istepa, istepb, cx, dx, sw, eb, ie, eb_len);
}
void x03abf_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb, const int* n,
             const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx, const qv_logical* sw,
             int* ifail) {
    qv::entry<kX03abf>(x03abft_, ifail, a, isizea, b, isizeb, n, istepa, istepb, cx, dx, sw);
}
}  // extern "C"
