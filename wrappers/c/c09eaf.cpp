// Entries and trace layers of the two-dimensional transforms c09eaf, c09ebf
// (single level) and c09ecf, c09edf (multi-level).
#include "c/c09_common.hpp"
#include "c/c09_failures.hpp"
#include "qorvex/c09.h"
#include "qv/routine.hpp"

using namespace qv::c09;
namespace ext = qv::ext;

namespace {
using namespace qv::desc;

constexpr qv::Routine kC09eaf{
    .name = "C09EAF",
    .args = args(sorder(), in<int>("M"), in<int>("N"), in<double>("A", ext::max0("LDA"), ext::max0("N")),
                 in<int>("LDA"), out<double>("CA", ext::max0("LDCA"), ext::elem("ICOMM", 8)), in<int>("LDCA"),
                 out<double>("CH", ext::max0("LDCH"), ext::elem("ICOMM", 8)), in<int>("LDCH"),
                 out<double>("CV", ext::max0("LDCV"), ext::elem("ICOMM", 8)), in<int>("LDCV"),
                 out<double>("CD", ext::max0("LDCD"), ext::elem("ICOMM", 8)), in<int>("LDCD"),
                 in<int>("ICOMM", ext::max0("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = ea::Set::messages,
};
constexpr qv::Routine kC09ebf{
    .name = "C09EBF",
    .args = args(sorder(), in<int>("M"), in<int>("N"), in<double>("CA", ext::max0("LDCA"), ext::elem("ICOMM", 8)),
                 in<int>("LDCA"), in<double>("CH", ext::max0("LDCH"), ext::elem("ICOMM", 8)), in<int>("LDCH"),
                 in<double>("CV", ext::max0("LDCV"), ext::elem("ICOMM", 8)), in<int>("LDCV"),
                 in<double>("CD", ext::max0("LDCD"), ext::elem("ICOMM", 8)), in<int>("LDCD"),
                 out<double>("B", ext::max0("LDB"), ext::max0("N")), in<int>("LDB"),
                 in<int>("ICOMM", ext::max0("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = eb::Set::messages,
};
constexpr qv::Routine kC09ecf{
    .name = "C09ECF",
    .args = args(sorder(), in<int>("M"), in<int>("N"), in<double>("A", ext::max0("LDA"), ext::max0("N")),
                 in<int>("LDA"), in<int>("LENC"), out<double>("C", ext::max0("LENC")), in<int>("NWL"),
                 out<int>("DWTLVM", ext::max0("NWL")), out<int>("DWTLVN", ext::max0("NWL")),
                 inout<int>("ICOMM", ext::max0("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = ec::Set::messages,
};
constexpr qv::Routine kC09edf{
    .name = "C09EDF",
    .args = args(sorder(), in<int>("NWL"), in<int>("LENC"), in<double>("C", ext::max0("LENC")), in<int>("M"),
                 in<int>("N"), out<double>("B", ext::max0("LDB"), ext::max0("N")), in<int>("LDB"),
                 in<int>("ICOMM", ext::max0("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = ed::Set::messages,
};

const int kLicomm = kLicomm2d;
}  // namespace

extern "C" {

void c09eaft_(const int* sorder, const int* m, const int* n, const double* a, const int* lda, double* ca,
              const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd,
              const int* icomm, const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09eaf>(c09eafn_, sorder, m, n, a, lda, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, icomm, licomm, eb, ie,
                       eb_len);
}
void c09eaf_(const int* m, const int* n, const double* a, const int* lda, double* ca, const int* ldca, double* ch,
             const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd, const int* icomm, int* ifail) {
    qv::entry<kC09eaf>(c09eaft_, ifail, m, n, a, lda, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, icomm, &kLicomm);
}

void c09ebft_(const int* sorder, const int* m, const int* n, const double* ca, const int* ldca, const double* ch,
              const int* ldch, const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b,
              const int* ldb, const int* icomm, const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09ebf>(c09ebfn_, sorder, m, n, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, icomm, licomm, eb, ie,
                       eb_len);
}
void c09ebf_(const int* m, const int* n, const double* ca, const int* ldca, const double* ch, const int* ldch,
             const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b, const int* ldb,
             const int* icomm, int* ifail) {
    qv::entry<kC09ebf>(c09ebft_, ifail, m, n, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, icomm, &kLicomm);
}

void c09ecft_(const int* sorder, const int* m, const int* n, const double* a, const int* lda, const int* lenc,
              double* c, const int* nwl, int* dwtlvm, int* dwtlvn, int* icomm, const int* licomm, char* eb, int* ie,
              int eb_len) {
    qv::trace<kC09ecf>(c09ecfn_, sorder, m, n, a, lda, lenc, c, nwl, dwtlvm, dwtlvn, icomm, licomm, eb, ie, eb_len);
}
void c09ecf_(const int* m, const int* n, const double* a, const int* lda, const int* lenc, double* c, const int* nwl,
             int* dwtlvm, int* dwtlvn, int* icomm, int* ifail) {
    qv::entry<kC09ecf>(c09ecft_, ifail, m, n, a, lda, lenc, c, nwl, dwtlvm, dwtlvn, icomm, &kLicomm);
}

void c09edft_(const int* sorder, const int* nwl, const int* lenc, const double* c, const int* m, const int* n,
              double* b, const int* ldb, const int* icomm, const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09edf>(c09edfn_, sorder, nwl, lenc, c, m, n, b, ldb, icomm, licomm, eb, ie, eb_len);
}
void c09edf_(const int* nwl, const int* lenc, const double* c, const int* m, const int* n, double* b, const int* ldb,
             const int* icomm, int* ifail) {
    qv::entry<kC09edf>(c09edft_, ifail, nwl, lenc, c, m, n, b, ldb, icomm, &kLicomm);
}

}  // extern "C"
