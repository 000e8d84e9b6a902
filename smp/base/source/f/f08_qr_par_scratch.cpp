// The scratch blocks of the threaded QR engines, and the test switch that
// makes the next allocations fail so that the serial paths can be reached.
#include <atomic>
#include <cstdlib>

#include "f/f08_qr_par_smp.hpp"

namespace qv::qr::par {

namespace {
std::atomic<int> failures{0};
}

void* scratch_alloc(std::size_t bytes) {
    int left = failures.load();
    while (left > 0 && !failures.compare_exchange_weak(left, left - 1)) {
    }
    if (left > 0) return nullptr;
    return std::malloc(bytes);
}

void scratch_free(void* p) { std::free(p); }

namespace testing {
// The next `count` scratch allocations of the threaded QR engines fail.
void fail_scratch(int count) { failures.store(count < 0 ? 0 : count); }
}  // namespace testing

}  // namespace qv::qr::par
