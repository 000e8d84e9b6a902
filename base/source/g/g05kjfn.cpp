// Leap-frog and skip-ahead engines: the checks, then the generator's kernel.
#include "g/g05_failures.hpp"
#include "qorvex.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

constexpr qv_g05_leap_kernel kLeap[7] = {nullptr, g05klxn_, g05klwn_, g05klun_, g05klsn_, nullptr, g05klen_};
constexpr qv_g05_skip_kernel kSkipByN[7] = {nullptr, g05kmxn_, g05kmwn_, g05kmun_, g05kmsn_, g05kmrn_, g05kmen_};
constexpr qv_g05_skip_kernel kSkipByPower[7] = {nullptr, g05knxn_, g05knwn_, g05knun_, g05knsn_, g05knrn_, g05knen_};

// The checks and the call shared by the two skip engines (the failure set
// decides the message of a Mersenne Twister array too short for the cache).
template <class Set, const auto& Short>
void skip(bool by_power, const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*lstate <= 2 || state[2] < 1 || state[2] > 6) return rec.template fail<kSkipCorrupt>();
    if (*n < 0) return rec.template fail<kSkipN>(*n);
    if (*n == 0 && !by_power) return;
    int res = 0;
    g05kfyn_(state, lstate, &res);
    if (res == 1) return rec.template fail<kSkipCorrupt>();
    if (res == 2) return rec.template fail<kSkipLength>();
    int err = 0;
    g05kmynh_(n, state, lstate, (by_power ? kSkipByPower : kSkipByN)[state[2]], &err);
    if (err == 4) return rec.template fail<Short>();
    if (err == -999) return rec.alloc_failed();
}

}  // namespace

extern "C" {

void g05khfn_(const int* n, const int* k, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<KhfFailures> rec(errbuf, errbuf_len, ierr);
    if (*lstate <= 2) return rec.fail<kLeapCorrupt>();
    const int genid = state[2];
    if (genid == 5) return rec.fail<kLeapAcorn>();
    if (genid < 1 || genid > 6) return rec.fail<kLeapCorrupt>();
    if (*n < 1) return rec.fail<kLeapN>(*n);
    if (*k < 1 || *k > *n) return rec.fail<kLeapK>(*k, *n);
    int res = 0;
    g05kfyn_(state, lstate, &res);
    if (res == 1) return rec.fail<kLeapCorrupt>();
    if (res == 2) return rec.fail<kLeapLength>();
    g05klynh_(n, k, state, lstate, kLeap[genid]);
}

void g05kjfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    skip<KjfFailures, kSkipShortJ>(false, n, state, lstate, errbuf, ierr, errbuf_len);
}

void g05kkfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    skip<KkfFailures, kSkipShortK>(true, n, state, lstate, errbuf, ierr, errbuf_len);
}

}  // extern "C"
