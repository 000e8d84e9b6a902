// Rejection methods as trials of a fixed number of uniforms, shared by the
// transform callbacks of the state-array kernels and by the older kernels.
// A method is an object built once per call (or per callback invocation)
// whose operator()(u, out) takes one trial's uniforms and returns whether it
// accepted, writing the variate to *out.
#pragma once
#include <algorithm>

#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"

namespace qv::g05 {

// The trials of NU uniforms each in U(1..K), accepted variates appended to Y.
template <int NU, class Method>
inline void run_trials(const Method& m, int k, const double* u, double* y, int* nacc) {
    int a = 0;
    for (int j = 0; j + NU <= k; j += NU) a += m(u + j, y + a) ? 1 : 0;
    *nacc = a;
}

// The older kernels' loop: blocks of min(BLOCK, NU·(variates wanted))
// uniforms from the older block, every trial of a block made.
template <int NU, int BLOCK, class Method>
inline void older_trials(const Method& m, int n, double* x, const int* igen, int* iseed) {
    double buf[BLOCK];
    long long i = 0;
    while (i < n) {
        const int len = static_cast<int>(std::min<long long>(BLOCK, NU * (n - i)));
        g05lgwn_(&len, buf, igen, iseed);
        for (int j = 0; j + NU <= len && i < n; j += NU) i += m(buf + j, x + i) ? 1 : 0;
    }
}

}  // namespace qv::g05
