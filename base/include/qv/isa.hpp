// The instruction-set paths of the kernels, chosen in one place.
//
// A kernel family keeps one table of function pointers per path in an
// IsaTables and reads the table of the current path at each call:
//
//     constexpr qv::IsaTables<MyKernels> kTables{kBase, kAvx2, kAvx512};
//     kTables.current().axpy(n, a, x, y);
//
// The current path is the best one the processor runs (its features are read
// once), unless a test forced another with qv::testing::force_isa: that
// switch moves every family at once, so a whole user routine can be run on
// one path. Every path gives the same bits; only the speed differs. Hidden:
// nothing here is exported from the library.
#pragma once
#include <atomic>

namespace qv {

enum class Isa { Baseline = 0, Avx2 = 1, Avx512 = 2 };
inline constexpr Isa kIsaPaths[] = {Isa::Baseline, Isa::Avx2, Isa::Avx512};

// The best path this processor runs.
Isa best_isa();

namespace isa_detail {
// The current path, -1 until it is first read (then set from best_isa()).
extern std::atomic<int> current;
Isa first_read();
}  // namespace isa_detail

// The path the kernels take now: the best one, or the one forced. One
// relaxed load: it sits on the kernels' call paths.
inline Isa current_isa() {
    const int c = isa_detail::current.load(std::memory_order_relaxed);
    return c >= 0 ? static_cast<Isa>(c) : isa_detail::first_read();
}

// One kernel family's tables, one per path.
template <class Table>
struct IsaTables {
    Table baseline, avx2, avx512;
    const Table& at(Isa isa) const {
        switch (isa) {
            case Isa::Avx512: return avx512;
            case Isa::Avx2: return avx2;
            default: return baseline;
        }
    }
    const Table& current() const { return at(current_isa()); }
};

namespace testing {
// Runs every kernel family on `isa` from now on; false (and nothing changed)
// when the processor lacks it. Not thread-safe: call between computations.
bool force_isa(Isa isa);
// Back to the best path.
void release_isa();
// The name of a path ("baseline", "avx2", "avx512"), for test names.
const char* isa_name(Isa isa);
}  // namespace testing

}  // namespace qv
