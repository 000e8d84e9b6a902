// Entries and trace layers of the initialisations c09aaf and c09abf.
#include "c/c09_failures.hpp"
#include "c/c09_common.hpp"
#include "c09_names.hpp"
#include "qorvex/c09.h"
#include "qv/routine.hpp"

using namespace qv::c09;
namespace ext = qv::ext;

namespace {
using namespace qv::desc;

constexpr qv::Routine kC09aaf{
    .name = "C09AAF",
    .args = args(in<int>("WAVID"), in<int>("ITRANS"), in<int>("LMODE"), in<int>("N"), out<int>("NWL"),
                 out<int>("NF"), out<int>("NWC"), out<int>("ICOMM", ext::arg("LICOMM")), in<int>("LICOMM"), errbuf(),
                 ifail()),
    .messages = aa::Set::messages,
};

constexpr qv::Routine kC09abf{
    .name = "C09ABF",
    .args = args(in<int>("WAVID"), in<int>("ITRANS"), in<int>("LMODE"), in<int>("M"), in<int>("N"),
                 out<int>("NWL"), out<int>("NF"), out<int>("NWCT"), out<int>("NWCN"),
                 out<int>("ICOMM", ext::arg("LICOMM")), in<int>("LICOMM"), errbuf(), ifail()),
    .messages = ab::Set::messages,
};
}  // namespace

extern "C" {

void c09aaft_(const int* wavid, const int* itrans, const int* lmode, const int* n, int* nwl, int* nf, int* nwc,
              int* icomm, const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09aaf>(c09aafn_, wavid, itrans, lmode, n, nwl, nf, nwc, icomm, licomm, eb, ie, eb_len);
}

void c09aaf_(const char* wavnam, const char* wtrans, const char* mode, const int* n, int* nwl, int* nf, int* nwc,
             int* icomm, int* ifail, int wavnam_len, int wtrans_len, int mode_len) {
    const int wavid = wavelet_code(wavnam, wavnam_len);
    const int itrans = letter_code(wtrans, wtrans_len, "SM");
    const int lmode = letter_code(mode, mode_len, "PHWZ");
    if (wavid == 0) return qv::entry_failure<kC09aaf, aa::Set, aa::kName>(ifail);
    if (itrans == 0) return qv::entry_failure<kC09aaf, aa::Set, aa::kTrans>(ifail, 0);
    if (lmode == 0) return qv::entry_failure<kC09aaf, aa::Set, aa::kMode>(ifail, 0);
    static const int licomm = kLicomm1d;
    qv::entry<kC09aaf>(c09aaft_, ifail, &wavid, &itrans, &lmode, n, nwl, nf, nwc, icomm, &licomm);
}

void c09abft_(const int* wavid, const int* itrans, const int* lmode, const int* m, const int* n, int* nwl, int* nf,
              int* nwct, int* nwcn, int* icomm, const int* licomm, char* eb, int* ie, int eb_len) {
    qv::trace<kC09abf>(c09abfn_, wavid, itrans, lmode, m, n, nwl, nf, nwct, nwcn, icomm, licomm, eb, ie, eb_len);
}

void c09abf_(const char* wavnam, const char* wtrans, const char* mode, const int* m, const int* n, int* nwl, int* nf,
             int* nwct, int* nwcn, int* icomm, int* ifail, int wavnam_len, int wtrans_len, int mode_len) {
    const int wavid = wavelet_code(wavnam, wavnam_len);
    const int itrans = letter_code(wtrans, wtrans_len, "SM");
    const int lmode = letter_code(mode, mode_len, "PHWZ");
    if (wavid == 0) return qv::entry_failure<kC09abf, ab::Set, ab::kName>(ifail, 0);
    if (itrans == 0) return qv::entry_failure<kC09abf, ab::Set, ab::kTrans>(ifail, 0);
    if (lmode == 0) return qv::entry_failure<kC09abf, ab::Set, ab::kMode>(ifail, 0);
    static const int licomm = kLicomm2d;
    qv::entry<kC09abf>(c09abft_, ifail, &wavid, &itrans, &lmode, m, n, nwl, nf, nwct, nwcn, icomm, &licomm);
}

}  // extern "C"
