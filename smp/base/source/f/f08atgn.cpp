// Generation of the complex Q of a QR factorisation (serial with the shipped plan).
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

namespace {

// The scratch block is allocated and released inside the engine's own named
// critical sections, so concurrent calls take turns at the allocator.
void* alloc(std::size_t bytes) {
    void* p = nullptr;
#pragma omp critical(qorvex_f08atgn_cs1)
    p = qv::qr::par::scratch_alloc(bytes);
    return p;
}
void release(void* p) {
#pragma omp critical(qorvex_f08atgn_cs2)
    qv::qr::par::scratch_free(p);
}
constexpr qv::qr::par::Scratch kScratch{alloc, release};

}  // namespace

extern "C" void f08atgn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                         const int* lwork, int* info) {
    qv::qr::par::gq_engine(*m, *n, *k, a, *lda, tau, work, *lwork, info, kScratch);
}
