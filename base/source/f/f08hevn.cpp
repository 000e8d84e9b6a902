// The library's own serial band to tridiagonal reductions (real symmetric
// and complex Hermitian). Each step's rotations reach Q at once; with Q
// starting as the identity only the rows that can be nonzero are rotated.
#include "f/f08_band_reduce.hpp"

namespace {

using namespace qv::bandred;
const int kOne = 1;

template <class T>
void serial(const char* name, const char* vect_, const char* uplo_, const int* pn, const int* pkd, T* ab,
            const int* ldab, double* d, double* e, T* q, const int* pldq, T* work, int* info) {
    *info = 0;
    const char vect = qv::trid::up(vect_), uplo = qv::trid::up(uplo_);
    const int n = *pn, kd = *pkd, ldq = *pldq;
    if (const int bad = check(vect, uplo, n, kd, *ldab, ldq)) return qv::trid::report(info, name, bad);
    if (n == 0) return;
    const bool initq = vect == 'V', wantq = vect != 'N', upper = uplo == 'U';
    if (initq) set_identity(n, q, ldq);
    const idx lq = ldq;
    auto Q = [&](idx r, idx c) -> T& { return q[(r - 1) + (c - 1) * lq]; };
    const int kd1 = kd + 1, kdm1 = kd - 1;
    int iqend = 1;
    auto step6 = [&](const Step& s) {
        if (!wantq) return;
        auto sine = [&](int j) {
            if constexpr (qv::is_complex_v<T>) return upper ? std::conj(work[j - 1]) : work[j - 1];
            else return work[j - 1];
        };
        if (initq) {
            iqend = std::max(iqend, s.j2);
            int i2 = std::max(0, s.k - 3);
            int iqaend = 1 + s.i * kd;
            if (s.k == 2) iqaend += kd;
            iqaend = std::min(iqaend, iqend);
            for (int j = s.j1; j <= s.j2; j += kd1) {
                const int ibl = s.i - i2 / kdm1;
                ++i2;
                const int iqb = std::max(1, j - ibl), nq = 1 + iqaend - iqb;
                iqaend = std::min(iqaend + kd, iqend);
                rot(nq, &Q(iqb, j - 1), 1, &Q(iqb, j), 1, d[j - 1], sine(j));
            }
        } else {
            for (int j = s.j1; j <= s.j2; j += kd1) rot(n, &Q(1, j - 1), 1, &Q(1, j), 1, d[j - 1], sine(j));
        }
    };
    auto scale_q = [&](int col, const T& ph) {
        if constexpr (qv::is_complex_v<T>) {
            if (wantq) qv::vendor::zscal(&n, &ph, &Q(1, col), &kOne);
        } else {
            (void)col, (void)ph;
        }
    };
    reduce(upper, n, kd, ab, *ldab, d, e, work, step6, [] {}, scale_q);
}

}  // namespace

extern "C" {

void f08hevn_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, int, int) {
    serial("F08HEF/DSBTRD", vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info);
}

void f08hsvn_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, int, int) {
    serial("F08HSF/ZHBTRD", vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info);
}

}  // extern "C"
