// Quasi-random initialisation: the communication array of the Sobol-type,
// Niederreiter-type and Faure-type generators, the scrambled set-up and the
// initialisers of the older interface.
#include <cmath>
#include <cstdint>
#include <vector>

#include "g/g05_cont.hpp"
#include "g/g05_quasi.hpp"
#include "g/g05_quasi_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_quasi.h"
#include "qv/record.hpp"

namespace qv::g05q {
namespace {
#include "g/g05_quasi_tables.inc"

constexpr int kMaxDeg = 20;        // largest polynomial degree of the Sobol-type tables
constexpr int kRows = 50000;       // rows of the polynomial table
constexpr int kJoeKuoDims = 10000;  // dimensions of the GENID = 1 direction-number table
constexpr int kBfDims = 40;        // the 40-dimension set

// Degree s and coefficient word a of the polynomial of dimension j.
void sobol_poly(int genid, int idim, int j, int& s, int& a) {
    s = kPolyDeg[j - 1];
    a = (genid == 2 && idim <= kBfDims) ? kBfA[j - 1] : kPolyA[j - 1];
}

// Largest dimension of the direction-number table of (GENID, IDIM).
int sobol_table_dims(int genid) { return genid == 1 ? kJoeKuoDims : kBfDims; }

}  // namespace

// Initial direction numbers m_1..m_s of dimension j (j >= 2); dimensions
// beyond the table draw s - 1 uniforms from STATE.
void sobol_initial(int genid, int idim, int j, int s, int* m, int* state, const int* lstate,
                   qv_g05_uniform_kernel kernel, qv_proc hook, double* u) {
    m[0] = 1;
    if (j <= sobol_table_dims(genid)) {
        for (int k = 2; k <= s; ++k)
            m[k - 1] = genid == 1 ? kJoeKuoM[16 * (j - 3) + k - 2] : kBfM[7 * (j - 1) + k - 2];
        return;
    }
    if (s > 1) qv::g05::draw(s - 1, state, u, lstate, kernel, hook);
    for (int k = 1; k <= s - 1; ++k) {
        const double c = std::ceil(std::ldexp(u[k - 1], k));
        m[k] = 2 * static_cast<int>(c < 1 ? 1 : c) - 1;
    }
}

}  // namespace qv::g05q

using namespace qv::g05q;

extern "C" {

void g05ylzn_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, const int* scramble,
              const int* skip_limit, int* state, const int* lstate, qv_proc kernel, qv_proc hook, char* eb, int* ie,
              int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    const int d = *idim;
    // The 1111-dimension set is not part of this library: GENID = 2 keeps to
    // the 40-dimension set, with or without a generator state.
    const int limit = *genid == 2 ? kBfDims : (*lstate < 2 ? kJoeKuoDims : kRows);
    if (d < 1 || d > limit) return rec.fail<inner::kIdim>(d, limit);
    const long long need = 32LL * d + 7;
    if (*liref < need) return rec.fail<inner::kLiref>(*liref, static_cast<int>(need));
    if (*iskip < 0 || *iskip > *skip_limit) return rec.fail<inner::kIskip>(*iskip, *skip_limit);

    iref[0] = static_cast<int>(need);
    iref[1] = d;
    iref[2] = *genid == 1 ? 7812 : 7712;
    iref[3] = 31;
    iref[4] = 0;
    iref[5] = 7;
    iref[6] = d + 7;
    int* v = iref + d + 7;  // V(dim, j) at v[(dim - 1) + (j - 1) * d]
    auto V = [&](int dim, int j) -> int& { return v[(dim - 1) + static_cast<long long>(j - 1) * d]; };
    for (int j = 1; j <= 31; ++j) V(1, j) = 1 << (31 - j);
    int m[kMaxDeg];
    double u[kMaxDeg];
    const auto kern = reinterpret_cast<qv_g05_uniform_kernel>(kernel);
    // Random direction numbers come from a state that passes the full check.
    if (d > sobol_table_dims(*genid) && qv::g05::state_check(state, lstate) != 0) return rec.fail<inner::kState>();
    for (int dim = 2; dim <= d; ++dim) {
        int s = 0, a = 0;
        sobol_poly(*genid, d, dim, s, a);
        sobol_initial(*genid, d, dim, s, m, state, lstate, kern, hook, u);
        for (int k = 1; k <= s; ++k) V(dim, k) = m[k - 1] << (31 - k);
        for (int k = s + 1; k <= 31; ++k) {
            unsigned w = static_cast<unsigned>(V(dim, k - s));
            w ^= w >> s;
            for (int i = 1; i <= s - 1; ++i)
                if ((a >> (s - 1 - i)) & 1) w ^= static_cast<unsigned>(V(dim, k - i));
            V(dim, k) = static_cast<int>(w);
        }
    }
    if (*scramble == 0) {
        int* x = iref + 7;
        for (int dim = 0; dim < d; ++dim) x[dim] = 0;
        const unsigned g = static_cast<unsigned>(*iskip) ^ (static_cast<unsigned>(*iskip) >> 1);
        for (int b = 0; b <= 30; ++b)
            if ((g >> b) & 1)
                for (int dim = 1; dim <= d; ++dim) x[dim - 1] ^= V(dim, b + 1);
        iref[4] = *iskip;
    }
}

}  // extern "C"

namespace qv::g05q {
namespace {

// Polynomials over GF(2) as bit words (bit i the coefficient of x^i).
int degree(std::uint64_t p) { return p ? 63 - __builtin_clzll(p) : -1; }
std::uint64_t gf2_mul(std::uint64_t a, std::uint64_t b) {
    std::uint64_t r = 0;
    for (int i = 0; b >> i; ++i)
        if ((b >> i) & 1) r ^= a << i;
    return r;
}

constexpr int kMaxV = 42;  // constants V(0..MAXV) of one step

// Generator columns C(d, b), b = 0..30, of dimension d (base 2, Bratley, Fox
// and Niederreiter).
void nied_columns(int dim, int* col, int stride) {
    std::uint64_t px = 0;
    const int e = kIrred[dim - 1];
    for (int c = 0; c <= e; ++c) px |= static_cast<std::uint64_t>(kIrred[dim - 1 + 318 * (c + 1)]) << c;
    std::uint64_t b = 1;
    int vv[kMaxV + 1] = {};
    int u = 0;
    unsigned cw[31] = {};
    for (int j = 0; j <= 30; ++j) {
        if (u == 0) {
            const int kj = degree(b);
            b = gf2_mul(px, b);
            const int mdeg = degree(b);
            for (int r = 0; r < kj; ++r) vv[r] = 0;
            for (int r = kj; r < mdeg; ++r) vv[r] = 1;
            for (int r = 0; r <= kMaxV - mdeg; ++r) {
                int t = 0;
                for (int i = 0; i < mdeg; ++i) t ^= static_cast<int>((b >> i) & 1) & vv[r + i];
                vv[r + mdeg] = t;
            }
        }
        for (int bb = 0; bb <= 30; ++bb)
            if (vv[bb + u]) cw[bb] |= 1u << (30 - j);
        if (++u == e) u = 0;
    }
    for (int bb = 0; bb <= 30; ++bb) col[static_cast<long long>(bb) * stride] = static_cast<int>(cw[bb]);
}

}  // namespace
}  // namespace qv::g05q

extern "C" {

void g05ygzn_(const int* idim, int* iref, const int* liref, const int* iskip, const int* scramble,
              const int* skip_limit, const int* dim_cap, char* eb, int* ie, int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    const int cap = (*dim_cap >= 1 && *dim_cap <= 318) ? *dim_cap : 318;
    const int d = *idim;
    if (d < 1 || d > cap) return rec.fail<inner::kIdim>(d, cap);
    const long long need = 32LL * d + 7;
    if (*liref < need) return rec.fail<inner::kLiref>(*liref, static_cast<int>(need));
    if (*iskip < 0 || static_cast<long long>(*iskip) + 256 > *skip_limit)
        return rec.fail<inner::kIskip>(*iskip, *skip_limit - 256);
    iref[0] = static_cast<int>(need);
    iref[1] = d;
    iref[2] = 8412;
    iref[3] = 31;
    iref[4] = 31 * d;
    iref[5] = 32 * d + 1;
    for (int dim = 1; dim <= d; ++dim) nied_columns(dim, iref + 6 + (dim - 1), d);
    if (*scramble == 0) {
        const unsigned k = static_cast<unsigned>(*iskip) + 256u;
        const unsigned g = k ^ (k >> 1);
        int* x = iref + 31 * d + 6;
        const int* c = iref + 6;
        for (int dim = 0; dim < d; ++dim) x[dim] = 0;
        for (int b = 0; b <= 30; ++b)
            if ((g >> b) & 1)
                for (int dim = 0; dim < d; ++dim) x[dim] ^= c[dim + static_cast<long long>(b) * d];
        iref[32 * d + 6] = static_cast<int>(k);
    }
}

void g05ycfn_(const int* idim, int* r, char* eb, int* ie, int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    if (*idim < 1 || *idim > 40) return rec.fail<inner::kIdim>(*idim, 40);
    const int p = kFaurePrimes[*idim + (*idim % 2) - 1];
    const int t = p * p * p * p;
    const int hmax = static_cast<int>(std::round(std::log(static_cast<double>(t) + 536870911.0) / std::log(static_cast<double>(p))));
    int* c = r + 6;  // c(i, j) at c[i + 20 j]
    for (int k = 0; k < 400; ++k) c[k] = 0;
    c[0] = 1;
    for (int i = 1; i <= hmax; ++i) c[i] = c[i + 20 * i] = 1;
    for (int j = 1; j <= hmax - 1; ++j)
        for (int i = j + 1; i <= hmax; ++i) c[i + 20 * j] = (c[i - 1 + 20 * j] + c[i - 1 + 20 * (j - 1)]) % p;
    r[5] = 3;
    r[3] = p;
    r[2] = t;
    r[1] = *idim;
    r[4] = t - 1;
    r[0] = -1889;
}

void g05ylfn_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, char* eb, int* ie,
              int eb_len) {
    qv::Record<yl::Set> rec(eb, eb_len, ie);
    static const int kSkipLimit = 1 << 30, kNoState = 0, kOff = 0, kCap = 0;
    switch (*genid) {
    case 1:
    case 2:
        return g05ylzn_(genid, idim, iref, liref, iskip, &kOff, &kSkipLimit, nullptr, &kNoState, nullptr, nullptr, eb,
                        ie, eb_len);
    case 3:
        return g05ygzn_(idim, iref, liref, iskip, &kOff, &kSkipLimit, &kCap, eb, ie, eb_len);
    case 4:
        if (*liref < 407) return rec.fail<yl::kLiref>(*liref, 407);
        iref[0] = 407;
        for (int k = 407; k < *liref; ++k) iref[k] = 0;
        g05ycfn_(idim, iref + 1, eb, ie, eb_len);
        if (*ie != 0) return;
        iref[1] = *idim;
        iref[2] = 9342;
        return;
    default:
        return rec.fail<yl::kGenid>(*genid);
    }
}

// Older initialisers.
void g05ygfn_(const int* idim, int* iref, const int* iskip, char* eb, int* ie, int eb_len) {
    const int d2 = *idim + (*idim % 2);
    const int sk = *iskip - 256 > 0 ? *iskip - 256 : 0;
    static const int kLiref = 2000, kOff = 0, kLimit = 32768, kCap = 40;
    for (int k = 0; k < 2000; ++k) iref[k] = 0;
    g05ygzn_(&d2, iref, &kLiref, &sk, &kOff, &kLimit, &kCap, eb, ie, eb_len);
    const int err = *ie;
    qv::Record<old::YgSet> rec(eb, eb_len, ie);
    if (err == 2) return rec.fail<old::kYgIdim>(d2, kCap);
    if (err == 5) return rec.fail<old::kYgIskip>(*iskip);
    iref[2] = -1888;
}

void g05yefn_(const int* idim, int* iref, const int* iskip, char* eb, int* ie, int eb_len) {
    qv::Record<old::YeSet> rec(eb, eb_len, ie);
    if (*idim < 1 || *idim > 40) return rec.fail<old::kYeIdim>(*idim);
    if (*iskip > 32768) return rec.fail<old::kYeIskip>(*iskip);
    iref[0] = -1890;
    iref[1] = *idim;
    const int d2 = *idim + (*idim % 2);
    for (int k = 2; k < 2000; ++k) iref[k] = 1;
    auto V = [&](int d, int j) -> int& { return iref[1 + d + 40 * (j - 1)]; };
    for (int d = 2; d <= d2; ++d) {
        const int p = kBfPoly[d - 2];
        const int m = 31 - __builtin_clz(static_cast<unsigned>(p));
        for (int k = 1; k <= m; ++k) V(d, k) = kBfVinit[(d - 2) + 39 * (k - 1)];
        for (int j = m + 1; j <= 29; ++j) {
            int w = V(d, j - m);
            for (int k = 1; k <= m; ++k)
                if ((p >> (m - k)) & 1) w ^= V(d, j - k) << k;
            V(d, j) = w;
        }
    }
    for (int j = 1; j <= 28; ++j)
        for (int d = 1; d <= d2; ++d) V(d, j) <<= (29 - j);
    iref[1243] = 1 << 29;
    iref[1242] = 0;
    int* q = iref + 1202;
    for (int d = 0; d < d2; ++d) q[d] = 0;
    for (int i = 0; i < *iskip; ++i) {
        const int c = __builtin_ctz(~static_cast<unsigned>(iref[1242]));
        for (int d = 1; d <= d2; ++d) q[d - 1] ^= V(d, c + 1);
        ++iref[1242];
    }
}

}  // extern "C"
