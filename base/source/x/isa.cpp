// The one ISA switch of the kernels (qv/isa.hpp).
#include "qv/isa.hpp"

#include <atomic>

namespace qv {
namespace {

// The current path, or -1 until it is first read.
std::atomic<int> g_current{-1};

}  // namespace

Isa best_isa() {
    static const Isa best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return Isa::Avx512;
        if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
        return Isa::Baseline;
    }();
    return best;
}

Isa current_isa() {
    int c = g_current.load(std::memory_order_relaxed);
    if (c < 0) {
        c = static_cast<int>(best_isa());
        g_current.store(c, std::memory_order_relaxed);
    }
    return static_cast<Isa>(c);
}

namespace testing {

bool force_isa(Isa isa) {
    if (static_cast<int>(isa) > static_cast<int>(best_isa())) return false;
    g_current.store(static_cast<int>(isa), std::memory_order_relaxed);
    return true;
}

void release_isa() { g_current.store(static_cast<int>(best_isa()), std::memory_order_relaxed); }

const char* isa_name(Isa isa) {
    switch (isa) {
        case Isa::Avx512: return "avx512";
        case Isa::Avx2: return "avx2";
        default: return "baseline";
    }
}

}  // namespace testing
}  // namespace qv
