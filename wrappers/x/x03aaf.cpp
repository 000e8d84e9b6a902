// Entries and trace layers of the inner products.
#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::arg;
using qv::ext::max0;
using cplx = std::complex<double>;

constexpr qv::Message kStepA = {1, 99999, "** On entry, ISTEPA = {I16}.\n** Constraint: ISTEPA > 0."};
constexpr qv::Message kStepB = {1, 99998, "** On entry, ISTEPB = {I16}.\n** Constraint: ISTEPB > 0."};
constexpr qv::Message kSizeA = {2, 99997,
                                "** On entry, ISIZEA = {I10}, N = {I10} and ISTEPA = {I10}.\n"
                                "** Constraint: ISIZEA >= (N-1)*ISTEPA+1."};
constexpr qv::Message kSizeB = {2, 99996,
                                "** On entry, ISIZEB = {I10}, N = {I10} and ISTEPB = {I10}.\n"
                                "** Constraint: ISIZEB >= (N-1)*ISTEPB+1."};

constexpr qv::Routine kX03aaf{
    .name = "X03AAF",
    .args = args(in<double>("A", max0("ISIZEA")), in<int>("ISIZEA"), in<double>("B", max0("ISIZEB")),
                 in<int>("ISIZEB"), in<int>("N"), in<int>("ISTEPA"), in<int>("ISTEPB"), in<double>("C1"),
                 in<double>("C2"), out<double>("D1"), out<double>("D2"), in<qv::logical>("SW"), errbuf(),
                 ifail()),
    .messages = messages({kStepA, kStepB, kSizeA, kSizeB}),
};
constexpr qv::Routine kX03abf{
    .name = "X03ABF",
    .args = args(in<cplx>("A", max0("ISIZEA")), in<int>("ISIZEA"), in<cplx>("B", max0("ISIZEB")),
                 in<int>("ISIZEB"), in<int>("N"), in<int>("ISTEPA"), in<int>("ISTEPB"), in<cplx>("CX"),
                 out<cplx>("DX"), in<qv::logical>("SW"), errbuf(), ifail()),
    .messages = messages({kStepA, kStepB, kSizeA, kSizeB}),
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
