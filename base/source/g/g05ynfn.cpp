// Scrambled quasi-random initialisation: Owen-type and Faure-Tezuka
// scrambling of the Sobol-type and Niederreiter-type generators with random
// numbers from a generator state array.
#include <cmath>
#include <new>
#include <vector>

#include "g/g05_cont.hpp"
#include "g/g05_quasi_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_quasi.h"
#include "qv/record.hpp"

namespace qv::g05q {
namespace {

inline unsigned bit_of(double u) { return static_cast<unsigned>(static_cast<long long>(std::floor(1000.0 * u)) & 1); }
inline unsigned parity(unsigned w) { return static_cast<unsigned>(__builtin_parity(w)); }

// Scrambles the B0 generator words G(d, j) (at g[(d - 1) + (j - 1) idim]) and
// the current point X in place; returns the digit count D, or 0 for a bad
// STYPE (recorded).
int scramble(int stype, int idim, int nsdigi, int b0, int* g, int* x, int* state, const int* lstate,
             qv::Record<inner::Set>& rec) {
    if (stype < 1 || stype > 3) return rec.fail<inner::kStype>(stype), 0;
    const int d0 = (nsdigi >= 1 && nsdigi <= 31) ? nsdigi : 31;
    const auto kernel = qv::g05::kernel_of(state, lstate);
    const auto hook = qv::g05::uniform_hook();
    const long long n = static_cast<long long>(idim) * b0;
    std::vector<unsigned> w(static_cast<std::size_t>(n));
    auto G = [&](int d, int j) { return static_cast<unsigned>(g[(d - 1) + static_cast<long long>(j - 1) * idim]); };
    auto W = [&](int d, int j) -> unsigned& { return w[(d - 1) + static_cast<long long>(j - 1) * idim]; };
    if (stype == 1 || stype == 3) {
        std::vector<double> u(static_cast<std::size_t>(d0) * (d0 + 1) / 2);
        std::vector<unsigned> l(static_cast<std::size_t>(d0));
        for (int d = 1; d <= idim; ++d) {
            qv::g05::draw(static_cast<long long>(u.size()), state, u.data(), lstate, kernel, hook);
            std::size_t next = 0;
            unsigned shift = 0;
            for (int k = 0; k < d0; ++k) {
                const int r = d0 - 1 - k;
                shift |= bit_of(u[next++]) << k;
                unsigned row = 1u << (b0 - 1 - r);
                for (int p = b0 - r; p <= b0 - 1; ++p) row |= bit_of(u[next++]) << p;
                l[static_cast<std::size_t>(r)] = row;
            }
            x[d - 1] = static_cast<int>(shift);
            for (int j = 1; j <= b0; ++j) {
                unsigned v = 0;
                for (int r = 0; r < d0; ++r) v |= parity(l[static_cast<std::size_t>(r)] & G(d, j)) << (d0 - 1 - r);
                W(d, j) = v;
            }
        }
    }
    if (stype == 2 || stype == 3) {
        const int k = stype == 2 ? b0 : d0;
        const unsigned kmask = k >= 32 ? ~0u : (1u << k) - 1u;
        std::vector<double> u(static_cast<std::size_t>(b0) * (b0 + 1) / 2);
        qv::g05::draw(static_cast<long long>(u.size()), state, u.data(), lstate, kernel, hook);
        std::size_t next = 0;
        unsigned e = 0;
        std::vector<unsigned> rw(static_cast<std::size_t>(b0)), uc(static_cast<std::size_t>(b0), 0u);
        for (int i = 0; i < b0; ++i) {
            e |= bit_of(u[next++]) << i;
            unsigned row = 1u << i;
            for (int p = i + 1; p <= b0 - 1; ++p) row |= bit_of(u[next++]) << p;
            rw[static_cast<std::size_t>(i)] = row;
        }
        for (int c = 0; c < b0; ++c)
            for (int i = 0; i < b0; ++i) uc[static_cast<std::size_t>(c)] |= ((rw[static_cast<std::size_t>(i)] >> c) & 1u) << i;
        std::vector<unsigned> src(static_cast<std::size_t>(b0)), out(static_cast<std::size_t>(b0));
        for (int d = 1; d <= idim; ++d) {
            for (int j = 1; j <= b0; ++j) src[static_cast<std::size_t>(j - 1)] = (stype == 2 ? G(d, j) : W(d, j)) & kmask;
            for (int c = 0; c < b0; ++c) {
                unsigned v = 0;
                for (int i = 0; i < b0; ++i)
                    if ((uc[static_cast<std::size_t>(c)] >> i) & 1u) v ^= src[static_cast<std::size_t>(i)];
                out[static_cast<std::size_t>(c)] = v;
            }
            unsigned t = 0;
            for (int i = 0; i < b0; ++i)
                if ((e >> i) & 1u) t ^= src[static_cast<std::size_t>(i)];
            for (int j = 1; j <= b0; ++j) W(d, j) = out[static_cast<std::size_t>(j - 1)];
            x[d - 1] = stype == 2 ? static_cast<int>(t) : static_cast<int>(static_cast<unsigned>(x[d - 1]) ^ t);
        }
    }
    for (long long i = 0; i < n; ++i) g[i] = static_cast<int>(w[static_cast<std::size_t>(i)]);
    return stype == 2 ? b0 : d0;
}

}  // namespace
}  // namespace qv::g05q

using namespace qv::g05q;

extern "C" void g05ynfn_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref,
                         const int* iskip, const int* nsdigi, int* state, const int* lstate, char* eb, int* ie,
                         int eb_len) {
    {
        qv::Record<yn::Set> rec(eb, eb_len, ie);
        if (*lstate <= 2 || state[2] < 1 || state[2] > 6) return rec.fail<yn::kStateShort>();
        if (*genid < 1 || *genid > 3) return rec.fail<yn::kGenid>(*genid, 3);
    }
    const int flag = *stype != 0 ? 1 : 0;
    static const int kSkipLimit = 1 << 30, kCap = 318;
    const auto kernel = reinterpret_cast<qv_proc>(qv::g05::kernel_of(state, lstate));
    if (*genid <= 2)
        g05ylzn_(genid, idim, iref, liref, iskip, &flag, &kSkipLimit, state, lstate, kernel, qv::g05::uniform_hook(),
                 eb, ie, eb_len);
    else
        g05ygzn_(idim, iref, liref, iskip, &flag, &kSkipLimit, &kCap, eb, ie, eb_len);
    if (*ie != 0 || flag == 0) return;
    const int d = *idim;
    iref[2] += *stype;
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    if (qv::g05::state_check(state, lstate) != 0) return rec.fail<inner::kState>();
    const bool sobol = *genid <= 2;
    int* g = sobol ? iref + iref[6] : iref + 6;
    int* x = sobol ? iref + iref[5] : iref + 31 * d + 6;
    int dd = 0;
    try {
        dd = scramble(*stype, d, *nsdigi, 31, g, x, state, lstate, rec);
    } catch (const std::bad_alloc&) {
        return rec.alloc_failed();
    }
    if (dd == 0) return;
    iref[3] = dd;
    if (sobol) {
        const unsigned gk = static_cast<unsigned>(*iskip) ^ (static_cast<unsigned>(*iskip) >> 1);
        for (int b = 0; b <= 30; ++b)
            if ((gk >> b) & 1u)
                for (int k = 0; k < d; ++k) x[k] ^= g[k + static_cast<long long>(b) * d];
        iref[4] = *iskip;
    } else {
        const unsigned k = static_cast<unsigned>(*iskip) + 256u;
        const unsigned gk = k ^ (k >> 1);
        for (int b = 0; b <= 30; ++b)
            if ((gk >> b) & 1u)
                for (int j = 0; j < d; ++j) x[j] ^= g[j + static_cast<long long>(b) * d];
        iref[32 * d + 6] = static_cast<int>(k);
    }
}
