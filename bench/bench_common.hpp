// Helpers shared by the benchmarks and their vendor anchor programs (which do
// not load this library, so nothing here may call into it).
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace qvbench {

// "All threads": QV_BENCH_THREADS, else the processors online.
inline int all_threads() {
    const char* e = std::getenv("QV_BENCH_THREADS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

// An m by n matrix (column-major) of uniforms in (-1, 1) from `seed`.
inline std::vector<double> random_matrix(int m, int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(static_cast<std::size_t>(m) * n);
    for (double& x : v) x = u(rng);
    return v;
}

}  // namespace qvbench
