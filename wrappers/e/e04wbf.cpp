// Entry and trace layer of the save-array initialiser e04wbf. The entry
// turns the caller's routine name into the option set it uses.
#include <cstring>
#include <string_view>

#include "e/e04wb_failures.hpp"
#include "qorvex/e04_options.h"
#include "qorvex/frame.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kE04wbf{
    .name = "E04WBF",
    .args = args(in<char>("ERNAME"), out<char>("CWSAV", ext::arg("LCWSAV")), in<int>("LCWSAV"),
                 out<qv::logical>("LWSAV", ext::arg("LLWSAV")), in<int>("LLWSAV"), out<int>("IWSAV", ext::arg("LIWSAV")),
                 in<int>("LIWSAV"), out<double>("RWSAV", ext::arg("LRWSAV")), in<int>("LRWSAV"), errbuf(), ifail()),
    .messages = qv::e04wb::Set::messages,
};

// The option set a routine name selects: the short or long name of a routine
// that takes save arrays, behind an optional prefix ending in an underscore.
const char* option_set(const char* rname, int rname_len) {
    static constexpr struct {
        std::string_view selector[3];
        const char* set;
    } kSelectors[] = {
        {{"E04DGA", "OPT_UNCON_CONJGRD_COMP", "OPT_UNCON_CONJGRD_COMP_OLD"}, "Z04ERO"},
        {{"E04MFA", "OPT_LP_SOLVE", "OPT_LP_SOLVE_OLD"}, "E04MFF"},
        {{"E04NCA", "OPT_LSQ_LINCON_SOLVE", "OPT_LSQ_LINCON_SOLVE_OLD"}, "E04NCF"},
        {{"E04NFA", "OPT_QP_DENSE_SOLVE", "OPT_QP_DENSE_SOLVE_OLD"}, "E04NFF"},
        {{"E04NKA", "OPT_QPCONVEX1_SPARSE_SOLVE", "OPT_QPCONVEX1_SPARSE_SOLVE_OLD"}, "E04NKF"},
        {{"E04UCA", "OPT_NLP1_SOLVE", "OPT_NLP1_SOLVE_OLD"}, "D04EDA"},
        {{"E04UFA", "OPT_NLP1_RCOMM", "OPT_NLP1_RCOMM_OLD"}, "E04UFF"},
        {{"E04UGA", "OPT_NLP1_SPARSE_SOLVE", "OPT_NLP1_SPARSE_SOLVE_OLD"}, "V04IDO"},
        {{"E04USA", "OPT_LSQ_GENCON_DERIV", "OPT_LSQ_GENCON_DERIV_OLD"}, "R04UVU"},
        {{"V04ARO", "OPT_ESTIMATE_DERIV", "OPT_ESTIMATE_DERIV_OLD"}, "Z04OVE"},
    };
    char buf[35];
    std::memset(buf, ' ', sizeof buf);
    std::memcpy(buf, rname, static_cast<std::size_t>(rname_len < 0 ? 0 : rname_len < 35 ? rname_len : 35));
    e04nsun_(buf, 35);
    std::string_view sel(buf, sizeof buf);
    if (const auto u = sel.find('_'); u != std::string_view::npos) sel.remove_prefix(u + 1);
    sel = sel.substr(0, sel.find_last_not_of(' ') + 1);
    for (const auto& s : kSelectors)
        for (const auto& name : s.selector)
            if (name == sel) return s.set;
    return nullptr;
}

}  // namespace

extern "C" {

void e04wbft_(const char* ername, char* cwsav, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
              const int* liwsav, double* rwsav, const int* lrwsav, char* eb, int* ie, int ername_len, int cwsav_len,
              int eb_len) {
    qv::trace<kE04wbf>(e04wbfn_, ername, cwsav, lcwsav, lwsav, llwsav, iwsav, liwsav, rwsav, lrwsav, eb, ie,
                       ername_len, cwsav_len, eb_len);
}

void e04wbf_(const char* rname, char* cwsav, const int* lcwsav, qv_logical* lwsav, const int* llwsav, int* iwsav,
             const int* liwsav, double* rwsav, const int* lrwsav, int* ifail, int rname_len, int cwsav_len) {
    const char* set = option_set(rname, rname_len);
    if (set == nullptr)
        return qv::entry_failure<kE04wbf, qv::e04wb::Set, qv::e04wb::kName>(ifail, qv::Token{rname, rname_len});
    qv::entry<kE04wbf>(e04wbft_, ifail, set, cwsav, lcwsav, lwsav, llwsav, iwsav, liwsav, rwsav, lrwsav, 6,
                       cwsav_len);
}

}  // extern "C"
