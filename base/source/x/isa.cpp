// The one ISA switch of the kernels (qv/isa.hpp).
#include "qv/isa.hpp"

#include <atomic>

namespace qv {

std::atomic<int> isa_detail::current{-1};

Isa best_isa() {
    static const Isa best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return Isa::Avx512;
        if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
        return Isa::Baseline;
    }();
    return best;
}

Isa isa_detail::first_read() {
    const Isa best = best_isa();
    int unset = -1;
    current.compare_exchange_strong(unset, static_cast<int>(best), std::memory_order_relaxed);
    return static_cast<Isa>(current.load(std::memory_order_relaxed));
}

namespace testing {

bool force_isa(Isa isa) {
    if (static_cast<int>(isa) > static_cast<int>(best_isa())) return false;
    isa_detail::current.store(static_cast<int>(isa), std::memory_order_relaxed);
    return true;
}

void release_isa() { isa_detail::current.store(static_cast<int>(best_isa()), std::memory_order_relaxed); }

const char* isa_name(Isa isa) {
    switch (isa) {
        case Isa::Avx512: return "avx512";
        case Isa::Avx2: return "avx2";
        default: return "baseline";
    }
}

}  // namespace testing
}  // namespace qv
