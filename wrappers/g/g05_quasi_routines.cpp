// Entries and trace layers of the quasi-random routines: initialisation,
// scrambled initialisation, point generation, the older interface and the
// normal and log-normal variates.
#include "g/g05_quasi_failures.hpp"
#include "qorvex/g05_quasi.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::arg;
using qv::ext::max0;
using qv::ext::val;
using namespace qv::g05q;

constexpr qv::Routine kG05ylf{
    .name = "G05YLF",
    .args = args(in<int>("GENID"), in<int>("IDIM"), out<int>("IREF", max0("LIREF")), in<int>("LIREF"),
                 in<int>("ISKIP"), errbuf(), ifail()),
    .messages = yl::Set::messages,
    .tag = "G05YLFTGENIDIDIMLIREFISKIP",
};
constexpr qv::Routine kG05ymf{
    .name = "G05YMF",
    .args = args(in<int>("N"), in<int>("RCORD"), out<double>("QUAS", max0("LDQUAS"), max0("TDQUAS")),
                 in<int>("LDQUAS"), inout<int>("IREF", max0("LIREF")), in<int>("IDIM"), in<int>("TDQUAS"),
                 in<int>("LIREF"), errbuf(), ifail()),
    .messages = ym::Set::messages,
    .tag = "G05YMFTNRCORDLDQUASIREFIDIMTDQUASLIREF",
};
constexpr qv::Routine kG05ynf{
    .name = "G05YNF",
    .args = args(in<int>("GENID"), in<int>("STYPE"), in<int>("IDIM"), out<int>("IREF", max0("LIREF")),
                 in<int>("LIREF"), in<int>("ISKIP"), in<int>("NSDIGI"), inout<int>("STATE", max0("LSTATE")),
                 in<int>("LSTATE"), errbuf(), ifail()),
    .messages = yn::Set::messages,
    .tag = "G05YNFTGENIDSTYPEIDIMLIREFISKIPNSDIGISTATELSTATE",
};
constexpr qv::Routine kG05ycf{
    .name = "G05YCF",
    .args = args(in<int>("IDIM"), out<int>("IREF", val(406)), errbuf(), ifail()),
    .messages = old::YcSet::messages,
    .tag = "G05YCFTIDIM",
};
template <const auto& Set>
constexpr auto older_generator(const char* name, const char* tag, int liref) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), in<int>("N"), out<double>("QUASI", max0("N"), max0("IDIM")),
                     inout<int>("IREF", val(liref)), in<int>("IDIM"), errbuf(), ifail()),
        .messages = Set,
        .tag = tag,
    };
}
constexpr auto kG05ydf = older_generator<old::YdSet::messages>("G05YDF", "G05YDFTSORDERN", 406);
constexpr auto kG05yff = older_generator<old::YfSet::messages>("G05YFF", "G05YFFTSORDERN", 2000);
constexpr auto kG05yhf = older_generator<old::YhSet::messages>("G05YHF", "G05YHFTSORDERN", 2000);
constexpr qv::Routine kG05yef{
    .name = "G05YEF",
    .args = args(in<int>("IDIM"), out<int>("IREF", val(2000)), in<int>("ISKIP"), errbuf(), ifail()),
    .messages = old::YeSet::messages,
    .tag = "G05YEFTIDIMISKIP",
};
constexpr qv::Routine kG05ygf{
    .name = "G05YGF",
    .args = args(in<int>("IDIM"), out<int>("IREF", val(2000)), in<int>("ISKIP"), errbuf(), ifail()),
    .messages = old::YgSet::messages,
    .tag = "G05YGFTIDIMISKIP",
};
template <const auto& Set>
constexpr auto variates(const char* name, const char* tag) {
    return qv::Routine{
        .name = name,
        .args = args(in<double>("XMEAN", max0("IDIM")), in<double>("STD", max0("IDIM")), in<int>("N"),
                     out<double>("QUAS", max0("LDQUAS"), max0("TDQUAS")), inout<int>("IREF", max0("LIREF")),
                     in<int>("LIREF"), in<int>("IDIM"), in<int>("SORDER"), in<int>("LDQUAS"), in<int>("TDQUAS"),
                     errbuf(), ifail()),
        .messages = Set,
        .tag = tag,
    };
}
constexpr auto kG05yjf =
    variates<yj::JSet::messages>("G05YJF", "G05YJFTXMEANSTDNIREFLIREFIDIMSORDERLDQUASTDQUAS");
constexpr auto kG05ykf =
    variates<yj::KSet::messages>("G05YKF", "G05YKFTXMEANSTDNIREFLIREFIDIMSORDERLDQUASTDQUAS");

// The engines number the layouts the other way round from RCORD.
void ymf_engine(const int* n, const int* rcord, double* quas, const int* ldquas, int* iref, const int* idim,
                const int* tdquas, const int* liref, char* eb, int* ie, int eb_len) {
    const int code = *rcord == 1 ? 2 : *rcord == 2 ? 1 : *rcord;
    g05ymfn_(n, &code, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
}

// LIREF of the variate entries, from the array's first word.
int variate_liref(const int* iref) {
    const int w = iref[0];
    if (w >= 3) return w;
    if (w >= 0) return 3;
    if (w == -1888 || w == -1890) return 2000;
    if (w == -1889) return 406;
    return 1;
}
int even(int d) { return d + d % 2; }
}  // namespace

extern "C" {

void g05ylft_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05ylf>(g05ylfn_, genid, idim, iref, liref, iskip, eb, ie, eb_len);
}
void g05ylf_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, int* ifail) {
    qv::entry<kG05ylf>(g05ylft_, ifail, genid, idim, iref, liref, iskip);
}

void g05ymft_(const int* n, const int* rcord, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ymf>(ymf_engine, n, rcord, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
}
void g05ymf_(const int* n, const int* rcord, double* quas, const int* ldquas, int* iref, int* ifail) {
    const int idim = iref[1], liref = iref[0], tdquas = *rcord == 1 ? *n : idim;
    qv::entry<kG05ymf>(g05ymft_, ifail, n, rcord, quas, ldquas, iref, &idim, &tdquas, &liref);
}

void g05ynft_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref, const int* iskip,
              const int* nsdigi, int* state, const int* lstate, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ynf>(g05ynfn_, genid, stype, idim, iref, liref, iskip, nsdigi, state, lstate, eb, ie, eb_len);
}
void g05ynf_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref, const int* iskip,
             const int* nsdigi, int* state, int* ifail) {
    const int lstate = state[0];
    qv::entry<kG05ynf>(g05ynft_, ifail, genid, stype, idim, iref, liref, iskip, nsdigi, state, &lstate);
}

void g05ycft_(const int* idim, int* iref, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ycf>(g05ycfn_, idim, iref, eb, ie, eb_len);
}
void g05ycf_(const int* idim, int* iref, int* ifail) { qv::entry<kG05ycf>(g05ycft_, ifail, idim, iref); }

void g05ydft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05ydf>(g05ydfn_, sorder, n, quasi, iref, idim, eb, ie, eb_len);
}
void g05ydf_(const int* n, double* quasi, int* iref, int* ifail) {
    const int idim = even(iref[1]);
    qv::entry<kG05ydf>(g05ydft_, ifail, n, quasi, iref, &idim);
}

void g05yeft_(const int* idim, int* iref, const int* iskip, char* eb, int* ie, int eb_len) {
    qv::trace<kG05yef>(g05yefn_, idim, iref, iskip, eb, ie, eb_len);
}
void g05yef_(const int* idim, int* iref, const int* iskip, int* ifail) {
    qv::entry<kG05yef>(g05yeft_, ifail, idim, iref, iskip);
}

void g05yfft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05yff>(g05yffn_, sorder, n, quasi, iref, idim, eb, ie, eb_len);
}
void g05yff_(const int* n, double* quasi, int* iref, int* ifail) {
    const int idim = even(iref[1]);
    qv::entry<kG05yff>(g05yfft_, ifail, n, quasi, iref, &idim);
}

void g05ygft_(const int* idim, int* iref, const int* iskip, char* eb, int* ie, int eb_len) {
    qv::trace<kG05ygf>(g05ygfn_, idim, iref, iskip, eb, ie, eb_len);
}
void g05ygf_(const int* idim, int* iref, const int* iskip, int* ifail) {
    qv::entry<kG05ygf>(g05ygft_, ifail, idim, iref, iskip);
}

void g05yhft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05yhf>(g05yhfn_, sorder, n, quasi, iref, idim, eb, ie, eb_len);
}
void g05yhf_(const int* n, double* quasi, int* iref, int* ifail) {
    const int idim = even(iref[1]);
    qv::entry<kG05yhf>(g05yhft_, ifail, n, quasi, iref, &idim);
}

void g05yjft_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05yjf>(g05yjfn_, xmean, std, n, quas, iref, liref, idim, sorder, ldquas, tdquas, eb, ie, eb_len);
}
void g05yjf_(const double* xmean, const double* std, const int* n, double* quas, int* iref, int* ifail) {
    const int idim = iref[1], liref = variate_liref(iref), sorder = 1, ldquas = *n, tdquas = idim;
    qv::entry<kG05yjf>(g05yjft_, ifail, xmean, std, n, quas, iref, &liref, &idim, &sorder, &ldquas, &tdquas);
}

void g05ykft_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* eb, int* ie,
              int eb_len) {
    qv::trace<kG05ykf>(g05ykfn_, xmean, std, n, quas, iref, liref, idim, sorder, ldquas, tdquas, eb, ie, eb_len);
}
void g05ykf_(const double* xmean, const double* std, const int* n, double* quas, int* iref, int* ifail) {
    const int idim = iref[1], liref = variate_liref(iref), sorder = 1, ldquas = *n, tdquas = idim;
    qv::entry<kG05ykf>(g05ykft_, ifail, xmean, std, n, quas, iref, &liref, &idim, &sorder, &ldquas, &tdquas);
}

}  // extern "C"
