// Multiplication by the real Q of a QR factorisation on all threads.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

namespace {

// The scratch block is allocated and released inside the engine's own named
// critical sections, so concurrent calls take turns at the allocator.
void* alloc(std::size_t bytes) {
    void* p = nullptr;
#pragma omp critical(qorvex_f08aggn_cs1)
    p = qv::qr::par::scratch_alloc(bytes);
    return p;
}
void release(void* p) {
#pragma omp critical(qorvex_f08aggn_cs2)
    qv::qr::par::scratch_free(p);
}
constexpr qv::qr::par::Scratch kScratch{alloc, release};

}  // namespace

extern "C" void f08aggn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
                         int, int) {
    qv::qr::par::mq_engine(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info, kScratch);
}
