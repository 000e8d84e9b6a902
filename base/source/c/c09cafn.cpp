// Engines of the one-dimensional single-level transform c09caf and its
// inverse c09cbf.
#include <algorithm>
#include <cstdlib>

#include "c/c09_common.hpp"
#include "c/c09_failures.hpp"
#include "qorvex/c09.h"
#include "qv/record.hpp"

using namespace qv::c09;

// The filter routine of a discrete code fills both vectors.
int qv::c09::Filters::fill(int code, int sel, int nf) {
    int status = 0;
    if (code <= 299)
        c09aazn_(&code, &sel, &nf, lo, hi, &status);
    else
        c09aayn_(&code, &sel, &nf, lo, hi, &status);
    return status;
}

extern "C" {

void c09cafn_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm, const int*,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ca::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_1d(icomm)) return rec.fail<ca::kInit>();
    if (icomm[2] != 1) return rec.fail<ca::kMulti>();
    if (*n != icomm[4]) return rec.fail<ca::kN>(*n, icomm[4]);
    const int nc = icomm[7], nf = icomm[6];
    if (*lenc < nc) return rec.fail<ca::kLenc>(*lenc, nc);
    Filters f(nf);
    if (!f.ok()) return rec.alloc_failed();
    f.fill(icomm[1], 0, nf);
    int status = 0;
    c09cazn_(&icomm[3], n, x, &nf, f.lo, f.hi, &nc, ca, cd, &status);
}

void c09cbfn_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
              const int*, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<cb::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_1d(icomm)) return rec.fail<cb::kInit>();
    if (icomm[2] != 1) return rec.fail<cb::kMulti>();
    const int nc = icomm[7], nf = icomm[6];
    if (*lenc < nc) return rec.fail<cb::kLenc>(*lenc, nc);
    if (*n != icomm[4]) return rec.fail<cb::kN>(*n, icomm[4]);
    Filters f(nf);
    if (!f.ok()) return rec.alloc_failed();
    f.fill(icomm[1], 1, nf);
    int status = 0;
    c09cbzn_(&icomm[3], &nc, ca, cd, &nf, f.lo, f.hi, n, y, &status);
}

void c09ccfn_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
              const int*, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<cc::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_1d(icomm)) return rec.fail<cc::kInit>();
    if (*n != icomm[4]) return rec.fail<cc::kN>(*n, icomm[4]);
    if (icomm[2] != 2) return rec.fail<cc::kSingle>();
    const int nl = icomm[11];
    if (*nwl > nl) return rec.fail<cc::kNwlMax>(*nwl, nl);
    if (*nwl < 1) return rec.fail<cc::kNwlMin>(*nwl);
    icomm[5] = *nwl;
    long long total = 0;
    for (int i = 1; i <= *nwl; ++i) {
        dwtlev[i] = icomm[22 + nl - *nwl + i - 1 - 1];
        total += dwtlev[i];
    }
    dwtlev[0] = dwtlev[1];
    total += dwtlev[0];
    if (*lenc < total) return rec.fail<cc::kLenc>(*lenc, static_cast<int>(total));
    const int t = static_cast<int>(total), nf = icomm[6];
    // Work: two slots of the largest approximation length from level 2 on.
    int slot = 1;
    for (int i = 1; i < *nwl; ++i) slot = std::max(slot, dwtlev[i]);
    double* work = static_cast<double*>(std::malloc(sizeof(double) * 2 * static_cast<std::size_t>(slot)));
    Filters f(nf);
    if (work == nullptr || !f.ok()) {
        std::free(work);
        return rec.alloc_failed();
    }
    f.fill(icomm[1], 0, nf);
    int status = 0;
    c09cczn_(&icomm[3], n, x, &nf, f.lo, f.hi, nwl, dwtlev, &t, c, work, &status);
    for (int i = t; i < *lenc; ++i) c[i] = 0.0;
    std::free(work);
}

void c09cdfn_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm, const int*,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<cd::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_1d(icomm)) return rec.fail<cd::kInit>();
    if (icomm[2] != 2) return rec.fail<cd::kSingle>();
    const int f_levels = icomm[5], nl = icomm[11];
    if (*nwl > f_levels) return rec.fail<cd::kNwl>(*nwl, f_levels);
    if (*nwl < 1) return rec.fail<cd::kNwlMin>(*nwl);
    int* lens = static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(*nwl + 1)));
    if (lens == nullptr) return rec.alloc_failed();
    // n_l lives in element 22 + L - l (from 1).
    auto level = [&](int l) { return icomm[22 + nl - l - 1]; };
    long long u = 0;
    lens[0] = level(f_levels);
    for (int i = 1; i <= *nwl; ++i) lens[i] = level(f_levels + 1 - i);
    for (int i = 0; i <= *nwl; ++i) u += lens[i];
    const int v = *nwl == f_levels ? icomm[4] : level(f_levels - *nwl);
    if (*lenc < u) {
        std::free(lens);
        return rec.fail<cd::kLenc>(*lenc, static_cast<int>(u));
    }
    if (*n < v) {
        std::free(lens);
        return rec.fail<cd::kN>(*n, v);
    }
    int maxlen = v;
    for (int i = 0; i <= *nwl; ++i) maxlen = std::max(maxlen, lens[i]);
    const int nf = icomm[6];
    double* work = static_cast<double*>(std::malloc(sizeof(double) * 2 * static_cast<std::size_t>(maxlen)));
    Filters f(nf);
    if (work == nullptr || !f.ok()) {
        std::free(work);
        std::free(lens);
        return rec.alloc_failed();
    }
    f.fill(icomm[1], 1, nf);
    int status = 0;
    c09cdzn_(&icomm[3], nwl, lens, &v, c, &nf, f.lo, f.hi, y, work, &status);
    std::free(work);
    std::free(lens);
}

}  // extern "C"
