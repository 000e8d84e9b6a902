// Entries, trace layers and published names of the twelve conversions of one
// triangle between full, packed and rectangular full packed storage. With
// CALL_VENDOR a trace layer calls the published name, this library's own
// export, so both roads end in the same engine.
#include "f/f06_rfp_trace.hpp"
#include "f06_l3_routines.hpp"
#include "qorvex/f01.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using qv::l3::kernel_routine;
using qv::l3::own_export;
using qv::rfp::packed_n;

template <class T>
constexpr auto full_to_rfp(const char* name) {
    return kernel_routine(name, letter("TRANSR"), letter("UPLO"), in<int>("N"), in<T>("A", ext::max0("LDA"), ext::max0("N")),
                          in<int>("LDA"), out<T>("ARF", ext::fn(packed_n)), out<int>("INFO"));
}
template <class T>
constexpr auto rfp_to_full(const char* name) {
    return kernel_routine(name, letter("TRANSR"), letter("UPLO"), in<int>("N"), in<T>("ARF", ext::fn(packed_n)),
                          out<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"), out<int>("INFO"));
}
template <class T>
constexpr auto packed_to_rfp(const char* name) {
    return kernel_routine(name, letter("TRANSR"), letter("UPLO"), in<int>("N"), in<T>("AP", ext::fn(packed_n)),
                          out<T>("ARF", ext::fn(packed_n)), out<int>("INFO"));
}
template <class T>
constexpr auto rfp_to_packed(const char* name) {
    return kernel_routine(name, letter("TRANSR"), letter("UPLO"), in<int>("N"), in<T>("ARF", ext::fn(packed_n)),
                          out<T>("AP", ext::fn(packed_n)), out<int>("INFO"));
}
template <class T>
constexpr auto full_to_packed(const char* name) {
    return kernel_routine(name, letter("UPLO"), in<int>("N"), in<T>("A", ext::max0("LDA"), ext::max0("N")),
                          in<int>("LDA"), out<T>("AP", ext::fn(packed_n)), out<int>("INFO"));
}
template <class T>
constexpr auto packed_to_full(const char* name) {
    return kernel_routine(name, letter("UPLO"), in<int>("N"), in<T>("AP", ext::fn(packed_n)),
                          out<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"), out<int>("INFO"));
}

using C = std::complex<double>;
constexpr auto kF01vef = full_to_rfp<double>("F01VEF");
constexpr auto kF01vff = full_to_rfp<C>("F01VFF");
constexpr auto kF01vgf = rfp_to_full<double>("F01VGF");
constexpr auto kF01vhf = rfp_to_full<C>("F01VHF");
constexpr auto kF01vjf = packed_to_rfp<double>("F01VJF");
constexpr auto kF01vkf = packed_to_rfp<C>("F01VKF");
constexpr auto kF01vlf = rfp_to_packed<double>("F01VLF");
constexpr auto kF01vmf = rfp_to_packed<C>("F01VMF");
constexpr auto kF01vaf = full_to_packed<double>("F01VAF");
constexpr auto kF01vbf = full_to_packed<C>("F01VBF");
constexpr auto kF01vcf = packed_to_full<double>("F01VCF");
constexpr auto kF01vdf = packed_to_full<C>("F01VDF");
}  // namespace

// f01vef: dtrttf.
extern "C" void f01veft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vef>(f01vefn_, own_export<dtrttf_>, cv, so, transr, uplo, n, a, lda, arf, info, tl, ul);
}
extern "C" void f01vef_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf, int* info, int, int) {
    f01veft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, lda, arf, info, 1, 1);
}
extern "C" void dtrttf_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf, int* info, int, int) {
    f01vefn_(transr, uplo, n, a, lda, arf, info, 1, 1);
}

// f01vff: ztrttf.
extern "C" void f01vfft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* arf, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vff>(f01vffn_, own_export<ztrttf_>, cv, so, transr, uplo, n, a, lda, arf, info, tl, ul);
}
extern "C" void f01vff_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* arf, int* info, int, int) {
    f01vfft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, a, lda, arf, info, 1, 1);
}
extern "C" void ztrttf_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* arf, int* info, int, int) {
    f01vffn_(transr, uplo, n, a, lda, arf, info, 1, 1);
}

// f01vgf: dtfttr.
extern "C" void f01vgft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vgf>(f01vgfn_, own_export<dtfttr_>, cv, so, transr, uplo, n, arf, a, lda, info, tl, ul);
}
extern "C" void f01vgf_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda, int* info, int, int) {
    f01vgft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, arf, a, lda, info, 1, 1);
}
extern "C" void dtfttr_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda, int* info, int, int) {
    f01vgfn_(transr, uplo, n, arf, a, lda, info, 1, 1);
}

// f01vhf: ztfttr.
extern "C" void f01vhft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a, const int* lda, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vhf>(f01vhfn_, own_export<ztfttr_>, cv, so, transr, uplo, n, arf, a, lda, info, tl, ul);
}
extern "C" void f01vhf_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a, const int* lda, int* info, int, int) {
    f01vhft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, arf, a, lda, info, 1, 1);
}
extern "C" void ztfttr_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a, const int* lda, int* info, int, int) {
    f01vhfn_(transr, uplo, n, arf, a, lda, info, 1, 1);
}

// f01vjf: dtpttf.
extern "C" void f01vjft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vjf>(f01vjfn_, own_export<dtpttf_>, cv, so, transr, uplo, n, ap, arf, info, tl, ul);
}
extern "C" void f01vjf_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info, int, int) {
    f01vjft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, ap, arf, info, 1, 1);
}
extern "C" void dtpttf_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info, int, int) {
    f01vjfn_(transr, uplo, n, ap, arf, info, 1, 1);
}

// f01vkf: ztpttf.
extern "C" void f01vkft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vkf>(f01vkfn_, own_export<ztpttf_>, cv, so, transr, uplo, n, ap, arf, info, tl, ul);
}
extern "C" void f01vkf_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info, int, int) {
    f01vkft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, ap, arf, info, 1, 1);
}
extern "C" void ztpttf_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info, int, int) {
    f01vkfn_(transr, uplo, n, ap, arf, info, 1, 1);
}

// f01vlf: dtfttp.
extern "C" void f01vlft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vlf>(f01vlfn_, own_export<dtfttp_>, cv, so, transr, uplo, n, arf, ap, info, tl, ul);
}
extern "C" void f01vlf_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info, int, int) {
    f01vlft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, arf, ap, info, 1, 1);
}
extern "C" void dtfttp_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info, int, int) {
    f01vlfn_(transr, uplo, n, arf, ap, info, 1, 1);
}

// f01vmf: ztfttp.
extern "C" void f01vmft_(const qv_logical* cv, const int* so, const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info, int tl, int ul) {
    qv::trace_vendor<kF01vmf>(f01vmfn_, own_export<ztfttp_>, cv, so, transr, uplo, n, arf, ap, info, tl, ul);
}
extern "C" void f01vmf_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info, int, int) {
    f01vmft_(&qv::kFalse, &qv::kSorderColumnMajor, transr, uplo, n, arf, ap, info, 1, 1);
}
extern "C" void ztfttp_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info, int, int) {
    f01vmfn_(transr, uplo, n, arf, ap, info, 1, 1);
}

// f01vaf: dtrttp.
extern "C" void f01vaft_(const qv_logical* cv, const int* so, const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int ul) {
    qv::trace_vendor<kF01vaf>(f01vafn_, own_export<dtrttp_>, cv, so, uplo, n, a, lda, ap, info, ul);
}
extern "C" void f01vaf_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int) {
    f01vaft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ap, info, 1);
}
extern "C" void dtrttp_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int) {
    f01vafn_(uplo, n, a, lda, ap, info, 1);
}

// f01vbf: ztrttp.
extern "C" void f01vbft_(const qv_logical* cv, const int* so, const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info, int ul) {
    qv::trace_vendor<kF01vbf>(f01vbfn_, own_export<ztrttp_>, cv, so, uplo, n, a, lda, ap, info, ul);
}
extern "C" void f01vbf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info, int) {
    f01vbft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, ap, info, 1);
}
extern "C" void ztrttp_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info, int) {
    f01vbfn_(uplo, n, a, lda, ap, info, 1);
}

// f01vcf: dtpttr.
extern "C" void f01vcft_(const qv_logical* cv, const int* so, const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int ul) {
    qv::trace_vendor<kF01vcf>(f01vcfn_, own_export<dtpttr_>, cv, so, uplo, n, ap, a, lda, info, ul);
}
extern "C" void f01vcf_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int) {
    f01vcft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, a, lda, info, 1);
}
extern "C" void dtpttr_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int) {
    f01vcfn_(uplo, n, ap, a, lda, info, 1);
}

// f01vdf: ztpttr.
extern "C" void f01vdft_(const qv_logical* cv, const int* so, const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info, int ul) {
    qv::trace_vendor<kF01vdf>(f01vdfn_, own_export<ztpttr_>, cv, so, uplo, n, ap, a, lda, info, ul);
}
extern "C" void f01vdf_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info, int) {
    f01vdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, ap, a, lda, info, 1);
}
extern "C" void ztpttr_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info, int) {
    f01vdfn_(uplo, n, ap, a, lda, info, 1);
}
