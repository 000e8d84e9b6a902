// The registry of the double product's paths: baseline first, then the
// wider ones this processor runs. Every path gives the same bits (the element
// order lives in f06_l3_gemm.hpp), so the choice only changes the speed.
#include <atomic>

#include "f06_l3_gemm.hpp"

namespace qv::l3 {
namespace {

bool cpu_has(Isa isa) {
    __builtin_cpu_init();
    switch (isa) {
        case Isa::Baseline: return true;
        case Isa::Avx2: return __builtin_cpu_supports("avx2");
        case Isa::Avx512: return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                 __builtin_cpu_supports("avx512dq");
    }
    return false;
}

Isa best_isa() {
    Isa best = Isa::Baseline;
    if (cpu_has(Isa::Avx2)) best = Isa::Avx2;
    if (cpu_has(Isa::Avx512)) best = Isa::Avx512;
    return best;
}

std::atomic<int>& chosen() {
    static std::atomic<int> isa{static_cast<int>(best_isa())};
    return isa;
}

// Below this many multiplications packing costs more than it saves.
constexpr long kPackedFrom = 16 * 16 * 16;

}  // namespace

Isa gemm_isa() { return static_cast<Isa>(chosen().load(std::memory_order_relaxed)); }

bool force_gemm_isa(Isa isa) {
    if (!cpu_has(isa)) return false;
    chosen().store(static_cast<int>(isa), std::memory_order_relaxed);
    return true;
}

void gemm_product(const GemmArgs<double>& g) {
    if (static_cast<long>(g.m) * g.n * g.k >= kPackedFrom) {
        GemmProduct p = gemm_packed_baseline;
        switch (gemm_isa()) {
            case Isa::Avx512: p = gemm_packed_avx512; break;
            case Isa::Avx2: p = gemm_packed_avx2; break;
            case Isa::Baseline: break;
        }
        if (p(g)) return;
    }
    gemm_blocked_plain(g);   // small problems, and no memory for the panels
}

}  // namespace qv::l3
