#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "qorvex/f06_complex.h"
#include "qorvex/services.h"
#include "qv/f16_band.hpp"

namespace qv::f16 {
namespace {

template <class T, class Engine, class Copy>
double layout(int sorder, const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const T* ab,
              const int* ldab, int* iflag, Engine engine, Copy copy) {
    // A row-major LDAB below KL+KU+1 would make the copy read past the
    // caller's array: the engine then sees the caller's LDAB, rejects it (or
    // an earlier argument) and reads nothing.
    if (sorder != 2 || static_cast<std::int64_t>(*ldab) <= static_cast<std::int64_t>(*kl) + *ku)
        return engine(inorm, m, n, kl, ku, ab, ldab, iflag);
    const std::int64_t rows = static_cast<std::int64_t>(*kl) + *ku + 1;
    const bool empty = *kl + static_cast<std::int64_t>(*ku) < 0 || *n <= 0;
    std::uint64_t bytes = 1;
    if (!empty) {
        const unsigned __int128 b = static_cast<unsigned __int128>(rows) * static_cast<unsigned>(*n) * sizeof(T);
        if (b > std::numeric_limits<std::uint64_t>::max()) {
            *iflag = 999;
            return 0;
        }
        bytes = static_cast<std::uint64_t>(b);
    }
    void* scratch = bytes <= std::numeric_limits<std::size_t>::max() ? std::malloc(bytes) : nullptr;
    if (!scratch) {
        *iflag = 999;
        return 0;
    }
    T* b = static_cast<T*>(scratch);
    if (!empty) copy(m, n, kl, ku, ab, ldab, b);
    const int ld = static_cast<int>(rows);
    const double v = engine(inorm, m, n, kl, ku, b, &ld, iflag);
    std::free(scratch);
    return v;
}

}  // namespace

double band_norm_layout(int sorder, const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                        const double* ab, const int* ldab, int* iflag) {
    return layout(sorder, inorm, m, n, kl, ku, ab, ldab, iflag, f16rbfn_, w06cazn_);
}

double band_norm_layout(int sorder, const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                        const std::complex<double>* ab, const int* ldab, int* iflag) {
    return layout(sorder, inorm, m, n, kl, ku, ab, ldab, iflag, f16ubfn_, w06cczn_);
}

double band_norm_finish(const char* name, int iflag, double value) {
    if (iflag == 999) {
        const int code = 999;
        f16aazn_(name, &code, &code, static_cast<int>(std::strlen(name)));
    }
    return value;
}

}  // namespace qv::f16
