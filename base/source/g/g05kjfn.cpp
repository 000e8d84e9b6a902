// Leap-frog and skip-ahead engines: each picks its generator's kernel by
// STATE(3); the auxiliaries make the remaining checks and call the kernel
// through its hook.
#include "g/g05_failures.hpp"
#include "qorvex/g05.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

constexpr qv_g05_leap_kernel kLeap[7] = {nullptr, g05klxn_, g05klwn_, g05klun_, g05klsn_, nullptr, g05klen_};
constexpr qv_g05_skip_kernel kSkipByN[7] = {nullptr, g05kmxn_, g05kmwn_, g05kmun_, g05kmsn_, g05kmrn_, g05kmen_};
constexpr qv_g05_skip_kernel kSkipByPower[7] = {nullptr, g05knxn_, g05knwn_, g05knun_, g05knsn_, g05knrn_, g05knen_};

using LeapHook = void (*)(const int*, const int*, int*, const int*, qv_g05_leap_kernel);
using SkipHook = void (*)(const int*, int*, const int*, qv_g05_skip_kernel, int*);

// The checks after the kernel is known, shared by the two skips (the set
// decides the message of a Mersenne Twister array too short for the cache).
template <class Set, const auto& Short>
void skip_checked(bool by_power, const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, qv_proc hook,
                  char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.template fail<kSkipN>(*n);
    if (*n == 0 && !by_power) return;
    int res = 0;
    g05kfyn_(state, lstate, &res);
    if (res == 1) return rec.template fail<kSkipCorrupt>();
    if (res == 2) return rec.template fail<kSkipLength>();
    int err = 0;
    reinterpret_cast<SkipHook>(hook)(n, state, lstate, kernel, &err);
    if (err == 4) return rec.template fail<Short>();
    if (err == -999) return rec.alloc_failed();
}

template <class Set>
bool pick_skip(const qv_g05_skip_kernel* table, const int* state, const int* lstate, qv_g05_skip_kernel* kernel,
               char* errbuf, int* ierr, int errbuf_len) {
    if (*lstate > 2 && state[2] >= 1 && state[2] <= 6) {
        *kernel = table[state[2]];
        return true;
    }
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    rec.template fail<kSkipCorrupt>();
    return false;
}

}  // namespace

extern "C" {

void g05khan_(const int* n, const int* k, int* state, const int* lstate, qv_g05_leap_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<KhfFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<kLeapN>(*n);
    if (*k < 1 || *k > *n) return rec.fail<kLeapK>(*k, *n);
    int res = 0;
    g05kfyn_(state, lstate, &res);
    if (res == 1) return rec.fail<kLeapCorrupt>();
    if (res == 2) return rec.fail<kLeapLength>();
    reinterpret_cast<LeapHook>(hook)(n, k, state, lstate, kernel);
}

void g05khfn_(const int* n, const int* k, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    {
        qv::Record<KhfFailures> rec(errbuf, errbuf_len, ierr);
        if (*lstate <= 2) return rec.fail<kLeapCorrupt>();
        if (state[2] == 5) return rec.fail<kLeapAcorn>();
        if (state[2] < 1 || state[2] > 6) return rec.fail<kLeapCorrupt>();
    }
    g05khan_(n, k, state, lstate, kLeap[state[2]], reinterpret_cast<qv_proc>(g05klynh_), errbuf, ierr, errbuf_len);
}

void g05kjan_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len) {
    skip_checked<KjfFailures, kSkipShortJ>(false, n, state, lstate, kernel, hook, errbuf, ierr, errbuf_len);
}

void g05kkan_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len) {
    skip_checked<KkfFailures, kSkipShortK>(true, n, state, lstate, kernel, hook, errbuf, ierr, errbuf_len);
}

void g05kjfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    qv_g05_skip_kernel kernel = nullptr;
    if (!pick_skip<KjfFailures>(kSkipByN, state, lstate, &kernel, errbuf, ierr, errbuf_len)) return;
    g05kjan_(n, state, lstate, kernel, reinterpret_cast<qv_proc>(g05kmynh_), errbuf, ierr, errbuf_len);
}

void g05kkfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    qv_g05_skip_kernel kernel = nullptr;
    if (!pick_skip<KkfFailures>(kSkipByPower, state, lstate, &kernel, errbuf, ierr, errbuf_len)) return;
    g05kkan_(n, state, lstate, kernel, reinterpret_cast<qv_proc>(g05kmynh_), errbuf, ierr, errbuf_len);
}

}  // extern "C"
