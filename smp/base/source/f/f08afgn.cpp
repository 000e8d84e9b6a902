// Generation of the real Q of a QR factorisation on all threads.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

namespace {

// The scratch block is allocated and released inside the engine's own named
// critical sections, so concurrent calls take turns at the allocator.
void* alloc(std::size_t bytes) {
    void* p = nullptr;
#pragma omp critical(qorvex_f08afgn_cs1)
    p = qv::qr::par::scratch_alloc(bytes);
    return p;
}
void release(void* p) {
#pragma omp critical(qorvex_f08afgn_cs2)
    qv::qr::par::scratch_free(p);
}
constexpr qv::qr::par::Scratch kScratch{alloc, release};

}  // namespace

extern "C" void f08afgn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                         const int* lwork, int* info) {
    qv::qr::par::gq_engine(*m, *n, *k, a, *lda, tau, work, *lwork, info, kScratch);
}
