// What the failure declarations refuse to compile: each case but the first
// must fail with its own diagnostic (the tests match it).
#include <array>

#include "qv/record.hpp"
#include "qv/routine.hpp"

namespace {

constexpr qv::Failure<int> kN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
constexpr qv::Failure<qv::Token> kName{2, 99998, "** Unknown name '{A}'."};
constexpr qv::Failure<> kOther{3, 99997, "** Something else."};
using Set = qv::Failures<kN, kName>;

void engine(char* errbuf, int* ierr, int errbuf_len, int n) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
#if QV_CASE == 0
    if (n < 1) return rec.fail<kN>(n);
    return rec.fail<kName>(qv::Token{"x", 1});
#elif QV_CASE == 1      // a failure outside the routine's set
    return rec.fail<kOther>();
#elif QV_CASE == 2      // values of other kinds than declared
    return rec.fail<kN>(2.5);
#elif QV_CASE == 3      // a record without a declared failure
    rec.write(1, 99999, {n});
#elif QV_CASE == 4      // the old untyped call
    rec.fail(1, 99999, {n});
#endif
}

#if QV_CASE == 5        // a text whose fields differ from the values
constexpr qv::Failure<int, int> kBad{4, 99996, "** N = {I16}."};
#elif QV_CASE == 6      // two texts for one error number and code
constexpr qv::Failure<int> kAgain{1, 99999, "** N = {I5}."};
using Twice = qv::Failures<kN, kAgain>;
constexpr auto kTwice = Twice::messages;
#elif QV_CASE == 7      // a description's table not made by a failure set
using namespace qv::desc;
constexpr qv::Routine kDesc{
    .name = "TST",
    .args = args(errbuf(), ifail()),
    .messages = std::array<qv::Message, 1>{{{1, 99999, "** N."}}},
};
#endif

}  // namespace

int main() {
    char buf[200];
    int ierr = 0;
    engine(buf, &ierr, 200, 0);
    return 0;
}
