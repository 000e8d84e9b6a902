// Non-repeatable initialisation: two seeds from the clock, the processor
// time and the run time's random numbers, handed to the repeatable engine.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>

#include "g/g05_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/services.h"
#include "qv/record.hpp"

namespace qv::g05 {

// The run time's uniform random number service: one process-wide generator,
// seeded once from the system's entropy source, doubles in [0, 1).
double runtime_uniform() {
    static std::mutex lock;
    static std::mt19937_64 gen{std::random_device{}()};
    std::lock_guard<std::mutex> hold(lock);
    return static_cast<double>(gen() >> 11) * 0x1p-53;
}

}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

int g05kcxn_(const int* p) {
    int t[7];
    x05aafn_(t);
    const long long s = ((24LL * (31 * (12 * (t[0] % 10) + t[1]) + t[2]) + t[3]) * 60 + t[4]) * 60 + t[5];
    const long long a = s % 10000;
    const double h = 2147483647.0;
    const double r = h * runtime_uniform();
    const double c = std::fabs(1000000.0 * x05bafn_());
    const double o = std::fmod(c, h);
    const double tt = std::fmod(o + r, h);
    const long long u = static_cast<long long>(tt);
    const long long v = u % 10000 + (u / 10000) % 10000;
    const long long w = v / 100 + 10 * ((v % 100) / 10) + 100 * (v % 10);
    // (2p + 2)(A + 10000 W) as a 32-bit signed product with wrap-around.
    const auto b = static_cast<std::int32_t>(static_cast<std::uint32_t>(2LL * *p + 2) *
                                             static_cast<std::uint32_t>(a + 10000 * w));
    if (b >= 1 && b <= 16909320) return b;
    const std::uint32_t mag = b < 0 ? 0u - static_cast<std::uint32_t>(b) : static_cast<std::uint32_t>(b);
    return static_cast<int>((static_cast<std::uint64_t>(mag) + 1) % 16909320u);
}

void g05kgfn_(const int* genid, const int* subid, int* state, int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const int one = 1, two = 2;
    const int seed[2] = {g05kcxn_(&one), static_cast<int>(2147483647.0 * runtime_uniform())};
    g05kffn_(genid, subid, seed, &two, state, lstate, errbuf, ierr, errbuf_len);
    if (*ierr == 6 && errbuf_len >= 19) {
        // The same two values under error number 4: rewrite the leading fields.
        char head[19];
        std::snprintf(head, sizeof head, " %5d %5d %5d", 4, 4, 2);
        std::memcpy(errbuf, head, 18);
        *ierr = 4;
    }
}

}  // extern "C"
