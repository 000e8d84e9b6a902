// One-based views of the one-step suite's save arrays and of WORK, named by
// the slots the suite's routines share.
#pragma once
#include <cmath>

#include "qorvex/d02.h"

namespace qv::d02p {

// The call-state words, in IWSAV(101..107) order.
inline constexpr const char* kWordNames[7] = {"D02PVF", "D02PCF", "D02PYF", "D02PZF", "D02PDF", "D02PXF", "D02PWF"};
// The setup marker in IWSAV(100).
inline constexpr int kSetupMarker = 0x0D02C0DE;

struct Save {
    qv_logical* lw;
    int* iw;
    double* rw;
    bool L(int k) const { return lw[k - 1] != 0; }
    void setL(int k, bool v) const { lw[k - 1] = v ? 1 : 0; }
    int& I(int k) const { return iw[k - 1]; }
    double& R(int k) const { return rw[k - 1]; }
    // A(i, j) of the pair.
    double& A(int i, int j) const { return rw[27 + i + 13 * (j - 1)]; }
    double& B(int k) const { return rw[196 + k]; }
    double& C(int k) const { return rw[209 + k]; }
    double& W(int k) const { return rw[222 + k]; }
    // The minimum step at times t1 and t2.
    double hmin(double t1, double t2) const { return std::fmax(R(28), R(6) * std::fmax(std::fabs(t1), std::fabs(t2))); }
    int n() const { return iw[0]; }
    // The call-state word of a routine (0 = D02PVF .. 6 = D02PWF).
    int& word(int k) const { return iw[100 + k]; }
};

enum Word { kPV = 0, kPC, kPY, kPZ, kPD, kPX, kPW };

// The call-state manager's answer for a word: 1 when any word is 1, else
// the word; and the recording of a routine's outcome.
inline int ask(const Save& s, Word w) {
    const int yes = 1;
    int state = 0;
    d02pdmn_(&yes, kWordNames[w], &state, s.iw + 100, 6);
    return state;
}
inline void put(const Save& s, Word w, int state) {
    const int no = 0;
    d02pdmn_(&no, kWordNames[w], &state, s.iw + 100, 6);
}

}  // namespace qv::d02p
