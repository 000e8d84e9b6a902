// Block arithmetic of the rejection methods (SIMD where the processor has it,
// the same bits everywhere).
#pragma once

namespace qv::g05 {

// x, y, z = 64·u2²·w³ and r = 1 - 2y²/x of up to kXgBlock trials of Best's XG.
inline constexpr int kXgBlock = 256;
struct XgStage {
    double x[kXgBlock], y[kXgBlock], z[kXgBlock], r[kXgBlock];
};
void xg_stage(double b, double c, int nt, const double* u, XgStage* s);

}  // namespace qv::g05
