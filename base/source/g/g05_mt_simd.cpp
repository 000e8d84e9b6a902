// The Mersenne Twister's inner loops: block regeneration, tempering with
// conversion to variates, and the exclusive-or of the skip-ahead. The AVX2
// versions do the same integer operations and the same two additions and one
// product per variate in the same order, so they give the same bits.
#include <immintrin.h>

#include <cstdint>

#include "g/g05_state.hpp"
#include "qv/isa.hpp"

namespace qv::g05 {
namespace {

using u32 = std::uint32_t;

void convert_ref(const u32* w, double* x, long long n) {
    for (long long i = 0; i < n; ++i) x[i] = mt_variate(w[i]);
}
void xor_ref(u32* acc, const u32* src, int n) {
    for (int j = 0; j < n; ++j) acc[j] ^= src[j];
}

[[gnu::target("avx2")]] __m256i twist8(__m256i cur, __m256i next, __m256i far) {
    const __m256i y = _mm256_or_si256(_mm256_and_si256(cur, _mm256_set1_epi32(static_cast<int>(0x80000000u))),
                                      _mm256_and_si256(next, _mm256_set1_epi32(0x7FFFFFFF)));
    const __m256i odd = _mm256_sub_epi32(_mm256_setzero_si256(), _mm256_and_si256(y, _mm256_set1_epi32(1)));
    const __m256i mag = _mm256_and_si256(odd, _mm256_set1_epi32(static_cast<int>(kMtMatrix)));
    return _mm256_xor_si256(_mm256_xor_si256(far, _mm256_srli_epi32(y, 1)), mag);
}

[[gnu::target("avx2")]] inline __m256i load(const u32* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::target("avx2")]] void regenerate_avx2(u32* mt) {
    int k = 0;
    // k + 1 and k + 397 are still old words: all eight lanes read before the store.
    for (; k + 8 <= kMtN - kMtM; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(mt + k), twist8(load(mt + k), load(mt + k + 1), load(mt + k + kMtM)));
    for (; k < kMtN - kMtM; ++k) mt[k] = mt_twist(mt[k], mt[k + 1], mt[k + kMtM]);
    // k - 227 is a new word, written at least 227 words before.
    for (; k + 8 <= kMtN - 1; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(mt + k),
                            twist8(load(mt + k), load(mt + k + 1), load(mt + k + kMtM - kMtN)));
    for (; k < kMtN - 1; ++k) mt[k] = mt_twist(mt[k], mt[k + 1], mt[k + kMtM - kMtN]);
    mt[kMtN - 1] = mt_twist(mt[kMtN - 1], mt[0], mt[kMtM - 1]);
}

[[gnu::target("avx2")]] void convert_avx2(const u32* w, double* x, long long n) {
    const __m256d big = _mm256_set1_pd(2147483648.0), tiny = _mm256_set1_pd(0x1p-53), c = _mm256_set1_pd(kMtScale);
    long long i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + i));
        v = _mm256_xor_si256(v, _mm256_srli_epi32(v, 11));
        v = _mm256_xor_si256(v, _mm256_and_si256(_mm256_slli_epi32(v, 7), _mm256_set1_epi32(static_cast<int>(0x9D2C5680u))));
        v = _mm256_xor_si256(v, _mm256_and_si256(_mm256_slli_epi32(v, 15), _mm256_set1_epi32(static_cast<int>(0xEFC60000u))));
        v = _mm256_xor_si256(v, _mm256_srli_epi32(v, 18));
        const __m256d lo = _mm256_cvtepi32_pd(_mm256_castsi256_si128(v));
        const __m256d hi = _mm256_cvtepi32_pd(_mm256_extracti128_si256(v, 1));
        _mm256_storeu_pd(x + i, _mm256_mul_pd(_mm256_add_pd(_mm256_add_pd(lo, big), tiny), c));
        _mm256_storeu_pd(x + i + 4, _mm256_mul_pd(_mm256_add_pd(_mm256_add_pd(hi, big), tiny), c));
    }
    convert_ref(w + i, x + i, n - i);
}

[[gnu::target("avx2")]] void xor_avx2(u32* acc, const u32* src, int n) {
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        auto* a = reinterpret_cast<__m256i*>(acc + j);
        _mm256_storeu_si256(a, _mm256_xor_si256(_mm256_loadu_si256(a),
                                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + j))));
    }
    xor_ref(acc + j, src + j, n - j);
}

struct Loops {
    void (*regenerate)(u32*);
    void (*convert)(const u32*, double*, long long);
    void (*xor_words)(u32*, const u32*, int);
};

// No AVX-512 loops: the AVX2 ones serve that path too.
constexpr Loops kBase{mt_regenerate_ref, convert_ref, xor_ref};
constexpr Loops kAvx2{regenerate_avx2, convert_avx2, xor_avx2};
constexpr IsaTables<Loops> kTables{kBase, kAvx2, kAvx2};

const Loops& loops() { return kTables.current(); }

}  // namespace

void mt_regenerate(u32* mt) { loops().regenerate(mt); }
void mt_convert(const u32* w, double* x, long long n) { loops().convert(w, x, n); }
void xor_words(u32* acc, const u32* src, int n) { loops().xor_words(acc, src, n); }

}  // namespace qv::g05
