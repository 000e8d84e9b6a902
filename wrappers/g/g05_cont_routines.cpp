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
constexpr qv::Routine kG05sjf{
    .name = "G05SJF",
    .args = args(in<int>("N"), in<double>("A"), in<double>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sj::Set::messages,
};
constexpr qv::Routine kG05sdf{
    .name = "G05SDF",
    .args = args(in<int>("N"), in<int>("DF"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sd::Set::messages,
};
constexpr qv::Routine kG05sbf{
    .name = "G05SBF",
    .args = args(in<int>("N"), in<double>("A"), in<double>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sb::Set::messages,
};
constexpr qv::Routine kG05snf{
    .name = "G05SNF",
    .args = args(in<int>("N"), in<int>("DF"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sn::Set::messages,
};
constexpr qv::Routine kG05shf{
    .name = "G05SHF",
    .args = args(in<int>("N"), in<int>("DF1"), in<int>("DF2"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sh::Set::messages,
};
constexpr qv::Routine kG05srf{
    .name = "G05SRF",
    .args = args(in<int>("N"), in<double>("VK"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sr::Set::messages,
};
constexpr qv::Routine kG05sff{
    .name = "G05SFF",
    .args = args(in<int>("N"), in<double>("A"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sf::Set::messages,
};
constexpr qv::Routine kG05sgf{
    .name = "G05SGF",
    .args = args(in<int>("N"), in<int>("NMIX"), in<double>("A", max0("NMIX")), in<double>("WGT", max0("NMIX")), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sg::Set::messages,
};
constexpr qv::Routine kG05scf{
    .name = "G05SCF",
    .args = args(in<int>("N"), in<double>("XMED"), in<double>("SEMIQR"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sc::Set::messages,
};
constexpr qv::Routine kG05slf{
    .name = "G05SLF",
    .args = args(in<int>("N"), in<double>("A"), in<double>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sl::Set::messages,
};
constexpr qv::Routine kG05ssf{
    .name = "G05SSF",
    .args = args(in<int>("N"), in<double>("A"), in<double>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = ss::Set::messages,
};
constexpr qv::Routine kG05spf{
    .name = "G05SPF",
    .args = args(in<int>("N"), in<double>("XMIN"), in<double>("XMED"), in<double>("XMAX"), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = sp::Set::messages,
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
constexpr qv::Routine kG05lff{
    .name = "G05LFF",
    .args = args(in<double>("A"), in<double>("B"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lf::Set::messages,
};
constexpr qv::Routine kG05lcf{
    .name = "G05LCF",
    .args = args(in<int>("DF"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lc::Set::messages,
};
constexpr qv::Routine kG05lef{
    .name = "G05LEF",
    .args = args(in<double>("A"), in<double>("B"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = le::Set::messages,
};
constexpr qv::Routine kG05lbf{
    .name = "G05LBF",
    .args = args(in<int>("DF"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lb::Set::messages,
};
constexpr qv::Routine kG05ldf{
    .name = "G05LDF",
    .args = args(in<int>("DF1"), in<int>("DF2"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = ld::Set::messages,
};
constexpr qv::Routine kG05lpf{
    .name = "G05LPF",
    .args = args(in<double>("VK"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lp::Set::messages,
};
constexpr qv::Routine kG05ljf{
    .name = "G05LJF",
    .args = args(in<double>("A"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lj::Set::messages,
};
constexpr qv::Routine kG05lqf{
    .name = "G05LQF",
    .args = args(in<int>("NMIX"), in<double>("A", max0("NMIX")), inout<double>("WGT", max0("NMIX")), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lq::Set::messages,
};
constexpr qv::Routine kG05llf{
    .name = "G05LLF",
    .args = args(in<double>("XMED"), in<double>("SEMIQR"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = ll::Set::messages,
};
constexpr qv::Routine kG05lnf{
    .name = "G05LNF",
    .args = args(in<double>("A"), in<double>("B"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = ln::Set::messages,
};
constexpr qv::Routine kG05lmf{
    .name = "G05LMF",
    .args = args(in<double>("A"), in<double>("B"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lm::Set::messages,
};
constexpr qv::Routine kG05lhf{
    .name = "G05LHF",
    .args = args(in<double>("XMIN"), in<double>("XMAX"), in<double>("XMED"), in<int>("N"), out<double>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = lh::Set::messages,
};
constexpr qv::Routine kG05sef{
    .name = "G05SEF",
    .args = args(in<int>("N"), in<int>("M"), in<double>("A", max0("M")), inout<int>("STATE", max0("LSTATE")),
                 out<double>("X", max0("LDX"), max0("TDX")), in<int>("LDX"), in<int>("TDX"), in<int>("LSTATE"),
                 in<int>("SORDER"), errbuf(), ifail()),
    .messages = se::Set::messages,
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

void g05sjft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sjf>(g05sjfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05sjf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sjf>(g05sjft_, ifail, n, a, b, state, x, &lstate);
}

void g05sdft_(const int* n, const int* df, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sdf>(g05sdfn_, n, df, state, x, lstate, eb, ie, eb_len);
}
void g05sdf_(const int* n, const int* df, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sdf>(g05sdft_, ifail, n, df, state, x, &lstate);
}

void g05sbft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sbf>(g05sbfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05sbf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sbf>(g05sbft_, ifail, n, a, b, state, x, &lstate);
}

void g05snft_(const int* n, const int* df, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05snf>(g05snfn_, n, df, state, x, lstate, eb, ie, eb_len);
}
void g05snf_(const int* n, const int* df, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05snf>(g05snft_, ifail, n, df, state, x, &lstate);
}

void g05shft_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05shf>(g05shfn_, n, df1, df2, state, x, lstate, eb, ie, eb_len);
}
void g05shf_(const int* n, const int* df1, const int* df2, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05shf>(g05shft_, ifail, n, df1, df2, state, x, &lstate);
}

void g05srft_(const int* n, const double* vk, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05srf>(g05srfn_, n, vk, state, x, lstate, eb, ie, eb_len);
}
void g05srf_(const int* n, const double* vk, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05srf>(g05srft_, ifail, n, vk, state, x, &lstate);
}

void g05sfft_(const int* n, const double* a, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sff>(g05sffn_, n, a, state, x, lstate, eb, ie, eb_len);
}
void g05sff_(const int* n, const double* a, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sff>(g05sfft_, ifail, n, a, state, x, &lstate);
}

void g05sgft_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sgf>(g05sgfn_, n, nmix, a, wgt, state, x, lstate, eb, ie, eb_len);
}
void g05sgf_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05sgf>(g05sgft_, ifail, n, nmix, a, wgt, state, x, &lstate);
}

void g05scft_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05scf>(g05scfn_, n, xmed, semiqr, state, x, lstate, eb, ie, eb_len);
}
void g05scf_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05scf>(g05scft_, ifail, n, xmed, semiqr, state, x, &lstate);
}

void g05slft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05slf>(g05slfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05slf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05slf>(g05slft_, ifail, n, a, b, state, x, &lstate);
}

void g05ssft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ssf>(g05ssfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05ssf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05ssf>(g05ssft_, ifail, n, a, b, state, x, &lstate);
}

void g05spft_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05spf>(g05spfn_, n, xmin, xmed, xmax, state, x, lstate, eb, ie, eb_len);
}
void g05spf_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05spf>(g05spft_, ifail, n, xmin, xmed, xmax, state, x, &lstate);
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

void g05lfft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lff>(g05lffn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lff_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lff>(g05lfft_, ifail, a, b, n, x, igen, iseed);
}

void g05lcft_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lcf>(g05lcfn_, df, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lcf_(const int* df, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lcf>(g05lcft_, ifail, df, n, x, igen, iseed);
}

void g05left_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lef>(g05lefn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lef_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lef>(g05left_, ifail, a, b, n, x, igen, iseed);
}

void g05lbft_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lbf>(g05lbfn_, df, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lbf_(const int* df, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lbf>(g05lbft_, ifail, df, n, x, igen, iseed);
}

void g05ldft_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ldf>(g05ldfn_, df1, df2, n, x, igen, iseed, eb, ie, eb_len);
}
void g05ldf_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05ldf>(g05ldft_, ifail, df1, df2, n, x, igen, iseed);
}

void g05lpft_(const double* vk, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lpf>(g05lpfn_, vk, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lpf_(const double* vk, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lpf>(g05lpft_, ifail, vk, n, x, igen, iseed);
}

void g05ljft_(const double* a, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ljf>(g05ljfn_, a, n, x, igen, iseed, eb, ie, eb_len);
}
void g05ljf_(const double* a, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05ljf>(g05ljft_, ifail, a, n, x, igen, iseed);
}

void g05lqft_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lqf>(g05lqfn_, nmix, a, wgt, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lqf_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lqf>(g05lqft_, ifail, nmix, a, wgt, n, x, igen, iseed);
}

void g05llft_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05llf>(g05llfn_, xmed, semiqr, n, x, igen, iseed, eb, ie, eb_len);
}
void g05llf_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05llf>(g05llft_, ifail, xmed, semiqr, n, x, igen, iseed);
}

void g05lnft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lnf>(g05lnfn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lnf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lnf>(g05lnft_, ifail, a, b, n, x, igen, iseed);
}

void g05lmft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lmf>(g05lmfn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lmf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lmf>(g05lmft_, ifail, a, b, n, x, igen, iseed);
}

void g05lhft_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05lhf>(g05lhfn_, xmin, xmax, xmed, n, x, igen, iseed, eb, ie, eb_len);
}
void g05lhf_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05lhf>(g05lhft_, ifail, xmin, xmax, xmed, n, x, igen, iseed);
}

void g05seft_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, const int* sorder, char* eb, int* ie, int eb_len) {
    qv::trace<kG05sef>(g05sefn_, n, m, a, state, x, ldx, tdx, lstate, sorder, eb, ie, eb_len);
}
void g05sef_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, int* ifail) {
    const int lstate = state[0], sorder = 1;
    qv::entry<kG05sef>(g05seft_, ifail, n, m, a, state, x, ldx, m, &lstate, &sorder);
}
}  // extern "C"
