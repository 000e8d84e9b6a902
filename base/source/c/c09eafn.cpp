// Engines of the two-dimensional transforms: single level c09eaf and its
// inverse c09ebf, multi-level c09ecf and its inverse c09edf, with their mode
// dispatchers and level loops. The parallel work is in the drivers and level
// steps (smp/base/source/c).
//
// Every engine refuses a damaged ICOMM (a check word with contents that no
// initialisation writes) as not initialised. Sizes formed from the level
// dimensions (T, U, the level work vectors) are 64-bit.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "c/c09_common.hpp"
#include "c/c09_failures.hpp"
#include "qorvex/c09.h"

#include "qv/record.hpp"

using namespace qv::c09;

namespace {

// An int argument for sizes the steps do not read.
int clamp_int(long long v) { return static_cast<int>(std::min<long long>(v, INT_MAX)); }

double* reals(long long count) {
    return static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(std::max(count, 1LL))));
}

}  // namespace

extern "C" {

// ---- single level ----------------------------------------------------------------

void c09eazn_(const int* mode, const int* m, const int* n, const double* a, const int* lda, const int* nf,
              const double* lo, const double* hi, double* ca, const int* ldca, double* ch, const int* ldch,
              double* cv, const int* ldcv, double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr) {
    *ierr = 0;
    switch (*mode) {
    case kPeriodic: return c09eayn_(m, n, a, lda, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, nr, nc, ierr);
    case kHalfPoint: return c09eaxn_(m, n, a, lda, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, nr, nc, ierr);
    case kWholePoint: return c09eawn_(m, n, a, lda, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, nr, nc, ierr);
    case kZero: return c09eavn_(m, n, a, lda, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, nr, nc, ierr);
    default: return;
    }
}

void c09eafn_(const int* m, const int* n, const double* a, const int* lda, double* ca, const int* ldca, double* ch,
              const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd, const int* icomm, const int*,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ea::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_2d(icomm)) return rec.fail<ea::kInit>();
    if (icomm[2] != 1) return rec.fail<ea::kMulti>();
    if (*n != icomm[4]) return rec.fail<ea::kN>(*n, icomm[4]);
    if (*m != icomm[8]) return rec.fail<ea::kM>(*m, icomm[8]);
    if (*lda < *m) return rec.fail<ea::kLda>(*lda, *m);
    const int nr = icomm[9], nc = icomm[7], nf = icomm[6];
    if (*ldca < nr) return rec.fail<ea::kLdca>(*ldca, nr);
    if (*ldch < nr) return rec.fail<ea::kLdch>(*ldch, nr);
    if (*ldcv < nr) return rec.fail<ea::kLdcv>(*ldcv, nr);
    if (*ldcd < nr) return rec.fail<ea::kLdcd>(*ldcd, nr);
    Filters f(nf);
    if (!f.ok()) return rec.alloc_failed();
    f.fill(icomm[1], 0, nf);  // cannot fail: the code was validated
    int status = 0;
    c09eazn_(&icomm[3], m, n, a, lda, &nf, f.lo, f.hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, &nr, &nc, &status);
    if (status != 0) rec.alloc_failed();
}

void c09ebzn_(const int* mode, const int* m, const int* n, const int* nf, const double* lo, const double* hi,
              const double* ca, const int* ldca, const double* ch, const int* ldch, const double* cv,
              const int* ldcv, const double* cd, const int* ldcd, double* b, const int* ldb, const int* nr,
              const int* nc, int* ierr) {
    *ierr = 0;
    switch (*mode) {
    case kPeriodic: return c09ebyn_(m, n, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, nr, nc, ierr);
    case kHalfPoint: return c09ebxn_(m, n, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, nr, nc, ierr);
    case kWholePoint: return c09ebwn_(m, n, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, nr, nc, ierr);
    case kZero: return c09ebvn_(m, n, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, nr, nc, ierr);
    default: return;
    }
}

void c09ebfn_(const int* m, const int* n, const double* ca, const int* ldca, const double* ch, const int* ldch,
              const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b, const int* ldb,
              const int* icomm, const int*, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<eb::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_2d(icomm)) return rec.fail<eb::kInit>();
    if (icomm[2] != 1) return rec.fail<eb::kMulti>();
    if (*n != icomm[4]) return rec.fail<eb::kN>(*n, icomm[4]);
    if (*m != icomm[8]) return rec.fail<eb::kM>(*m, icomm[8]);
    if (*ldb < *m) return rec.fail<eb::kLdb>(*ldb, *m);
    const int nr = icomm[9], nc = icomm[7], nf = icomm[6];
    if (*ldca < nr) return rec.fail<eb::kLdca>(*ldca, nr);
    if (*ldch < nr) return rec.fail<eb::kLdch>(*ldch, nr);
    if (*ldcv < nr) return rec.fail<eb::kLdcv>(*ldcv, nr);
    if (*ldcd < nr) return rec.fail<eb::kLdcd>(*ldcd, nr);
    Filters f(nf);
    if (!f.ok()) return rec.alloc_failed();
    f.fill(icomm[1], 1, nf);
    int status = 0;
    c09ebzn_(&icomm[3], m, n, &nf, f.lo, f.hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, b, ldb, &nr, &nc, &status);
    if (status != 0) rec.alloc_failed();
}

// ---- multi-level -----------------------------------------------------------------

// Levels 1 (finest) to NWL: the level work vector holds A at its end, each
// approximation is written in front of its input, and the details go to C
// from its end (position T) backwards. When LDA = M the first level reads A
// where it is, which is the same matrix with the same leading dimension, and
// the work vector holds the approximations only.
void c09ecun_(int* m, int* n, const int* nwl, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* c, const int*, const int* dwtlvm, const int* dwtlvn, qv_c09ec_step step,
              int* ierr) {
    *ierr = 0;
    long long e = 0, t = 0;
    for (int i = 1; i <= *nwl; ++i) {
        const long long ai = static_cast<long long>(dwtlvm[i - 1]) * dwtlvn[i - 1];
        e += ai;
        t += i == 1 ? 4 * ai : 3 * ai;
    }
    const bool in_place = *lda == *m;
    const long long mn = in_place ? 0 : static_cast<long long>(*m) * *n;
    double* work = reals(e + mn);
    if (work == nullptr) {
        *ierr = -999;
        return;
    }
    if (!in_place)
        for (int j = 0; j < *n; ++j)
            std::memcpy(work + e + static_cast<long long>(j) * *m, a + static_cast<long long>(j) * *lda,
                        sizeof(double) * static_cast<std::size_t>(*m));
    long long p = e, q = t;  // from 0: the level input, the end of the details still to write
    for (int i = *nwl; i >= 1; --i) {
        const int mp = dwtlvm[i - 1], np = dwtlvn[i - 1];
        const long long w = static_cast<long long>(mp) * np;
        const int size = clamp_int(static_cast<long long>(*m) * *n), ld = clamp_int(w);
        const double* x = in_place && i == *nwl ? a : work + p;
        int status = 0;
        step(m, n, x, &size, nf, lo, hi, work + p - w, &ld, c + q - 3 * w, &ld, c + q - 2 * w, &ld, c + q - w, &ld,
             &mp, &np, &status);
        if (status != 0) {
            std::free(work);
            *ierr = -999;
            return;
        }
        p -= w;
        q -= 3 * w;
        *m = mp;
        *n = np;
    }
    std::memcpy(c, work, sizeof(double) * static_cast<std::size_t>(static_cast<long long>(*m) * *n));
    std::free(work);
}

void c09eczn_(const int* mode, int* m, int* n, const int* nwl, const double* a, const int* lda, const int* nf,
              const double* lo, const double* hi, double* c, const int* lenc, const int* dwtlvm, const int* dwtlvn,
              int* ierr) {
    *ierr = 0;
    qv_c09ec_step step = nullptr;
    switch (*mode) {
    case kPeriodic: step = c09ecyn_; break;
    case kHalfPoint: step = c09ecxn_; break;
    case kWholePoint: step = c09ecwn_; break;
    case kZero: step = c09ecvn_; break;
    default: return;
    }
    c09ecun_(m, n, nwl, a, lda, nf, lo, hi, c, lenc, dwtlvm, dwtlvn, step, ierr);
}

void c09ecfn_(const int* m, const int* n, const double* a, const int* lda, const int* lenc, double* c,
              const int* nwl, int* dwtlvm, int* dwtlvn, int* icomm, const int*, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<ec::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_2d(icomm)) return rec.fail<ec::kInit>();
    if (*n != icomm[4]) return rec.fail<ec::kN>(*n, icomm[4]);
    if (*m != icomm[8]) return rec.fail<ec::kM>(*m, icomm[8]);
    if (icomm[2] != 2) return rec.fail<ec::kSingle>();
    const int nl = icomm[11];
    if (*nwl > nl) return rec.fail<ec::kNwlMax>(*nwl, nl);
    if (*nwl < 1) return rec.fail<ec::kNwlMin>(*nwl);
    if (*lda < *m) return rec.fail<ec::kLda>(*lda, *m);
    icomm[5] = *nwl;
    long long t = 0;
    for (int i = 1; i <= *nwl; ++i) {
        dwtlvn[i - 1] = icomm[19 + nl - *nwl + i];
        dwtlvm[i - 1] = icomm[99 + nl - *nwl + i];
        const long long ai = static_cast<long long>(dwtlvm[i - 1]) * dwtlvn[i - 1];
        t += i == 1 ? 4 * ai : 3 * ai;
    }
    if (*lenc < t) return rec.fail<ec::kLenc>(*lenc, t);
    const int nf = icomm[6];
    Filters f(nf);
    if (!f.ok()) return rec.alloc_failed();
    f.fill(icomm[1], 0, nf);
    int mm = *m, nn = *n, status = 0;
    c09eczn_(&icomm[3], &mm, &nn, nwl, a, lda, &nf, f.lo, f.hi, c, lenc, dwtlvm, dwtlvn, &status);
    if (status != 0) rec.alloc_failed();
}

// Levels from the coarsest: the level work vector starts with the coarsest
// approximation and each level writes its result after its input; the last
// level's M by N result goes to B (directly when LDB = M: the same matrix
// with the same leading dimension).
void c09edun_(int* m, int* n, const int* nwl, double* b, const int* ldb, const int* nf, const double* lo,
              const double* hi, const double* c, const int*, const int* sm, const int* sn, qv_c09ed_step step,
              int* ierr) {
    *ierr = 0;
    long long s = 0;
    for (int i = 1; i <= *nwl; ++i) s += static_cast<long long>(sm[i - 1]) * sn[i - 1];
    const int mt = *m, nt = *n;
    const bool in_place = *ldb == mt;
    double* work = reals(s + (in_place ? 0 : static_cast<long long>(mt) * nt));
    if (work == nullptr) {
        *ierr = -999;
        return;
    }
    const long long a1 = static_cast<long long>(sm[0]) * sn[0];
    std::memcpy(work, c, sizeof(double) * static_cast<std::size_t>(a1));
    long long o = 0, d = a1;  // from 0: the approximation, the level's details in C
    int mc = sm[0], nc = sn[0];
    for (int i = 1; i <= *nwl; ++i) {
        const long long w = static_cast<long long>(mc) * nc;
        const int mo = i < *nwl ? sm[i] : mt, no = i < *nwl ? sn[i] : nt;
        const int ld = clamp_int(w), size = clamp_int(static_cast<long long>(mo) * no);
        double* out = in_place && i == *nwl ? b : work + o + w;
        int status = 0;
        step(&mo, &no, nf, lo, hi, work + o, &ld, c + d, &ld, c + d + w, &ld, c + d + 2 * w, &ld, out, &size, &mc,
             &nc, &status);
        if (status != 0) {
            std::free(work);
            *ierr = -999;
            return;
        }
        o += w;
        d += 3 * w;
        mc = mo;
        nc = no;
        *m = mo;
        *n = no;
    }
    if (!in_place)
        for (int j = 0; j < nt; ++j)
            std::memcpy(b + static_cast<long long>(j) * *ldb, work + o + static_cast<long long>(j) * mt,
                        sizeof(double) * static_cast<std::size_t>(mt));
    std::free(work);
}

void c09edzn_(const int* mode, int* m, int* n, const int* nwl, double* b, const int* ldb, const int* nf,
              const double* lo, const double* hi, const double* c, const int* lenc, const int* sm, const int* sn,
              int* ierr) {
    *ierr = 0;
    qv_c09ed_step step = nullptr;
    switch (*mode) {
    case kPeriodic: step = c09edyn_; break;
    case kHalfPoint: step = c09edxn_; break;
    case kWholePoint: step = c09edwn_; break;
    case kZero: step = c09edvn_; break;
    default: return;
    }
    c09edun_(m, n, nwl, b, ldb, nf, lo, hi, c, lenc, sm, sn, step, ierr);
}

void c09edfn_(const int* nwl, const int* lenc, const double* c, const int* m, const int* n, double* b,
              const int* ldb, const int* icomm, const int*, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ed::Set> rec(errbuf, errbuf_len, ierr);
    if (icomm[0] != kCheckWord || !intact_2d(icomm)) return rec.fail<ed::kInit>();
    if (icomm[2] != 2) return rec.fail<ed::kSingle>();
    const int fl = icomm[5], nl = icomm[11];
    if (*nwl > fl) return rec.fail<ed::kNwl>(*nwl, fl);
    if (*nwl < 1) return rec.fail<ed::kNwlMin>(*nwl);
    if (*ldb < *m) return rec.fail<ed::kLdb>(*ldb, *m);
    int* sm = static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(*nwl)));
    int* sn = static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(*nwl)));
    auto done = [&] {
        std::free(sm);
        std::free(sn);
    };
    if (sm == nullptr || sn == nullptr) return done(), rec.alloc_failed();
    long long u = 0;
    for (int i = 1; i <= *nwl; ++i) {
        sm[i - 1] = icomm[99 + nl - fl + i];
        sn[i - 1] = icomm[19 + nl - fl + i];
        const long long ai = static_cast<long long>(sm[i - 1]) * sn[i - 1];
        u += i == 1 ? 4 * ai : 3 * ai;
    }
    const int v = *nwl == fl ? icomm[8] : icomm[100 + nl - fl + *nwl];
    const int w = *nwl == fl ? icomm[4] : icomm[20 + nl - fl + *nwl];
    if (*lenc < u) return done(), rec.fail<ed::kLenc>(*lenc, u);
    if (*n < w) return done(), rec.fail<ed::kN>(*n, w);
    if (*m < v) return done(), rec.fail<ed::kM>(*m, v);
    const int nf = icomm[6];
    Filters f(nf);
    if (!f.ok()) return done(), rec.alloc_failed();
    f.fill(icomm[1], 1, nf);
    int mm = *m, nn = *n, status = 0;
    c09edzn_(&icomm[3], &mm, &nn, nwl, b, ldb, &nf, f.lo, f.hi, c, lenc, sm, sn, &status);
    done();
    if (status != 0) rec.alloc_failed();
}

}  // extern "C"
