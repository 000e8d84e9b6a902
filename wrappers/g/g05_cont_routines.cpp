// Entries and trace layers of the continuous variate routines, both
// interfaces.
#include "g/g05_cont_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using qv::ext::val;
using namespace qv::g05;

constexpr qv::Routine kG05sqf{
    .name = "G05SQF",
    .args = args(in<int>("N"), in<double>("A"), in<double>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sq::Set::messages,
};
constexpr qv::Routine kG05skf{
    .name = "G05SKF",
    .args = args(in<int>("N"), in<double>("XMU"), in<double>("VAR"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sk::Set::messages,
};
constexpr qv::Routine kG05smf{
    .name = "G05SMF",
    .args = args(in<int>("N"), in<double>("XMU"), in<double>("VAR"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sk::SmSet::messages,
};
constexpr qv::Routine kG05lgf{
    .name = "G05LGF",
    .args = args(in<double>("A"), in<double>("B"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lg::Set::messages,
};
constexpr qv::Routine kG05laf{
    .name = "G05LAF",
    .args = args(in<double>("XMU"), in<double>("VAR"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = la::Set::messages,
};
constexpr qv::Routine kG05lkf{
    .name = "G05LKF",
    .args = args(in<double>("XMU"), in<double>("VAR"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = la::Set::messages,
};
}  // namespace

extern "C" {

void g05sqft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sqf>(g05sqfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05sqf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sqf>(g05sqft_, ifail, n, a, b, state, x, &lstate);
}

void g05skft_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05skf>(g05skfn_, n, xmu, var, state, x, lstate, eb, ie, eb_len);
}
void g05skf_(const int* n, const double* xmu, const double* var, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05skf>(g05skft_, ifail, n, xmu, var, state, x, &lstate);
}

void g05smft_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05smf>(g05smfn_, n, xmu, var, state, x, lstate, eb, ie, eb_len);
}
void g05smf_(const int* n, const double* xmu, const double* var, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05smf>(g05smft_, ifail, n, xmu, var, state, x, &lstate);
}

void g05lgft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lgf>(g05lgfn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lgf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lgf>(g05lgft_, ifail, a, b, n, x, igen, iseed);
}

void g05laft_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05laf>(g05lafn_, xmu, var, n, x, igen, iseed, eb, ie, eb_len);
}
void g05laf_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05laf>(g05laft_, ifail, xmu, var, n, x, igen, iseed);
}

void g05lkft_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lkf>(g05lkfn_, xmu, var, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lkf_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lkf>(g05lkft_, ifail, xmu, var, n, x, igen, iseed);
}
}  // extern "C"
