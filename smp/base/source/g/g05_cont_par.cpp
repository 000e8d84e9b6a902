// The element-wise parallel map and the transform driver's work buffers of
// the continuous variate routines.
#include <algorithm>
#include <cstdlib>

#include "g/g05_cont.hpp"
#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace qv::g05 {

namespace {
// Below this many elements a region costs more than it saves.
constexpr long long kSerialBelow = 8192;
}  // namespace

void par_range(long long n, int nth, void (*body)(void*, long long, long long), void* ctx) {
    if (n <= 0) return;
    if (n < kSerialBelow || nth == 1) return body(ctx, 0, n);
    auto run = [&] {
        int t = 1, id = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &id);
        const long long q = (n + t - 1) / t;
        const long long lo = std::min(n, id * q), hi = std::min(n, lo + q);
        if (lo < hi) body(ctx, lo, hi);
    };
    if (nth > 0) {
#pragma omp parallel num_threads(nth)
        run();
    } else {
#pragma omp parallel
        run();
    }
}

DriverBuffers::DriverBuffers(int n, int nu, int lower, int upper) {
    g05szyn_(&n, &nu, &lower, &upper, &iblk, &nth);
    const long long total = static_cast<long long>(iblk) * nth;
    if (total <= 4096) {
        u = ufix_;
        w = wfix_;
    } else {
        heap_u_ = static_cast<double*>(std::malloc(static_cast<std::size_t>(total) * sizeof(double)));
        heap_w_ = static_cast<double*>(
            std::malloc(static_cast<std::size_t>(nth) * static_cast<std::size_t>(iblk / nu) * sizeof(double)));
        if (heap_u_ && heap_w_) {
            u = heap_u_;
            w = heap_w_;
        } else {
            std::free(heap_u_);
            std::free(heap_w_);
            heap_u_ = heap_w_ = nullptr;
            if (iblk >= 4096) {
                iblk = 4096;
                nth = 1;
            } else {
                nth = std::max(1, 4096 / iblk);
            }
            u = ufix_;
            w = wfix_;
        }
    }
    half = iblk / nu;
}

DriverBuffers::~DriverBuffers() {
    std::free(heap_u_);
    std::free(heap_w_);
}

}  // namespace qv::g05
