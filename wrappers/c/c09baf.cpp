// Entry and trace layer of the continuous wavelet transform c09baf.
#include "c/c09_failures.hpp"
#include "c09_names.hpp"
#include "qorvex/c09.h"
#include "qv/routine.hpp"

using namespace qv::c09;
namespace ext = qv::ext;

namespace {
using namespace qv::desc;

constexpr qv::Routine kC09baf{
    .name = "C09BAF",
    .args = args(sorder(), in<int>("WAVID"), in<int>("WPARAM"), in<int>("N"), in<double>("X", ext::arg("N")),
                 in<int>("NSCAL"), in<int>("SCALES", ext::arg("NSCAL")),
                 out<double>("C", ext::arg("NSCAL"), ext::arg("N")), errbuf(), ifail()),
    .messages = ba::Set::messages,
};
}  // namespace

extern "C" {

void c09baft_(const int* sorder, const int* wavid, const int* wparam, const int* n, const double* x,
              const int* nscal, const int* scales, double* c, char* eb, int* ie, int eb_len) {
    qv::trace<kC09baf>(c09bafn_, sorder, wavid, wparam, n, x, nscal, scales, c, eb, ie, eb_len);
}

void c09baf_(const char* wavnam, const int* wparam, const int* n, const double* x, const int* nscal,
             const int* scales, double* c, int* ifail, int wavnam_len) {
    const int wavid = wavelet_code(wavnam, wavnam_len);
    if (wavid == 0) return qv::entry_failure<kC09baf, ba::Set, ba::kName>(ifail);
    qv::entry<kC09baf>(c09baft_, ifail, &wavid, wparam, n, x, nscal, scales, c);
}

}  // extern "C"
