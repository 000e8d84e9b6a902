// The save-array initialiser of the dense option sets, e04wbfn, and the
// solvers' backups of their working option blocks.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "e/e04wb_failures.hpp"
#include "qorvex/e04_options.h"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/vendor.hpp"

namespace {

using namespace qv::e04wb;

// Minimum lengths (CWSAV, LWSAV, IWSAV, RWSAV) and the flags set true.
struct OptionSet {
    std::string_view name;
    int lcw, llw, liw, lrw;
    int flags[4];
};

constexpr OptionSet kSets[] = {
    {"Z04ERO", 1, 120, 610, 475, {40, 51, 62, 0}},  {"E04MFF", 1, 120, 610, 475, {42, 52, 63, 0}},
    {"E04NCF", 1, 120, 610, 475, {47, 56, 50, 0}},  {"E04NFF", 1, 120, 610, 475, {57, 49, 59, 0}},
    {"E04NKF", 1, 20, 380, 285, {1, 3, 16, 11}},    {"D04EDA", 1, 120, 610, 475, {53, 44, 60, 0}},
    {"E04UFF", 5, 120, 610, 475, {53, 44, 60, 0}},  {"V04IDO", 1, 20, 550, 550, {1, 2, 16, 11}},
    {"R04UVU", 1, 120, 610, 475, {45, 55, 61, 0}},  {"Z04OVE", 0, 0, 0, 0, {0, 0, 0, 0}},
};

// Working block `from` copied over block `to`: 30 integers and 30 reals.
void copy_blocks(int* iwsav, double* rwsav, int ifrom, int ito, int rfrom, int rto) {
    static const int n = 30, one = 1;
    f06dffn_(&n, iwsav + ifrom - 1, &one, iwsav + ito - 1, &one);
    qv::vendor::dcopy(&n, rwsav + rfrom - 1, &one, rwsav + rto - 1, &one);
}

}  // namespace

extern "C" {

void e04wbfn_(const char* ername, char*, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
              const int* liwsav, double* rwsav, const int* lrwsav, char* errbuf, int* ierr, int ername_len, int,
              int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    char name[6];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, ername, static_cast<std::size_t>(std::clamp(ername_len, 0, 6)));
    e04nsun_(name, 6);
    const std::string_view key(name, 6);
    const OptionSet* set = nullptr;
    for (const auto& s : kSets)
        if (s.name == key) set = &s;
    if (set == nullptr) return rec.fail<kName>(qv::Token{ername, ername_len});
    if (*lcwsav < set->lcw || *llwsav < set->llw || *liwsav < set->liw || *lrwsav < set->lrw)
        return rec.fail<kShort>(*lcwsav, *llwsav, *liwsav, *lrwsav);
    for (int i = 0; i < *llwsav; ++i) lwsav[i] = 0;
    for (int i = 0; i < *lrwsav; ++i) rwsav[i] = -111110.0;
    for (int i = 0; i < *liwsav; ++i) iwsav[i] = 0;
    for (const int f : set->flags)
        if (f > 0) lwsav[f - 1] = 1;
}

void e04mgqn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 37, 7, 33, 3); }
void e04mgpn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 7, 37, 3, 33); }
void e04ndqn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 397, 367, 290, 260); }
void e04ndpn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 367, 397, 260, 290); }
void e04uqqn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 226, 196, 157, 127); }
void e04uqpn_(int* iwsav, double* rwsav) { copy_blocks(iwsav, rwsav, 196, 226, 127, 157); }

}  // extern "C"
