// Entries and trace layers of the discrete variate routines, both
// interfaces.
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_disc.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::logical;
using qv::ext::max0;
using qv::ext::val;
using namespace qv::g05;

constexpr qv::Routine kG05tlf{
    .name = "G05TLF",
    .args = args(in<int>("N"), in<int>("A"), in<int>("B"), inout<int>("STATE", max0("LSTATE")),
                 out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tl::Set::messages,
};
constexpr qv::Routine kG05tbf{
    .name = "G05TBF",
    .args = args(in<int>("N"), in<double>("P"), inout<int>("STATE", max0("LSTATE")),
                 out<logical>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tb::Set::messages,
};
constexpr qv::Routine kG05maf{
    .name = "G05MAF",
    .args = args(in<int>("A"), in<int>("B"), in<int>("N"), out<int>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = ma::Set::messages,
};
constexpr qv::Routine kG05taf{
    .name = "G05TAF",
    .args = args(in<int>("MODE"), in<int>("N"), in<int>("M"), in<double>("P"), inout<double>("R", max0("LR")),
                 in<int>("LR"), inout<int>("STATE", max0("LSTATE")), out<int>("X", max0("N")), in<int>("LSTATE"),
                 errbuf(), ifail()),
    .messages = ta::Set::messages,
};
constexpr qv::Routine kG05mjf{
    .name = "G05MJF",
    .args = args(in<int>("MODE"), in<int>("M"), in<double>("P"), in<int>("N"), out<int>("X", max0("N")),
                 in<int>("IGEN"), inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"),
                 errbuf(), ifail()),
    .messages = mj::Set::messages,
};
constexpr qv::Routine kG05tjf{
    .name = "G05TJF",
    .args = args(in<int>("MODE"), in<int>("N"), in<double>("LAMBDA"), inout<double>("R", max0("LR")), in<int>("LR"),
                 inout<int>("STATE", max0("LSTATE")), out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tj::Set::messages,
};
constexpr qv::Routine kG05mkf{
    .name = "G05MKF",
    .args = args(in<int>("MODE"), in<double>("LAMBDA"), in<int>("N"), out<int>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"), errbuf(), ifail()),
    .messages = mk::Set::messages,
};
constexpr qv::Routine kG05tdf{
    .name = "G05TDF",
    .args = args(in<int>("MODE"), in<int>("N"), in<double>("P", max0("NP")), in<int>("NP"), in<int>("IP1"),
                 in<int>("ITYPE"), inout<double>("R", max0("LR")), in<int>("LR"), inout<int>("STATE", max0("LSTATE")),
                 out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = td::Set::messages,
};
constexpr qv::Routine kG05mzf{
    .name = "G05MZF",
    .args = args(in<int>("MODE"), in<double>("P", max0("NP")), in<int>("NP"), in<int>("IP1"), in<int>("ITYPE"),
                 in<int>("N"), out<int>("X", max0("N")), in<int>("IGEN"), inout<int>("ISEED", val(4)),
                 inout<double>("R", max0("NR")), in<int>("NR"), errbuf(), ifail()),
    .messages = mz::Set::messages,
};
constexpr qv::Routine kG05tcf{
    .name = "G05TCF",
    .args = args(in<int>("MODE"), in<int>("N"), in<double>("P"), inout<double>("R", max0("LR")), in<int>("LR"),
                 inout<int>("STATE", max0("LSTATE")), out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tc::Set::messages,
};
constexpr qv::Routine kG05mbf{
    .name = "G05MBF",
    .args = args(in<int>("MODE"), in<double>("P"), in<int>("N"), out<int>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"), errbuf(), ifail()),
    .messages = mb::Set::messages,
};
constexpr qv::Routine kG05thf{
    .name = "G05THF",
    .args = args(in<int>("MODE"), in<int>("N"), in<int>("M"), in<double>("P"), inout<double>("R", max0("LR")),
                 in<int>("LR"), inout<int>("STATE", max0("LSTATE")), out<int>("X", max0("N")), in<int>("LSTATE"),
                 errbuf(), ifail()),
    .messages = th::Set::messages,
};
constexpr qv::Routine kG05mcf{
    .name = "G05MCF",
    .args = args(in<int>("MODE"), in<int>("M"), in<double>("P"), in<int>("N"), out<int>("X", max0("N")),
                 in<int>("IGEN"), inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"),
                 errbuf(), ifail()),
    .messages = mc::Set::messages,
};
constexpr qv::Routine kG05tff{
    .name = "G05TFF",
    .args = args(in<int>("MODE"), in<int>("N"), in<double>("A"), inout<double>("R", max0("LR")), in<int>("LR"),
                 inout<int>("STATE", max0("LSTATE")), out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tf::Set::messages,
};
constexpr qv::Routine kG05mdf{
    .name = "G05MDF",
    .args = args(in<int>("MODE"), in<double>("A"), in<int>("N"), out<int>("X", max0("N")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"), errbuf(), ifail()),
    .messages = md::Set::messages,
};
constexpr qv::Routine kG05tef{
    .name = "G05TEF",
    .args = args(in<int>("MODE"), in<int>("N"), in<int>("NS"), in<int>("NP"), in<int>("M"),
                 inout<double>("R", max0("LR")), in<int>("LR"), inout<int>("STATE", max0("LSTATE")),
                 out<int>("X", max0("N")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = te::Set::messages,
};
constexpr qv::Routine kG05mlf{
    .name = "G05MLF",
    .args = args(in<int>("MODE"), in<int>("NS"), in<int>("NP"), in<int>("M"), in<int>("N"), out<int>("X", max0("N")),
                 in<int>("IGEN"), inout<int>("ISEED", val(4)), inout<double>("R", max0("NR")), in<int>("NR"),
                 errbuf(), ifail()),
    .messages = ml::Set::messages,
};
constexpr qv::Routine kG05ncf{
    .name = "G05NCF",
    .args = args(inout<int>("INDX", max0("N")), in<int>("N"), inout<int>("STATE", max0("LSTATE")), in<int>("LSTATE"),
                 errbuf(), ifail()),
    .messages = nc::Set::messages,
};
constexpr qv::Routine kG05ndf{
    .name = "G05NDF",
    .args = args(in<int>("IPOP", max0("N")), in<int>("N"), out<int>("ISAMPL", max0("M")), in<int>("M"),
                 inout<int>("STATE", max0("LSTATE")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = nd::Set::messages,
};
constexpr qv::Routine kG05naf{
    .name = "G05NAF",
    .args = args(inout<int>("INDEX", max0("N")), in<int>("N"), in<int>("IGEN"), inout<int>("ISEED", val(4)), errbuf(),
                 ifail()),
    .messages = na::Set::messages,
};
constexpr qv::Routine kG05nbf{
    .name = "G05NBF",
    .args = args(in<int>("IPOP", max0("N")), in<int>("N"), out<int>("ISAMPL", max0("M")), in<int>("M"),
                 in<int>("IGEN"), inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = nb::Set::messages,
};
constexpr qv::Routine kG05tkf{
    .name = "G05TKF",
    .args = args(in<int>("M"), in<double>("VLAMDA", max0("M")), inout<int>("STATE", max0("LSTATE")),
                 out<int>("X", max0("M")), in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tk::Set::messages,
};
constexpr qv::Routine kG05mef{
    .name = "G05MEF",
    .args = args(in<int>("M"), in<double>("VLAMDA", max0("M")), out<int>("X", max0("M")), in<int>("IGEN"),
                 inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = me::Set::messages,
};
constexpr qv::Routine kG05nef{
    .name = "G05NEF",
    .args = args(in<int>("IORDER"), in<double>("WT", max0("N")), in<int>("IPOP", max0("LIPOP")), in<int>("LIPOP"),
                 in<int>("N"), out<int>("ISAMPL", max0("M")), in<int>("M"), inout<int>("STATE", max0("LSTATE")),
                 in<int>("LSTATE"), errbuf(), ifail()),
    .messages = ne::Set::messages,
};
constexpr qv::Routine kG05tgf{
    .name = "G05TGF",
    .args = args(in<int>("MODE"), in<int>("N"), in<int>("M"), in<int>("K"), in<double>("P", max0("K")),
                 inout<double>("R", max0("LR")), in<int>("LR"), inout<int>("STATE", max0("LSTATE")),
                 out<int>("X", max0("LDX"), max0("TDX")), in<int>("LDX"), in<int>("TDX"), in<int>("SORDER"),
                 in<int>("LSTATE"), errbuf(), ifail()),
    .messages = tg::Set::messages,
};
constexpr qv::Routine kG05mrf{
    .name = "G05MRF",
    .args = args(in<int>("MODE"), in<int>("M"), in<int>("K"), in<double>("P", max0("K")), in<int>("N"),
                 out<int>("X", max0("LDX"), max0("K")), in<int>("LDX"), in<int>("IGEN"), inout<int>("ISEED", val(4)),
                 inout<double>("R", max0("NR")), in<int>("NR"), errbuf(), ifail()),
    .messages = mr::Set::messages,
};
}  // namespace

extern "C" {

void g05tlft_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tlf>(g05tlfn_, n, a, b, state, x, lstate, eb, ie, eb_len);
}
void g05tlf_(const int* n, const int* a, const int* b, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tlf>(g05tlft_, ifail, n, a, b, state, x, &lstate);
}

void g05tbft_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tbf>(g05tbfn_, n, p, state, x, lstate, eb, ie, eb_len);
}
void g05tbf_(const int* n, const double* p, int* state, qv_logical* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tbf>(g05tbft_, ifail, n, p, state, x, &lstate);
}

void g05maft_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05maf>(g05mafn_, a, b, n, x, igen, iseed, eb, ie, eb_len);
}
void g05maf_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05maf>(g05maft_, ifail, a, b, n, x, igen, iseed);
}

void g05taft_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05taf>(g05tafn_, mode, n, m, p, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05taf_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
             int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05taf>(g05taft_, ifail, mode, n, m, p, r, lr, state, x, &lstate);
}

void g05mjft_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mjf>(g05mjfn_, mode, m, p, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mjf_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail) {
    qv::entry<kG05mjf>(g05mjft_, ifail, mode, m, p, n, x, igen, iseed, r, nr);
}

void g05tjft_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tjf>(g05tjfn_, mode, n, lambda, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05tjf_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tjf>(g05tjft_, ifail, mode, n, lambda, r, lr, state, x, &lstate);
}

void g05mkft_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mkf>(g05mkfn_, mode, lambda, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mkf_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail) {
    qv::entry<kG05mkf>(g05mkft_, ifail, mode, lambda, n, x, igen, iseed, r, nr);
}

void g05tdft_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
              const int* lr, int* state, int* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tdf>(g05tdfn_, mode, n, p, np, ip1, itype, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05tdf_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
             const int* lr, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tdf>(g05tdft_, ifail, mode, n, p, np, ip1, itype, r, lr, state, x, &lstate);
}

void g05mzft_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
              const int* igen, int* iseed, double* r, const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mzf>(g05mzfn_, mode, p, np, ip1, itype, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mzf_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
             const int* igen, int* iseed, double* r, const int* nr, int* ifail) {
    qv::entry<kG05mzf>(g05mzft_, ifail, mode, p, np, ip1, itype, n, x, igen, iseed, r, nr);
}

void g05tcft_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tcf>(g05tcfn_, mode, n, p, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05tcf_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tcf>(g05tcft_, ifail, mode, n, p, r, lr, state, x, &lstate);
}

void g05mbft_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mbf>(g05mbfn_, mode, p, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mbf_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail) {
    qv::entry<kG05mbf>(g05mbft_, ifail, mode, p, n, x, igen, iseed, r, nr);
}

void g05thft_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05thf>(g05thfn_, mode, n, m, p, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05thf_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
             int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05thf>(g05thft_, ifail, mode, n, m, p, r, lr, state, x, &lstate);
}

void g05mcft_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mcf>(g05mcfn_, mode, m, p, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mcf_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail) {
    qv::entry<kG05mcf>(g05mcft_, ifail, mode, m, p, n, x, igen, iseed, r, nr);
}

void g05tfft_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tff>(g05tffn_, mode, n, a, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05tff_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tff>(g05tfft_, ifail, mode, n, a, r, lr, state, x, &lstate);
}

void g05mdft_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mdf>(g05mdfn_, mode, a, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mdf_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail) {
    qv::entry<kG05mdf>(g05mdft_, ifail, mode, a, n, x, igen, iseed, r, nr);
}

void g05teft_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
              int* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tef>(g05tefn_, mode, n, ns, np, m, r, lr, state, x, lstate, eb, ie, eb_len);
}
void g05tef_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
             int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tef>(g05teft_, ifail, mode, n, ns, np, m, r, lr, state, x, &lstate);
}

void g05mlft_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed,
              double* r, const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mlf>(g05mlfn_, mode, ns, np, m, n, x, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mlf_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed,
             double* r, const int* nr, int* ifail) {
    qv::entry<kG05mlf>(g05mlft_, ifail, mode, ns, np, m, n, x, igen, iseed, r, nr);
}

void g05ncft_(int* indx, const int* n, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ncf>(g05ncfn_, indx, n, state, lstate, eb, ie, eb_len);
}
void g05ncf_(int* indx, const int* n, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05ncf>(g05ncft_, ifail, indx, n, state, &lstate);
}

void g05ndft_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate, char* eb,
              int* ie, int eb_len) {
    qv::trace<kG05ndf>(g05ndfn_, ipop, n, isampl, m, state, lstate, eb, ie, eb_len);
}
void g05ndf_(const int* ipop, const int* n, int* isampl, const int* m, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05ndf>(g05ndft_, ifail, ipop, n, isampl, m, state, &lstate);
}

void g05naft_(int* index, const int* n, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05naf>(g05nafn_, index, n, igen, iseed, eb, ie, eb_len);
}
void g05naf_(int* index, const int* n, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05naf>(g05naft_, ifail, index, n, igen, iseed);
}

void g05nbft_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05nbf>(g05nbfn_, ipop, n, isampl, m, igen, iseed, eb, ie, eb_len);
}
void g05nbf_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05nbf>(g05nbft_, ifail, ipop, n, isampl, m, igen, iseed);
}

void g05tkft_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05tkf>(g05tkfn_, m, vlamda, state, x, lstate, eb, ie, eb_len);
}
void g05tkf_(const int* m, const double* vlamda, int* state, int* x, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05tkf>(g05tkft_, ifail, m, vlamda, state, x, &lstate);
}

void g05meft_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mef>(g05mefn_, m, vlamda, x, igen, iseed, eb, ie, eb_len);
}
void g05mef_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, int* ifail) {
    qv::entry<kG05mef>(g05meft_, ifail, m, vlamda, x, igen, iseed);
}

void g05neft_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05nef>(g05nefn_, iorder, wt, ipop, lipop, n, isampl, m, state, lstate, eb, ie, eb_len);
}
void g05nef_(const char* order, const double* wt, const char* pop, const int* ipop, const int* n, int* isampl,
             const int* m, int* state, int* ifail, int order_len, int pop_len) {
    const int lstate = state[0];
    int iorder = 0, lipop = 0;
    g05nexn_(order, pop, n, &iorder, &lipop, order_len, pop_len);
    qv::entry<kG05nef>(g05neft_, ifail, &iorder, wt, ipop, &lipop, n, isampl, m, state, &lstate);
}

void g05tgft_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05tgf>(g05tgfn_, mode, n, m, k, p, r, lr, state, x, ldx, tdx, sorder, lstate, eb, ie, eb_len);
}
void g05tgf_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
             int* state, int* x, const int* ldx, int* ifail) {
    const int lstate = state[0], sorder = 1;
    qv::entry<kG05tgf>(g05tgft_, ifail, mode, n, m, k, p, r, lr, state, x, ldx, k, &sorder, &lstate);
}

void g05mrft_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed, double* r, const int* nr, char* eb, int* ie, int eb_len) {
    qv::trace<kG05mrf>(g05mrfn_, mode, m, k, p, n, x, ldx, igen, iseed, r, nr, eb, ie, eb_len);
}
void g05mrf_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
             const int* igen, int* iseed, double* r, const int* nr, int* ifail) {
    qv::entry<kG05mrf>(g05mrft_, ifail, mode, m, k, p, n, x, ldx, igen, iseed, r, nr);
}

}  // extern "C"
