// The one-level kernels: windowed analysis (c09za?n) and synthesis
// (c09zb?n) kernels, the one-dimensional mode kernels (c09ca?n, c09cb?n),
// their dispatchers and the multi-level loops.
#include "c/c09_kernels.hpp"

#include <cstring>
#include <limits>

#include "qorvex/c09.h"

using namespace qv::c09;

namespace {

// The one-dimensional analysis of a whole sequence into nc outputs, stored
// (the windowed kernels add; these set, which gives the values of adding to
// zeros without clearing the outputs first).
template <int M>
void whole_analysis(int n, const double* x, int nf, const double* f, long inc, int nc, double* c) {
    // The periodic kernel takes the samples before the start from the last
    // NF - 2 samples of the sequence, which x holds.
    const double* w = (M == kPeriodic && n + (n & 1) >= nf) ? x + (n - nf + 2) : x;
    analyse<M, false>(n, x, w, 0, 0, nf, f, inc, c, nc, 1, nc);
}

// The one-dimensional synthesis of l outputs from nc coefficients.
template <int M>
void whole_synthesis(int nc, const double* c, int nf, const double* h, long inc, int l, double* y) {
    synthesise<M>(nc, c, c, 0, 0, nf, h, inc, std::numeric_limits<long>::max(), y, l, 1, l);
}

}  // namespace

extern "C" {

// ---- windowed analysis -------------------------------------------------------
void c09zayn_(const int* n, const double* x, const int*, const double* w, const int* off_in, const int* off_out,
              const int* nf, const double* f, const int* inc, const int*, double* y, const int* l, const int* s,
              const int* e, int* status) {
    *status = 0;
    analyse<kPeriodic>(*n, x, w, *off_in, *off_out, *nf, f, *inc, y, *l, *s, *e);
}
void c09zaxn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int*, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    analyse<kHalfPoint>(*n, x, nullptr, *off_in, *off_out, *nf, f, *inc, y, *l, *s, *e);
}
void c09zawn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int*, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    analyse<kWholePoint>(*n, x, nullptr, *off_in, *off_out, *nf, f, *inc, y, *l, *s, *e);
}
void c09zavn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int*, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    analyse<kZero>(*n, x, nullptr, *off_in, *off_out, *nf, f, *inc, y, *l, *s, *e);
}

// ---- windowed synthesis ------------------------------------------------------
void c09zbyn_(const int* n, const double* x, const int*, const double* w, const int* off_in, const int* off_out,
              const int* nf, const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s,
              const int* e, int* status) {
    *status = 0;
    synthesise<kPeriodic>(*n, x, w, *off_in, *off_out, *nf, h, *inc, *ly, y, *l, *s, *e);
}
void c09zbxn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    synthesise<kHalfPoint>(*n, x, nullptr, *off_in, *off_out, *nf, h, *inc, *ly, y, *l, *s, *e);
}
void c09zbwn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    synthesise<kWholePoint>(*n, x, nullptr, *off_in, *off_out, *nf, h, *inc, *ly, y, *l, *s, *e);
}
void c09zbvn_(const int* n, const double* x, const int*, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status) {
    *status = 0;
    synthesise<kZero>(*n, x, nullptr, *off_in, *off_out, *nf, h, *inc, *ly, y, *l, *s, *e);
}

// ---- one-dimensional mode kernels -------------------------------------------
void c09cayn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status) {
    *status = 0;
    whole_analysis<kPeriodic>(*n, x, *nf, f, *inc, *nc, c);
}
void c09caxn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status) {
    *status = 0;
    whole_analysis<kHalfPoint>(*n, x, *nf, f, *inc, *nc, c);
}
void c09cawn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status) {
    *status = 0;
    whole_analysis<kWholePoint>(*n, x, *nf, f, *inc, *nc, c);
}
void c09cavn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status) {
    *status = 0;
    whole_analysis<kZero>(*n, x, *nf, f, *inc, *nc, c);
}
void c09cbyn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status) {
    *status = 0;
    whole_synthesis<kPeriodic>(*nc, c, *nf, h, *inc, *l, y);
}
void c09cbxn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status) {
    *status = 0;
    whole_synthesis<kHalfPoint>(*nc, c, *nf, h, *inc, *l, y);
}
void c09cbwn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status) {
    *status = 0;
    whole_synthesis<kWholePoint>(*nc, c, *nf, h, *inc, *l, y);
}
void c09cbvn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status) {
    *status = 0;
    whole_synthesis<kZero>(*nc, c, *nf, h, *inc, *l, y);
}

// ---- dispatchers ---------------------------------------------------------------
void c09cazn_(const int* mode, const int* n, const double* x, const int* nf, const double* lo, const double* hi,
              const int* nc, double* ca, double* cd, int* status) {
    static const int one = 1;
    *status = 0;
    using K = void (*)(const int*, const double*, const int*, const double*, const int*, const int*, double*, int*);
    K k = nullptr;
    switch (*mode) {
    case kPeriodic: k = c09cayn_; break;
    case kHalfPoint: k = c09caxn_; break;
    case kWholePoint: k = c09cawn_; break;
    case kZero: k = c09cavn_; break;
    default:
        std::memset(ca, 0, sizeof(double) * static_cast<std::size_t>(*nc));
        std::memset(cd, 0, sizeof(double) * static_cast<std::size_t>(*nc));
        return;
    }
    k(n, x, nf, hi, &one, nc, cd, status);
    k(n, x, nf, lo, &one, nc, ca, status);
}

// The periodic inverse writes the n outputs of Y only: the (n+1)-th output
// of an odd-length sequence is the repeated sample, which Y has no room for.
void c09cbzn_(const int* mode, const int* nc, const double* ca, const double* cd, const int* nf, const double* lo,
              const double* hi, const int* n, double* y, int* status) {
    static const int one = 1;
    *status = 0;
    std::memset(y, 0, sizeof(double) * static_cast<std::size_t>(*n));
    using K = void (*)(const int*, const double*, const int*, const double*, const int*, const int*, double*, int*);
    K k = nullptr;
    switch (*mode) {
    case kPeriodic: k = c09cbyn_; break;
    case kHalfPoint: k = c09cbxn_; break;
    case kWholePoint: k = c09cbwn_; break;
    case kZero: k = c09cbvn_; break;
    default: return;
    }
    const int l = *mode == kPeriodic ? std::min(2 * *nc, *n) : std::min(2 * *nc - *nf + 2, *n);
    k(nc, ca, nf, lo, &one, &l, y, status);
    k(nc, cd, nf, hi, &one, &l, y, status);
}

// ---- level loops ---------------------------------------------------------------
// Forward: DWTLEV(2..NWL+1) are the detail lengths from level NWL down to
// level 1. Level 1 writes its details in place and its approximation at the
// front of C (the parts before the level-1 details are at least as long);
// the later levels take their approximations from two slots of the work
// vector (2 * the largest length from level 2 on, reals) and write their
// details in place, level 2's once level 1's approximation is used up.
void c09cczn_(const int* mode, const int* n, const double* x, const int* nf, const double* lo, const double* hi,
              const int* nwl, const int* dwtlev, const int* t, double* c, double* work, int* status) {
    *status = 0;
    const int levels = *nwl;
    auto len = [&](int l) { return dwtlev[levels + 1 - l]; };
    long start = *t - len(1);  // of the current level's details
    int n1 = len(1);
    c09cazn_(mode, n, x, nf, lo, hi, &n1, c, c + start, status);
    if (levels == 1) return;
    int slot_len = 0;
    for (int l = 2; l <= levels; ++l) slot_len = std::max(slot_len, len(l));
    double* slot[2] = {work, work + slot_len};
    int prev = n1;
    const double* src = c;
    for (int l = 2; l <= levels; ++l) {
        int nl = len(l);
        start -= nl;
        // Level 2 puts its approximation in slot 0 and its details in slot 1
        // (copied into place); later levels alternate between the slots.
        double* app = slot[l & 1];
        if (l == 2) {
            c09cazn_(mode, &prev, src, nf, lo, hi, &nl, app, slot[1], status);
            std::memcpy(c + start, slot[1], sizeof(double) * static_cast<std::size_t>(nl));
        } else {
            c09cazn_(mode, &prev, src, nf, lo, hi, &nl, app, c + start, status);
        }
        src = app;
        prev = nl;
    }
    std::memcpy(c, src, sizeof(double) * static_cast<std::size_t>(prev));
}

// Inverse: lens(1) = n_F, lens(i+1) = n_(F+1-i) for i = 1..NWL; v the final
// length. work holds 2*max(lens) reals for the intermediate approximations.
void c09cdzn_(const int* mode, const int* nwl, const int* lens, const int* v, const double* c, const int* nf,
              const double* lo, const double* hi, double* y, double* work, int* status) {
    *status = 0;
    int maxlen = 0;
    for (int i = 0; i <= *nwl; ++i) maxlen = std::max(maxlen, lens[i]);
    maxlen = std::max(maxlen, *v);
    double* buf[2] = {work, work + maxlen};
    const double* a = c;
    int na = lens[0];
    long pos = lens[0];
    for (int j = 1; j <= *nwl; ++j) {
        const double* d = c + pos;
        pos += lens[j];
        const int target = j == *nwl ? *v : lens[j + 1];
        double* out = j == *nwl ? y : buf[j & 1];
        c09cbzn_(mode, &na, a, d, nf, lo, hi, &target, out, status);
        a = out;
        na = target;
    }
}

}  // extern "C"
