// The double product's paths under the one ISA switch (qv/isa.hpp): baseline,
// AVX2, AVX-512. Every path gives the same bits (the element order lives in
// f06_l3_gemm.hpp), so the choice only changes the speed.
#include "f06_l3_gemm.hpp"
#include "qv/isa.hpp"

namespace qv::l3 {
namespace {

// Below this many multiplications packing costs more than it saves.
constexpr double kPackedFrom = 16 * 16 * 16;

}  // namespace

void gemm_product(const GemmArgs<double>& g) {
    if (static_cast<double>(g.m) * g.n * g.k >= kPackedFrom) {
        bool done = false;
        switch (qv::current_isa()) {
            case qv::Isa::Avx512: done = gemm_packed_avx512(g); break;
            case qv::Isa::Avx2: done = gemm_packed_avx2(g); break;
            default: done = gemm_packed_baseline(g); break;
        }
        if (done) return;
    }
    gemm_blocked_plain(g);   // small problems, and no memory for the panels
}

}  // namespace qv::l3
