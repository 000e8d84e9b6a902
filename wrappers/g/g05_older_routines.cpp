// Entries and trace layers of the older generator interface (IGEN, ISEED).
#include "g/g05_failures.hpp"
#include "qorvex/g05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::val;

constexpr qv::Routine kG05kaf{
    .name = "G05KAF",
    .args = args(in<int>("IGEN"), inout<int>("ISEED", val(4))),
};
constexpr qv::Routine kG05kbf{
    .name = "G05KBF",
    .args = args(inout<int>("IGEN"), inout<int>("ISEED", val(4))),
};
constexpr qv::Routine kG05kcf{
    .name = "G05KCF",
    .args = args(inout<int>("IGEN"), out<int>("ISEED", val(4))),
};
constexpr qv::Routine kG05kef{
    .name = "G05KEF",
    .args = args(in<double>("P"), in<int>("IGEN"), inout<int>("ISEED", val(4)), errbuf(), ifail()),
    .messages = qv::g05::KefFailures::messages,
    .value = qv::Kind::Logical,
};
}  // namespace

extern "C" {

double g05kaft_(const int* igen, int* iseed) { return qv::trace<kG05kaf>(g05kafn_, igen, iseed); }
double g05kaf_(const int* igen, int* iseed) { return g05kaft_(igen, iseed); }

void g05kbft_(int* igen, int* iseed) { qv::trace<kG05kbf>(g05kbfn_, igen, iseed); }
void g05kbf_(int* igen, int* iseed) { g05kbft_(igen, iseed); }

void g05kcft_(int* igen, int* iseed) { qv::trace<kG05kcf>(g05kcfn_, igen, iseed); }
void g05kcf_(int* igen, int* iseed) { g05kcft_(igen, iseed); }

qv_logical g05keft_(const double* p, const int* igen, int* iseed, char* eb, int* ie, int eb_len) {
    return qv::trace<kG05kef>(g05kefn_, p, igen, iseed, eb, ie, eb_len);
}
qv_logical g05kef_(const double* p, const int* igen, int* iseed, int* ifail) {
    return qv::entry<kG05kef>(g05keft_, ifail, p, igen, iseed);
}

}  // extern "C"
