// Entries and trace layers of the generator state array routines:
// initialisation, leap-frog, skip-ahead and uniform variates.
#include <algorithm>

#include "g/g05_failures.hpp"
#include "qorvex/g05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::arg;
using qv::ext::max0;
using namespace qv::g05;

// STATE on exit of an initialiser: LSTATE elements as given on entry; none
// after a length query (LSTATE then holds the length wanted, not the array's).
constexpr qv::Extent kInitState = qv::ext::fn(+[](const qv::ArgView& v) {
    return v.i("IFAIL") == -1 ? 0 : std::max(v.i("LSTATE"), 0);
});

constexpr qv::Routine kG05kff{
    .name = "G05KFF",
    .args = args(in<int>("GENID"), in<int>("SUBID"), in<int>("SEED", max0("LSEED")), in<int>("LSEED"),
                 out<int>("STATE", kInitState), inout<int>("LSTATE"), errbuf(), ifail()),
    .messages = KffFailures::messages,
    .quiet = -1,
};
constexpr qv::Routine kG05kgf{
    .name = "G05KGF",
    .args = args(in<int>("GENID"), in<int>("SUBID"), out<int>("STATE", kInitState), inout<int>("LSTATE"), errbuf(),
                 ifail()),
    .messages = KgfFailures::messages,
    .quiet = -1,
};
constexpr qv::Routine kG05khf{
    .name = "G05KHF",
    .args = args(in<int>("N"), in<int>("K"), inout<int>("STATE", max0("LSTATE")), in<int>("LSTATE"), errbuf(),
                 ifail()),
    .messages = KhfFailures::messages,
};
constexpr qv::Routine kG05kjf{
    .name = "G05KJF",
    .args = args(in<int>("N"), inout<int>("STATE", max0("LSTATE")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = KjfFailures::messages,
};
constexpr qv::Routine kG05kkf{
    .name = "G05KKF",
    .args = args(in<int>("N"), inout<int>("STATE", max0("LSTATE")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = KkfFailures::messages,
};
constexpr qv::Routine kG05saf{
    .name = "G05SAF",
    .args = args(in<int>("N"), inout<int>("STATE", max0("LSTATE")), out<double>("X", max0("N")), in<int>("LSTATE"),
                 errbuf(), ifail()),
    .messages = SafFailures::messages,
    .tag = "G05SAFTNSTATELSTATE",
};
}  // namespace

extern "C" {

void g05kfft_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
              char* eb, int* ie, int eb_len) {
    qv::trace<kG05kff>(g05kffn_, genid, subid, seed, lseed, state, lstate, eb, ie, eb_len);
}
void g05kff_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
             int* ifail) {
    qv::entry<kG05kff>(g05kfft_, ifail, genid, subid, seed, lseed, state, lstate);
}

void g05kgft_(const int* genid, const int* subid, int* state, int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05kgf>(g05kgfn_, genid, subid, state, lstate, eb, ie, eb_len);
}
void g05kgf_(const int* genid, const int* subid, int* state, int* lstate, int* ifail) {
    qv::entry<kG05kgf>(g05kgft_, ifail, genid, subid, state, lstate);
}

void g05khft_(const int* n, const int* k, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05khf>(g05khfn_, n, k, state, lstate, eb, ie, eb_len);
}
void g05khf_(const int* n, const int* k, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05khf>(g05khft_, ifail, n, k, state, &lstate);
}

void g05kjft_(const int* n, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05kjf>(g05kjfn_, n, state, lstate, eb, ie, eb_len);
}
void g05kjf_(const int* n, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05kjf>(g05kjft_, ifail, n, state, &lstate);
}

void g05kkft_(const int* n, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05kkf>(g05kkfn_, n, state, lstate, eb, ie, eb_len);
}
void g05kkf_(const int* n, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05kkf>(g05kkft_, ifail, n, state, &lstate);
}

void g05saft_(const int* n, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05saf>(g05safn_, n, state, x, lstate, eb, ie, eb_len);
}
void g05saf_(const int* n, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05saf>(g05saft_, ifail, n, state, x, &lstate);
}

}  // extern "C"
