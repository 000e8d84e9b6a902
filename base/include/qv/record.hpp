// The engine side of the error protocol. An engine opens a Record over the
// ERRBUF its caller lent it, naming its routine's failure set (qv/failure.hpp);
// the Record clears the buffer and the error number at once and puts the
// closing NUL in place on every return. A failure is one statement:
// `return rec.fail<kBadN>(n);`, or `return rec.fail<kBig>(x), result;` in a
// function. Only failures of the set compile, with the values they declare.
//
// Record layout: " %5d %5d %5d" (error number, message code, count), then
// each value after one blank: integers in 20 columns, reals as 0.12345E+01
// (E13.5), texts as 16-character safe tokens, letters as themselves.
#pragma once
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "qv/failure.hpp"

namespace qv {

class RecValue {
public:
    enum class Form { Int, Exp, ScaledExp, Fixed, Token };
    // Integer in `width` columns (records use 20, a few 1, 3 or 5).
    static RecValue integer(long long v, int width = 20) { return RecValue(Form::Int, v, 0, width, 0); }
    // Real in Ew.d (0.12345E+01), the default E13.5.
    static RecValue real(double v, int w = 13, int d = 5) { return RecValue(Form::Exp, 0, v, w, d); }
    // Real in 1PEw.d (1.2345E+00).
    static RecValue scaled(double v, int w = 13, int d = 5) { return RecValue(Form::ScaledExp, 0, v, w, d); }
    // Real in Fw.d.
    static RecValue fixed(double v, int w = 20, int d = 10) { return RecValue(Form::Fixed, 0, v, w, d); }
    // A name or character argument made a single safe 16-character token.
    static RecValue text(const char* s, int len);
    static RecValue text(std::string_view s) { return text(s.data(), static_cast<int>(s.size())); }
    // A one-character selector, written as itself.
    static RecValue letter(const char* s) { return letter(s[0]); }
    static RecValue letter(char c);
    // A text field of fixed width (cut or blank-padded), written as is.
    static RecValue field(std::string_view s, int width);

    RecValue(int v) : RecValue(Form::Int, v, 0, 20, 0) {}       // NOLINT: records mostly hold plain ints
    RecValue(double v) : RecValue(Form::Exp, 0, v, 13, 5) {}     // NOLINT: and plain reals

    // Writes the value into out (at most cap characters); returns the count.
    int write(char* out, int cap) const;

private:
    RecValue(Form f, long long i, double r, int w, int d) : form_(f), i_(i), r_(r), w_(w), d_(d) {}
    Form form_;
    long long i_ = 0;
    double r_ = 0;
    int w_ = 0, d_ = 0;
    char tok_[80] = {};
};

namespace failure_detail {

// Whether a value passed to fail<F> is of the kind F declares.
template <class V, class A>
constexpr bool fits();
template <class V>
struct UnshownKind {
    using type = void;
};
template <class V>
struct UnshownKind<Unshown<V>> {
    using type = V;
};

template <class V, class A>
constexpr bool fits() {
    if constexpr (!std::is_void_v<typename UnshownKind<V>::type>) return fits<typename UnshownKind<V>::type, A>();
    else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, long long>) return std::is_integral_v<A>;
    else if constexpr (std::is_same_v<V, double>) return std::is_floating_point_v<A>;
    else if constexpr (std::is_same_v<V, Num>) return std::is_same_v<A, RecValue>;
    else if constexpr (std::is_same_v<V, Letter>) return std::is_same_v<A, Letter> || std::is_same_v<A, char>;
    else return std::is_same_v<A, V>;
}

template <class F, class... A>
struct Accepts;
template <class... V, class... A>
struct Accepts<Failure<V...>, A...> {
    static constexpr bool value = [] {
        if constexpr (sizeof...(V) != sizeof...(A)) return false;
        else return (fits<V, A>() && ...);
    }();
};

template <class V, class A>
RecValue to_rec(const A& a) {
    if constexpr (!std::is_void_v<typename UnshownKind<V>::type>) return to_rec<typename UnshownKind<V>::type>(a);
    else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, long long>) return RecValue::integer(a);
    else if constexpr (std::is_same_v<V, double>) return RecValue(static_cast<double>(a));
    else if constexpr (std::is_same_v<V, Num>) return a;
    else if constexpr (std::is_same_v<V, Token>) return RecValue::text(a.s, a.len);
    else if constexpr (std::is_same_v<A, char>) return RecValue::letter(a);
    else return RecValue::letter(a.c);
}

}  // namespace failure_detail

// The record writer every Record shares. Records are written only through
// Record<Set>::fail, with a failure of the routine's set.
class RecordBase {
public:
    RecordBase(char* errbuf, int errbuf_len, int* ierr) : buf_(errbuf), len_(errbuf_len), ierr_(ierr) {
        if (len_ > 0) buf_[0] = '\0';
        *ierr_ = 0;
    }
    ~RecordBase() {
        if (len_ > 0) buf_[len_ - 1] = '\0';
    }
    RecordBase(const RecordBase&) = delete;
    RecordBase& operator=(const RecordBase&) = delete;

    // Internal allocation failure: error number -999, no record needed.
    void alloc_failed() { *ierr_ = -999; }
    // The same with the record naming the allocation that failed by a code.
    void alloc_failed_at(int code) { write(-999, code, {}); }
    template <class R>
    R alloc_failed(R result) {
        alloc_failed();
        return result;
    }

protected:
    // Writes the record and sets the error number.
    void write(int ierr, int code, std::initializer_list<RecValue> values);

private:
    char* buf_;
    int len_;
    int* ierr_;
};

// A Record over one routine's failure set.
template <class Set>
class Record : public RecordBase {
public:
    Record(char* errbuf, int errbuf_len, int* ierr) : RecordBase(errbuf, errbuf_len, ierr) {}

    template <const auto& F, class... A>
    void fail(const A&... v) {
        using FT = std::remove_cvref_t<decltype(F)>;
        static_assert(Set::template has<F>, "failure not in this routine's set");
        static_assert(failure_detail::Accepts<FT, A...>::value, "values differ from the failure's declaration");
        static_assert(F.per == 0, "a per-item failure is reported with fail_item");
        write_values<FT>(F.ierr, F.code, std::make_index_sequence<sizeof...(A)>{}, v...);
    }

    // A per-item failure (Message::per): error number per*item + ierr.
    template <const auto& F, class... A>
    void fail_item(int item, const A&... v) {
        using FT = std::remove_cvref_t<decltype(F)>;
        static_assert(Set::template has<F>, "failure not in this routine's set");
        static_assert(F.per > 0, "fail_item takes a per-item failure");
        static_assert(failure_detail::Accepts<FT, A...>::value, "values differ from the failure's declaration");
        write_values<FT>(F.per * item + F.ierr, F.code, std::make_index_sequence<sizeof...(A)>{}, v...);
    }

    // A failure selected by its code alone, reported with error number `ierr`.
    template <const auto& F, class... A>
    void fail_numbered(int ierr, const A&... v) {
        using FT = std::remove_cvref_t<decltype(F)>;
        static_assert(Set::template has<F>, "failure not in this routine's set");
        static_assert(F.per == Message::kAnyNumber, "fail_numbered takes a failure declared with qv::AnyNumber");
        static_assert(failure_detail::Accepts<FT, A...>::value, "values differ from the failure's declaration");
        write_values<FT>(ierr, F.code, std::make_index_sequence<sizeof...(A)>{}, v...);
    }

private:
    template <class FT, std::size_t... I, class... A>
    void write_values(int ierr, int code, std::index_sequence<I...>, const A&... v);
};

namespace failure_detail {
template <class F, std::size_t I>
struct ValueKind;
template <class... V, std::size_t I>
struct ValueKind<Failure<V...>, I> {
    using type = std::tuple_element_t<I, std::tuple<V...>>;
};
}  // namespace failure_detail

template <class Set>
template <class FT, std::size_t... I, class... A>
void Record<Set>::write_values(int ierr, int code, std::index_sequence<I...>, const A&... v) {
    write(ierr, code, {failure_detail::to_rec<typename failure_detail::ValueKind<FT, I>::type>(v)...});
}

}  // namespace qv
