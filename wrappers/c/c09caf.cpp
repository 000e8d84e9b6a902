// Entries and trace layers of the one-dimensional transforms c09caf, c09cbf
// (single level), c09ccf and c09cdf (multi-level).
#include "c/c09_common.hpp"
#include "c/c09_failures.hpp"
#include "qorvex/c09.h"
#include "qv/routine.hpp"

using namespace qv::c09;
namespace ext = qv::ext;

namespace {
using namespace qv::desc;

constexpr qv::Routine kC09caf{
    .name = "C09CAF",
    .args = args(in<int>("N"), in<double>("X", ext::arg("N")), in<int>("LENC"), out<double>("CA", ext::arg("LENC")),
                 out<double>("CD", ext::arg("LENC")), in<int>("ICOMM", ext::arg("LICOMM")), in<int>("LICOMM"),
                 errbuf(), ifail()),
    .messages = ca::Set::messages,
};
constexpr qv::Routine kC09cbf{
    .name = "C09CBF",
    .args = args(in<int>("LENC"), in<double>("CA", ext::arg("LENC")), in<double>("CD", ext::arg("LENC")),
                 in<int>("N"), out<double>("Y", ext::arg("N")), in<int>("ICOMM", ext::arg("LICOMM")),
                 in<int>("LICOMM"), errbuf(), ifail()),
    .messages = cb::Set::messages,
};
constexpr qv::Routine kC09ccf{
    .name = "C09CCF",
    .args = args(in<int>("N"), in<double>("X", ext::arg("N")), in<int>("LENC"), out<double>("C", ext::arg("LENC")),
                 in<int>("NWL"), out<int>("DWTLEV", ext::fn(+[](const qv::ArgView& v) { return v.i("NWL") + 1; })),
                 inout<int>("ICOMM", ext::arg("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = cc::Set::messages,
};
constexpr qv::Routine kC09cdf{
    .name = "C09CDF",
    .args = args(in<int>("NWL"), in<int>("LENC"), in<double>("C", ext::arg("LENC")), in<int>("N"),
                 out<double>("Y", ext::arg("N")), in<int>("ICOMM", ext::arg("LICOMM")), in<int>("LICOMM"), errbuf(),
                 ifail()),
    .messages = cd::Set::messages,
};

const int kLicomm = kLicomm1d;
}  // namespace

extern "C" {

void c09caft_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm,
              const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09caf>(c09cafn_, n, x, lenc, ca, cd, icomm, licomm, eb, ie, eb_len);
}
void c09caf_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm, int* ifail) {
    qv::entry<kC09caf>(c09caft_, ifail, n, x, lenc, ca, cd, icomm, &kLicomm);
}

void c09cbft_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
              const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09cbf>(c09cbfn_, lenc, ca, cd, n, y, icomm, licomm, eb, ie, eb_len);
}
void c09cbf_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
             int* ifail) {
    qv::entry<kC09cbf>(c09cbft_, ifail, lenc, ca, cd, n, y, icomm, &kLicomm);
}

void c09ccft_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
              const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09ccf>(c09ccfn_, n, x, lenc, c, nwl, dwtlev, icomm, licomm, eb, ie, eb_len);
}
void c09ccf_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
             int* ifail) {
    qv::entry<kC09ccf>(c09ccft_, ifail, n, x, lenc, c, nwl, dwtlev, icomm, &kLicomm);
}

void c09cdft_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm,
              const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09cdf>(c09cdfn_, nwl, lenc, c, n, y, icomm, licomm, eb, ie, eb_len);
}
void c09cdf_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm,
             int* ifail) {
    qv::entry<kC09cdf>(c09cdft_, ifail, nwl, lenc, c, n, y, icomm, &kLicomm);
}

}  // extern "C"
