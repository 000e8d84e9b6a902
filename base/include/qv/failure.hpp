// Failures declared once. A failure is its error number, message code and
// message text, with the kinds of the values its record carries; the text's
// fields are checked against those kinds when the declaration is compiled.
//
//   // base/source/x/x03_failures.hpp, seen by the engine and the wrapper
//   inline constexpr qv::Failure<int> kStepA{1, 99999,
//       "** On entry, ISTEPA = {I16}.\n** Constraint: ISTEPA > 0."};
//   inline constexpr qv::Failure<int, int, int> kSizeA{2, 99997, "... {I10} ... {I10} ... {I10}."};
//   using X03aafFailures = qv::Failures<kStepA, kSizeA>;
//
//   // engine: only failures of its own set compile
//   qv::Record<X03aafFailures> rec(errbuf, errbuf_len, ierr);
//   if (*istepa < 1) return rec.fail<kStepA>(*istepa);
//   if (x > big)     return rec.fail<kBig>(x), 4.3e304;     // a function's result
//
//   // description: the same set gives the message table, the only kind of
//   // table a description takes
//   .messages = X03aafFailures::messages,
//
// Value kinds: `int`, `long long` and `double` are numbers (integers in 20
// columns, reals in E13.5); `qv::Num` is a number in another form
// (`RecValue::integer(v, w)`, `::scaled`, `::fixed`); `qv::Token` is a name or
// character argument made a safe 16-character token; `qv::Letter` a one-letter
// selector written as itself; `qv::Unshown<K>` a value of kind K that the
// record carries and the text does not show. Numeric fields ({I..}, {E..}, {D..}, {1PE..}, {F..})
// take the numbers in order ({D13.5} is {E13.5} with the exponent letter D),
// text fields ({A}, {A16}, {A1}) the texts.
//
// Within a set no two failures share an error number and message code (the
// second text could never be shown): a compile error too.
#pragma once
#include <array>
#include <cstddef>
#include <type_traits>

namespace qv {

// One entry of a routine's message table.
// With a positive `per`, the error number is formed at run time as
// per*item + ierr (a failure of item l among several, such as 10*l + 3 for
// dimension l); the message is found by ierr modulo per and the code. With
// `per` = kAnyNumber the error number is given whole when the failure is
// reported (the order k of a singular pivot, N+1 of a warning) and the
// message is found by the code alone.
struct Message {
    int ierr;
    int code;
    const char* text;
    int ifail = 0;   // the IFAIL the entry reports for it; 0: the error number itself
    int per = 0;     // per-item failures: error numbers per·item + ierr (item ≥ 1)
    bool listed = true;   // false: left out of the message table (Unlisted)

    static constexpr int kAnyNumber = -1;
    constexpr bool matches(int e, int c) const {
        if (c != code) return false;
        if (per == kAnyNumber) return true;
        return per == 0 ? e == ierr : (e >= per && e % per == ierr);
    }
};

// Value kinds of a failure record (see above).
struct Token {
    const char* s;
    int len;
};
struct Letter {
    char c;
};
// The spacing of a per-item failure's error numbers (see Failure).
struct PerItem {
    int per;
};
// A failure whose error number is given when it is reported (see Message).
struct AnyNumber {};
// A failure without a message of its own: its record is written as usual and
// the entry shows the frame's line for an unexpected pair. For records that a
// Part lists without a text (a failed inner search, say).
struct Unlisted {};
struct Num {};   // kind tag: the value is passed as a RecValue of a numeric form
// A value the record carries that the message does not show (a few routines'
// records hold more than their texts print).
template <class V>
struct Unshown {};

namespace failure_detail {

template <class V>
constexpr bool is_text = std::is_same_v<V, Token> || std::is_same_v<V, Letter>;
template <class V>
constexpr bool is_unshown = false;
template <class V>
constexpr bool is_unshown<Unshown<V>> = true;
template <class V>
constexpr bool is_number = std::is_same_v<V, int> || std::is_same_v<V, long long> || std::is_same_v<V, double> ||
                           std::is_same_v<V, Num>;

struct FieldCount {
    int numbers = 0, texts = 0;
    bool ok = true;
};

// Counts the numeric and text fields of a message text; a field that is not
// one of the known edit descriptors, or an unclosed brace, makes it not ok.
constexpr FieldCount count_fields(const char* t) {
    FieldCount c;
    for (const char* p = t; *p; ++p) {
        if (*p == '}') c.ok = false;
        if (*p != '{') continue;
        const char* q = p + 1;
        const char* close = q;
        while (*close && *close != '}') ++close;
        if (!*close) return c.ok = false, c;
        const bool scaled = close - q >= 3 && q[0] == '1' && q[1] == 'P' && q[2] == 'E';
        const char head = scaled ? 'E' : *q;
        const char* digits = scaled ? q + 3 : q + 1;
        bool well = digits <= close;
        for (const char* d = digits; d < close; ++d) well = well && ((*d >= '0' && *d <= '9') || *d == '.');
        if (head == 'A') ++c.texts;
        else if (head == 'I' || head == 'E' || head == 'D' || head == 'F') ++c.numbers;
        else well = false;
        c.ok = c.ok && well;
        p = close;
    }
    return c;
}

}  // namespace failure_detail

template <class... V>
struct Failure : Message {
    static_assert(((failure_detail::is_text<V> || failure_detail::is_number<V> || failure_detail::is_unshown<V>) && ...),
                  "failure values are int, long long, double, qv::Num, qv::Token, qv::Letter or qv::Unshown<...>");
    static constexpr int numbers = (0 + ... + failure_detail::is_number<V>);
    static constexpr int texts = (0 + ... + failure_detail::is_text<V>);

    // `ifail`, when nonzero, is the IFAIL the entry reports for this failure
    // (several error numbers of an engine may share one IFAIL).
    consteval Failure(int ierr, int code, const char* text, int ifail = 0) : Failure(ierr, code, text, ifail, 0) {}
    // A failure of item l (a dimension, say) reported as error number
    // per·l + ierr by `rec.fail_item<F>(l, ...)`; its message is found by
    // ierr = number mod per.
    consteval Failure(int ierr, int code, const char* text, PerItem item) : Failure(ierr, code, text, 0, item.per) {}
    // A failure reported with its error number by `rec.fail_numbered<F>(e, ...)`
    // and selected by its code alone.
    consteval Failure(AnyNumber, int code, const char* text) : Failure(0, code, text, 0, Message::kAnyNumber) {}
    // A failure left out of the message table (see Unlisted); it carries no values.
    consteval Failure(int ierr, int code, Unlisted) : Message{ierr, code, "", 0, 0, false} {
        if (numbers != 0 || texts != 0) throw "an unlisted failure carries no values";
    }

private:
    consteval Failure(int ierr, int code, const char* text, int ifail, int per) : Message{ierr, code, text, ifail, per} {
        const auto c = failure_detail::count_fields(text);
        // A throw in a consteval constructor is a compile error: the text's
        // fields must match the declared values, kind for kind.
        if (!c.ok) throw "malformed field in a failure text";
        if (c.numbers != numbers) throw "numeric fields of a failure text differ from its numeric values";
        if (c.texts != texts) throw "text fields of a failure text differ from its text values";
    }
};

template <const auto&... F>
struct Failures;

// A routine's message table. Only a failure set makes one, so a description
// lists declared failures and nothing else.
template <std::size_t N>
class MessageTable {
public:
    constexpr MessageTable() = default;
    constexpr const Message* data() const { return m_.data(); }
    static constexpr std::size_t size() { return N; }
    constexpr const Message& operator[](std::size_t k) const { return m_[k]; }
    constexpr const Message* begin() const { return m_.data(); }
    constexpr const Message* end() const { return m_.data() + N; }

private:
    template <const auto&...>
    friend struct Failures;
    constexpr explicit MessageTable(const std::array<Message, N>& m) : m_(m) {}
    std::array<Message, N> m_{};
};

namespace failure_detail {

template <class T>
struct IsFailure : std::false_type {};
template <class... V>
struct IsFailure<Failure<V...>> : std::true_type {};

template <std::size_t N>
constexpr bool pairs_unique(const std::array<Message, N>& m) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (m[i].code == m[j].code &&
                ((m[i].ierr == m[j].ierr && m[i].per == m[j].per) || m[i].per == Message::kAnyNumber ||
                 m[j].per == Message::kAnyNumber))
                return false;
    return true;
}

// A failure's identity as a type: comparing addresses of distinct objects is
// no constant expression under -fsanitize=null (the sanitizer build).
template <const auto& X>
struct Ref {};
}  // namespace failure_detail

// A routine's failures: the message table of its description and the only
// failures its engine's Record accepts.
template <const auto&... F>
struct Failures {
    static_assert((failure_detail::IsFailure<std::remove_cvref_t<decltype(F)>>::value && ...),
                  "a failure set lists qv::Failure objects");
    static constexpr std::array<Message, sizeof...(F)> list{static_cast<const Message&>(F)...};
    static_assert(failure_detail::pairs_unique(list),
                  "two failures of one set share an error number and message code");
    // The table leaves out the unlisted failures.
    static constexpr std::size_t nlisted = (0 + ... + (F.listed ? 1u : 0u));
    static constexpr std::array<Message, nlisted> shown = [] {
        std::array<Message, nlisted> a{};
        std::size_t k = 0;
        for (const Message& m : list)
            if (m.listed) a[k++] = m;
        return a;
    }();
    static constexpr MessageTable<nlisted> messages{shown};
    template <const auto& G>
    static constexpr bool has = (std::is_same_v<failure_detail::Ref<G>, failure_detail::Ref<F>> || ...);
};

// Several routines' sets joined (a family that shares its checks).
template <class... S>
struct JoinFailures;
template <const auto&... F>
struct JoinFailures<Failures<F...>> {
    using type = Failures<F...>;
};
template <const auto&... F, const auto&... G, class... R>
struct JoinFailures<Failures<F...>, Failures<G...>, R...> {
    using type = typename JoinFailures<Failures<F..., G...>, R...>::type;
};

}  // namespace qv
