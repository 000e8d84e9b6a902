// Entry and trace layer of x04def: a complex band matrix in band storage, easy form.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04def{
    .name = "X04DEF",
    .args = args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<int>("M"), in<int>("N"), in<int>("KL"),
                 in<int>("KU"), in<std::complex<double>>("A", ext::max0("LDA"), ext::fn(band_cols)), in<int>("LDA"),
                 in<char>("TITLE"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kKl}, {2, 99998, kKu}, {3, 99997, kBandLda}}),
};
}  // namespace

extern "C" void x04deft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m,
                         const int* n, const int* kl, const int* ku, const qv_complex* a, const int* lda,
                         const char* title, char* errbuf, int* ierr, int title_len, int errbuf_len) {
    qv::trace<kX04def>(x04defn_, sorder, writer, hook, m, n, kl, ku, a, lda, title, errbuf, ierr, title_len,
                       errbuf_len);
}

extern "C" void x04def_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* a,
                        const int* lda, const char* title, int* ifail, int title_len) {
    qv::entry<kX04def>(x04deft_, ifail, x04bafn_, x04bafnh_, m, n, kl, ku, a, lda, title, title_len);
}
