// The special functions' share of the call protocol.
//
// Entries, trace layers and engines of the special functions are made like any
// routine's (qv::entry, qv::trace, qv::Record); this header adds what they
// have in common beyond that:
//
//   - the entry of a routine that cannot fail: its trace layer and engine take
//     the function's arguments only, and the entry still sets IFAIL (to 0,
//     through the error exit, whatever the caller passed):
//
//       extern "C" double s15adf_(const double* x, int* ifail) {
//           return qv::special::entry_cannot_fail<kS15adf>(s15adft_, ifail, x);
//       }
//
//   - the record forms of their values: most records carry reals in 1PE13.5
//     (six significant digits) or 1PE12.4 (five), which is what a message can
//     show after the record has been parsed back. Declare such a value as
//     qv::Num and pass `e13(x)` or `e12(x)`:
//
//       inline constexpr qv::Failure<qv::Num> kBad{1, 99999, "** On entry, X = {E13.5}."};
//       return rec.fail<kBad>(qv::special::e13(x)), 0.0;
//
//   - the digit-count switch: an engine picks its expansion by the number of
//     decimal digits of the arithmetic (x02bezn). Each range of the switch
//     names the set it runs; this library carries the set for its own digit
//     count only, and every range runs that set.
//
//   - Horner's rule over a coefficient table, from the highest coefficient
//     down (tables are stored highest first, as they are evaluated), and
//     Clenshaw's recurrence over a Chebyshev table stored the same way.
//
//   - the description of the commonest shape, a function of one real X:
//
//       constexpr qv::Routine kS14aaf = qv::special::of_x<S14aafFailures>("S14AAF");
//       constexpr qv::Routine kS15adf = qv::special::of_x("S15ADF");   // cannot fail
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/routine.hpp"

namespace qv::special {

// The entry of a routine that cannot fail: the trace layer, then the error
// exit with error number 0 (which returns 0 at once and writes nothing).
template <const auto& R, class Trace, class... A>
decltype(auto) entry_cannot_fail(Trace trace, int* ifail, A... a) {
    static_assert(detail::count_role<R>(Role::Errbuf) == 0 && detail::count_role<R>(Role::Ifail) == 0,
                  "a routine that cannot fail has no ERRBUF and no error number below its entry");
    auto value = trace(a...);
    const int zero = 0;
    *ifail = p01abfn_(ifail, &zero, R.name, &zero, "", static_cast<int>(std::char_traits<char>::length(R.name)), 80);
    return value;
}

// The description of a function of one real argument X: with ERRBUF and the
// error number and the messages of its failure set, or (no set) of a
// routine that cannot fail.
template <class Set>
constexpr auto of_x(const char* name) {
    using namespace desc;
    return Routine<3, Set::messages.size()>{
        .name = name, .args = args(in<double>("X"), errbuf(), ifail()), .messages = Set::messages};
}
constexpr auto of_x(const char* name) { return Routine<1>{.name = name, .args = desc::args(desc::in<double>("X"))}; }

// Record values in the scaled exponent forms (1PE13.5 and 1PE12.4).
inline RecValue e13(double v) { return RecValue::scaled(v, 13, 5); }
inline RecValue e12(double v) { return RecValue::scaled(v, 12, 4); }

// The number of decimal digits the engines choose their expansions by, asked
// of x02bezn once, when the library is loaded.
inline const int kDigits = x02bezn_();
inline int digits() { return kDigits; }

// A digit-count switch over K ranges: `last[i]` is the largest digit count of
// range i (the last range is open above), `sets[i]` the set range i runs.
template <class Set, std::size_t K>
struct DigitSwitch {
    std::array<int, K - 1> last;
    std::array<const Set*, K> sets;

    constexpr const Set& operator()(int d) const {
        std::size_t i = 0;
        while (i < K - 1 && d > last[i]) ++i;
        return *sets[i];
    }
};

// Every range runs `own`, the set given for this library's digit count.
template <std::size_t K, class Set>
constexpr DigitSwitch<Set, K> digit_switch(const std::array<int, K - 1>& last, const Set& own) {
    DigitSwitch<Set, K> s{last, {}};
    for (auto& p : s.sets) p = &own;
    return s;
}

// P(t) by Horner's rule, c[0] the highest coefficient; written out in full
// (the step count is known), which the compiler would not do for a loop.
template <std::size_t N>
inline double horner(const std::array<double, N>& c, double t) {
    double p = c[0];
    [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
        ((p = p * t + c[K + 1]), ...);
    }(std::make_index_sequence<N - 1>{});
    return p;
}

// The Chebyshev sum a_0 + a_1 T_1(t) + ... + a_n T_n(t), a_0 taken whole,
// by Clenshaw's recurrence from the top: b_k = 2t b_(k+1) - b_(k+2) + a_k
// for k = n down to 1, then t b_1 - b_2 + a_0; c[0] is a_n, c[N-1] a_0.
template <std::size_t N>
inline double clenshaw(const std::array<double, N>& c, double t) {
    const double d = t + t;
    double b1 = 0.0, b2 = 0.0;
    [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
        ((b2 = std::exchange(b1, d * b1 - b2 + c[K])), ...);
    }(std::make_index_sequence<N - 1>{});
    return t * b1 - b2 + c[N - 1];
}

// N(t) and D(t) for a numerator of degree K (num[0] highest) and a monic
// denominator of degree K (its leading 1 implied, den[0] the next): both
// by Horner's rule, step for step together, so that their two chains of
// operations overlap. Each polynomial gets the operations it would get alone.
struct NumDen {
    double num, den;
};
template <std::size_t K>
inline NumDen horner_monic_pair(const std::array<double, K + 1>& num, const std::array<double, K>& den, double t) {
    double p = num[0], q = 1.0;
    [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
        ((p = p * t + num[I + 1], q = q * t + den[I]), ...);
    }(std::make_index_sequence<K>{});
    return {p, q};
}
// N(t)/D(t) of the same.
template <std::size_t K>
inline double rational_monic(const std::array<double, K + 1>& num, const std::array<double, K>& den, double t) {
    const NumDen r = horner_monic_pair(num, den, t);
    return r.num / r.den;
}

}  // namespace qv::special
