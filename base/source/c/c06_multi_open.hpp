// The opening every engine of the multiple-sequence family shares: the
// sizes, the INIT letter, then the table check (or build) with the factor
// list of N. Nothing is written before the first failure but a table built
// on 'I'.
#pragma once
#include "c/c06_multi_failures.hpp"
#include "qorvex/c06_multi.h"
#include "qv/record.hpp"

namespace qv::c06m {

inline bool valid_init(const char* init, int len) {
    const char l = len > 0 ? init[0] : ' ';
    return l == 'I' || l == 'i' || l == 'S' || l == 's' || l == 'R' || l == 'r';
}

// The factor list of N: 19 entries suffice for any 32-bit length.
struct Factors {
    int ifac[32] = {};
    int nf = 0;
};

// Sizes and letter; false when a failure is recorded.
template <class Set>
bool check_args(Record<Set>& rec, int m, int n, const char* init, int init_len) {
    if (m < 1) return rec.template fail<kM>(m), false;
    if (n < 1) return rec.template fail<kN>(n), false;
    if (!valid_init(init, init_len)) return rec.template fail<kInit>(Token{init, init_len}), false;
    return true;
}

// Sizes, letter and table; false when a failure is recorded.
template <class Set>
bool open_table(Record<Set>& rec, int m, int n, const char* init, int init_len, double* trig, Factors& f) {
    if (!check_args(rec, m, n, init, init_len)) return false;
    int ierr = 0;
    c06fpqn_(&m, &n, init, trig, f.ifac, &f.nf, &ierr, init_len);
    if (ierr != 0) return rec.template fail<kTable>(Token{init, init_len}), false;
    return true;
}

}  // namespace qv::c06m
