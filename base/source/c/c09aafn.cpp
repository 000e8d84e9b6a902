// Engines of the initialisations c09aaf (one-dimensional) and c09abf
// (two-dimensional), and the filter routines.
#include <algorithm>
#include <cstring>

#include "c/c09_common.hpp"
#include "c/c09_failures.hpp"
#include "qorvex/c09.h"
#include "qv/record.hpp"

using namespace qv::c09;

namespace {

const char* continuous_name(int code) {
    switch (code) {
    case 11: return "MORLET";
    case 12: return "DGAUSS";
    case 13: return "MEXHAT";
    default: return "";
    }
}

// The filter routines: c09aazn knows codes 101 to 199, c09aayn 300 to 499.
void copy_filters(int code, int lo_code, int hi_code, const int* sel, double* lo, double* hi, int* status) {
    const FilterSet* s = code >= lo_code && code <= hi_code ? filter_set(code) : nullptr;
    if (s == nullptr || (*sel != 0 && *sel != 1)) {
        *status = 1;
        return;
    }
    *status = 0;
    std::memcpy(lo, lo_of(*s, *sel), sizeof(double) * static_cast<std::size_t>(s->nf));
    std::memcpy(hi, hi_of(*s, *sel), sizeof(double) * static_cast<std::size_t>(s->nf));
}

}  // namespace

extern "C" {

void c09aazn_(const int* wavid, const int* sel, const int*, double* lo, double* hi, int* status) {
    copy_filters(*wavid, 100, 299, sel, lo, hi, status);
}

void c09aayn_(const int* wavid, const int* sel, const int*, double* lo, double* hi, int* status) {
    copy_filters(*wavid, 300, 499, sel, lo, hi, status);
}

void c09aafn_(const int* wavid, const int* itrans, const int* lmode, const int* n, int* nwl, int* nf, int* nwc,
              int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<aa::Set> rec(errbuf, errbuf_len, ierr);
    std::fill(icomm, icomm + std::max(*licomm, 0), 0);
    if (*wavid < 100) {
        const char* name = continuous_name(*wavid);
        return rec.fail<aa::kContinuous>(qv::Token{name, static_cast<int>(std::strlen(name))});
    }
    if (*itrans != 1 && *itrans != 2) return rec.fail<aa::kTrans>(*itrans);
    if (*lmode < 1 || *lmode > 4) return rec.fail<aa::kMode>(*lmode);
    if (*n < 2) return rec.fail<aa::kN>(*n);
    *nwc = fill_1d(*wavid, *itrans, *lmode, *n, icomm);
    icomm[0] = kCheckWord;
    *nf = icomm[6];
    *nwl = icomm[5];
}

void c09abfn_(const int* wavid, const int* itrans, const int* lmode, const int* m, const int* n, int* nwl, int* nf,
              int* nwct, int* nwcn, int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ab::Set> rec(errbuf, errbuf_len, ierr);
    std::fill(icomm, icomm + std::max(*licomm, 0), 0);
    if (*wavid < 100) return rec.fail<ab::kName>(*wavid);
    if (*itrans != 1 && *itrans != 2) return rec.fail<ab::kTrans>(*itrans);
    if (*lmode < 1 || *lmode > 4) return rec.fail<ab::kMode>(*lmode);
    if (*m < 2) return rec.fail<ab::kM>(*m);
    if (*n < 2) return rec.fail<ab::kN>(*n);
    *nwct = fill_2d(*wavid, *itrans, *lmode, *m, *n, icomm, nwcn);
    icomm[0] = kCheckWord;
    *nf = icomm[6];
    *nwl = icomm[5];
}

}  // extern "C"
