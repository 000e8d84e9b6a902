// Entries and trace layers, generated from one description per routine.
//
// A routine describes its trace layer's arguments (kinds, directions, the
// extents its trace shows) and its messages; two one-line shims then make the
// trace layer and the entry:
//
//   constexpr qv::Routine kX04bbf{
//       .name = "X04BBF",
//       .args = args(in<int>("NIN"), out<char>("RECIN"), errbuf(), ifail()),
//       .messages = X04bbfFailures::messages,      // declared in x/x04_failures.hpp
//   };
//   extern "C" void x04bbft_(const int* nin, char* recin, char* eb, int* ie, int recin_len, int eb_len) {
//       qv::trace<kX04bbf>(x04bbfn_, nin, recin, eb, ie, recin_len, eb_len);
//   }
//   extern "C" void x04bbf_(const int* nin, char* recin, int* ifail, int recin_len) {
//       qv::entry<kX04bbf>(x04bbft_, ifail, nin, recin, recin_len);
//   }
//
// A description's messages come only from a failure set (qv/failure.hpp).
// Message texts hold their lines separated by '\n' (each line is written
// after one blank) and fields that take the parsed record's values in order,
// numbers from the reals and texts from the texts:
//   {I16}  integer (truncated) right-justified in 16 columns (any width)
//   {E13.5} {1PE13.5} {F10.4}   reals in those edit descriptors
//   {D8.1} a real in Dw.d (Ew.d with the exponent letter D)
//   {A}    the whole text value (16 characters), {A16} the same cut or
//          padded to that width, {A1} its first character.
#pragma once
#include <algorithm>
#include <array>
#include <complex>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "qv/failure.hpp"
#include "qv/record.hpp"
#include "qv/trace.hpp"

namespace qv {

// ------------------------------------------------------------ descriptions

enum class Kind : unsigned char { None, Int, Logical, Real, Real32, Complex, Complex32, Char };

// What an argument is to the protocol. Values are the routine's own; the
// others are the protocol's: CALL_VENDOR and SORDER lead the trace layer's
// list, ERRBUF and the error number (IFAIL) end it; procedures and their hooks
// are passed along and never logged; a ROUTINE_NAME goes to the engine only.
enum class Role : unsigned char { Value, CallVendor, Sorder, Errbuf, Ifail, Proc, Hook, RoutineName };

enum class Dir : unsigned char { In, Out, InOut };

// Tag type for logical (32-bit integer) arguments in descriptions.
struct logical {};

class ArgView;

// An extent of a traced array: an expression over the integer arguments.
struct Extent {
    enum class Op : unsigned char { Const, Arg, VecLen, VecLenPos, Max0, Max1, Elem, Fn };
    Op op = Op::Const;
    const char* a = nullptr;
    const char* b = nullptr;
    int value = 1;
    int (*fn)(const ArgView&) = nullptr;
    int status = 0;      // the trace note of this dimension

    constexpr Extent note(int s) const {
        Extent e = *this;
        e.status = s;
        return e;
    }
};

namespace ext {
constexpr Extent val(int v) { return {Extent::Op::Const, nullptr, nullptr, v}; }
constexpr Extent arg(const char* n) { return {Extent::Op::Arg, n}; }
// Elements a vector of length N with increment INC spans: (N-1)|INC|+1, 1 for N <= 0.
constexpr Extent veclen(const char* n, const char* inc) { return {Extent::Op::VecLen, n, inc}; }
// (N-1)INC+1 when positive, else 1 (the positive-increment rule).
constexpr Extent veclen_pos(const char* n, const char* inc) { return {Extent::Op::VecLenPos, n, inc}; }
constexpr Extent max0(const char* n) { return {Extent::Op::Max0, n}; }
// max(1, N): an array declared with at least one element.
constexpr Extent max1(const char* n) { return {Extent::Op::Max1, n}; }
// Element k (from 1) of an integer array argument, 0 when negative (a
// dimension kept in a communication array).
constexpr Extent elem(const char* n, int k) { return {Extent::Op::Elem, n, nullptr, k}; }
constexpr Extent fn(int (*f)(const ArgView&)) { return {Extent::Op::Fn, nullptr, nullptr, 0, f}; }
}  // namespace ext

struct Arg {
    const char* name = nullptr;
    Kind kind = Kind::None;
    Role role = Role::Value;
    Dir dir = Dir::In;
    int rank = 0;
    Extent ext[3];
    bool letter = false;    // a one-letter selector: its hidden length is 1 from here on
};

template <std::size_t NA, std::size_t NM = 0>
struct Routine {
    const char* name;                   // upper case, as the error exit prints it
    std::array<Arg, NA> args;           // the trace layer's arguments, in order
    MessageTable<NM> messages{};        // a failure set's table
    Kind value = Kind::None;            // the kind of a function's result
    const char* tag = nullptr;          // trace tag; name + "T" when null
    int text_len = 16;                  // element length of the parsed texts
    int quiet = 0;                      // an error number that becomes IFAIL silently, without the error exit
};

namespace desc {

template <class T>
constexpr Kind kind_of() {
    if constexpr (std::is_same_v<T, int>) return Kind::Int;
    else if constexpr (std::is_same_v<T, logical>) return Kind::Logical;
    else if constexpr (std::is_same_v<T, double>) return Kind::Real;
    else if constexpr (std::is_same_v<T, float>) return Kind::Real32;
    else if constexpr (std::is_same_v<T, std::complex<double>>) return Kind::Complex;
    else if constexpr (std::is_same_v<T, std::complex<float>>) return Kind::Complex32;
    else if constexpr (std::is_same_v<T, char>) return Kind::Char;
    else static_assert(sizeof(T) == 0, "no trace kind for this type");
}

template <class T, class... E>
constexpr Arg make(const char* name, Dir dir, E... e) {
    Arg a{name, kind_of<T>(), Role::Value, dir, static_cast<int>(sizeof...(E))};
    int k = 0;
    ((a.ext[k++] = e), ...);
    return a;
}

// Scalars (no extent) and arrays (one extent per dimension).
template <class T, class... E>
constexpr Arg in(const char* name, E... e) { return make<T>(name, Dir::In, e...); }
template <class T, class... E>
constexpr Arg out(const char* name, E... e) { return make<T>(name, Dir::Out, e...); }
template <class T, class... E>
constexpr Arg inout(const char* name, E... e) { return make<T>(name, Dir::InOut, e...); }

// A one-letter selector (UPLO, TRANS, SIDE, ...): logged as one character and
// passed on with hidden length 1, whatever length the caller gave. A letter
// the routine also returns (EQUED) is InOut or Out.
constexpr Arg letter(const char* name, Dir dir = Dir::In) {
    Arg a{name, Kind::Char, Role::Value, dir};
    a.letter = true;
    return a;
}

constexpr Arg call_vendor() { return {"CALL_VENDOR", Kind::Logical, Role::CallVendor, Dir::In}; }
constexpr Arg sorder() { return {"SORDER", Kind::Int, Role::Sorder, Dir::In}; }
constexpr Arg routine_name() { return {"ROUTINE_NAME", Kind::Char, Role::RoutineName, Dir::In}; }
constexpr Arg proc(const char* name) { return {name, Kind::None, Role::Proc, Dir::In}; }
constexpr Arg hook(const char* name) { return {name, Kind::None, Role::Hook, Dir::In}; }
constexpr Arg errbuf() { return {"ERRBUF", Kind::Char, Role::Errbuf, Dir::Out}; }
constexpr Arg ifail() { return {"IFAIL", Kind::Int, Role::Ifail, Dir::Out}; }

template <class... A>
constexpr auto args(A... a) { return std::array<Arg, sizeof...(A)>{a...}; }
constexpr auto args() { return std::array<Arg, 0>{}; }

// A procedure and its hook, in this order (see qv::hooks below).
constexpr auto procedure(const char* name) { return args(proc(name), hook(name)); }
// IUSER and RUSER of an entry of the plain (f) form: its own small arrays,
// listed by name without elements, with the user-workspace note.
constexpr auto unused_user() {
    return args(inout<int>("IUSER", ext::val(0).note(-5)), inout<double>("RUSER", ext::val(0).note(-5)));
}
// IUSER and RUSER of an entry of the a form: the caller's arrays.
constexpr auto user(Extent iuser, Extent ruser) {
    return args(inout<int>("IUSER", iuser.note(-5)), inout<double>("RUSER", ruser.note(-5)));
}

// Pieces for building descriptions of routines that share a shape: argument
// lists joined in order, and parts only some routines take.
template <class E, std::size_t... N>
constexpr auto cat(const std::array<E, N>&... parts) {
    std::array<E, (N + ... + 0)> all{};
    std::size_t k = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + k), k += N), ...);
    return all;
}
template <bool Takes, std::size_t N>
constexpr auto when(const std::array<Arg, N>& part) {
    if constexpr (Takes) return part;
    else return std::array<Arg, 0>{};
}
template <bool Takes>
constexpr auto opt(const Arg& a) { return when<Takes>(args(a)); }
// CALL_VENDOR first for the routines that have it.
template <bool CallVendor, std::size_t N>
constexpr auto vendor_first(const std::array<Arg, N>& a) { return cat(opt<CallVendor>(call_vendor()), a); }

}  // namespace desc

// ------------------------------------------------------------ run time side

// The trace layer's arguments, seen by name (for extents).
class ArgView {
public:
    ArgView(const Arg* args, int n, const void* const* ptr, const int* lens)
        : args_(args), n_(n), ptr_(ptr), lens_(lens) {}
    int i(const char* name) const;        // an integer argument
    int elem(const char* name, int k) const;  // element k (from 1) of an integer array argument
    char c(const char* name) const;       // first character of a character argument
    const void* ptr(int k) const { return ptr_[k]; }
    int len_of(int k) const;              // hidden length of character argument k

private:
    int index(const char* name) const;
    const Arg* args_;
    int n_;
    const void* const* ptr_;
    const int* lens_;
};

struct RoutineInfo {
    const char* name;
    const char* tag;
    const Arg* args;
    int nargs;
    const Message* messages;
    int nmessages;
    int text_len;
    int quiet;
};

namespace detail {

// Writes the entry or exit block of a call (`value` is the function result
// for the exit block of a function, else null; a std::string_view for a
// character result).
void trace_block(const RoutineInfo& r, const void* const* ptr, const int* lens, int level, bool on_entry,
                 Kind value_kind, const void* value);

// Turns the engine's error number and record into message records and calls
// the error exit; returns the new IFAIL.
int finish(const RoutineInfo& r, int ifail, int ierr, const char* errbuf);

template <const auto& R>
constexpr RoutineInfo info() {
    return {R.name, R.tag, R.args.data(), static_cast<int>(R.args.size()),
            R.messages.data(), static_cast<int>(R.messages.size()), R.text_len, R.quiet};
}

// Every routine with IFAIL enters its description in one table when the
// library is loaded, so a test can walk all their messages (qv/messages.hpp).
bool enrol(const RoutineInfo& r);
template <const auto& R>
inline const bool kEnrolled = enrol(info<R>());

template <const auto& R>
constexpr int count_chars() {
    int n = 0;
    for (const Arg& a : R.args) n += a.kind == Kind::Char;
    return n;
}

template <const auto& R>
constexpr int count_role(Role role) {
    int n = 0;
    for (const Arg& a : R.args) n += a.role == role;
    return n;
}

// Positions in the trace layer's pack (arguments, then hidden lengths) that
// go on to the engine: all but CALL_VENDOR and SORDER.
template <const auto& R>
constexpr auto engine_positions() {
    constexpr int na = static_cast<int>(R.args.size());
    constexpr int nc = count_chars<R>();
    constexpr int n = na - count_role<R>(Role::CallVendor) - count_role<R>(Role::Sorder) + nc;
    std::array<int, n> pos{};
    int k = 0;
    for (int i = 0; i < na; ++i)
        if (R.args[i].role != Role::CallVendor && R.args[i].role != Role::Sorder) pos[k++] = i;
    for (int i = 0; i < nc; ++i) pos[k++] = na + i;
    return pos;
}

// Positions that go to the vendor routine: the routine's own values (no
// ROUTINE_NAME, ERRBUF or error number), then their hidden lengths.
template <const auto& R>
constexpr auto vendor_positions() {
    constexpr int na = static_cast<int>(R.args.size());
    constexpr int n = [] {
        int c = 0, cn = 0;
        for (const Arg& a : R.args) {
            c += a.role == Role::Value;
            cn += a.role == Role::Value && a.kind == Kind::Char;
        }
        return c + cn;
    }();
    std::array<int, n> pos{};
    int k = 0, chr = 0;
    for (int i = 0; i < na; ++i)
        if (R.args[i].role == Role::Value) pos[k++] = i;
    for (int i = 0; i < na; ++i) {
        if (R.args[i].kind != Kind::Char) continue;
        if (R.args[i].role == Role::Value) pos[k++] = na + chr;
        ++chr;
    }
    return pos;
}

template <class T>
const void* as_ptr(T v) {
    if constexpr (std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>)
        return static_cast<const void*>(v);
    else
        return nullptr;
}

template <class T>
int as_len(T v) {
    if constexpr (std::is_integral_v<T>) return static_cast<int>(v);
    else return 0;
}

// Hidden lengths travel as int inside the library and as size_t to the vendor.
template <class T>
auto to_vendor(T v) {
    if constexpr (std::is_integral_v<T>) return static_cast<std::size_t>(v < 0 ? 0 : v);
    else return v;
}

template <const auto& Pos, class F, class Tuple, std::size_t... I>
decltype(auto) call_selected(F&& f, Tuple& t, std::index_sequence<I...>) {
    return f(std::get<Pos[I]>(t)...);
}

template <const auto& Pos, class F, class Tuple, std::size_t... I>
decltype(auto) call_selected_vendor(F&& f, Tuple& t, std::index_sequence<I...>) {
    return f(to_vendor(std::get<Pos[I]>(t))...);
}

template <class R>
constexpr Kind deduced_kind() {
    if constexpr (std::is_same_v<R, double>) return Kind::Real;
    else if constexpr (std::is_same_v<R, float>) return Kind::Real32;
    else if constexpr (std::is_same_v<R, int>) return Kind::Int;
    else if constexpr (std::is_same_v<R, std::complex<double>>) return Kind::Complex;
    else if constexpr (std::is_same_v<R, std::complex<float>>) return Kind::Complex32;
    else return Kind::None;
}

// Positions in the trace layer's pack of the hidden lengths of one-letter
// selectors.
template <const auto& R>
constexpr auto letter_positions() {
    constexpr int na = static_cast<int>(R.args.size());
    constexpr int n = [] {
        int c = 0;
        for (const Arg& a : R.args) c += a.letter;
        return c;
    }();
    std::array<int, n> pos{};
    int k = 0, chr = 0;
    for (int i = 0; i < na; ++i) {
        if (R.args[i].kind != Kind::Char) continue;
        if (R.args[i].letter) pos[k++] = na + chr;
        ++chr;
    }
    return pos;
}

template <const auto& Pos, class Tuple, std::size_t... I>
void set_lengths_to_one(Tuple& t, std::index_sequence<I...>) {
    ((std::get<Pos[I]>(t) = 1), ...);
}

template <const auto& R>
inline constexpr auto kLetterPos = letter_positions<R>();

template <const auto& R>
inline constexpr auto kEnginePos = engine_positions<R>();
template <const auto& R>
inline constexpr auto kVendorPos = vendor_positions<R>();

// The trace layer's pack as a tuple, with the hidden lengths of one-letter
// selectors set to 1.
template <const auto& R, class... A>
auto pack(A... a) {
    static_assert(sizeof...(A) == R.args.size() + count_chars<R>(),
                  "a trace layer takes the described arguments, then one hidden length per character argument");
    auto all = std::make_tuple(a...);
    set_lengths_to_one<kLetterPos<R>>(all, std::make_index_sequence<kLetterPos<R>.size()>{});
    return all;
}

template <const auto& R, class Call, class Tuple>
[[gnu::noinline, gnu::cold]] decltype(auto) traced_on(Call& call, const Tuple& all, int level) {
    constexpr std::size_t na = R.args.size();
    constexpr RoutineInfo ri = info<R>();
    // One slot more than the pack: a routine without character arguments
    // still hands trace_block a valid (zero) length array.
    const void* ptr[std::tuple_size_v<Tuple> + 1] = {};
    int lens_all[std::tuple_size_v<Tuple> + 1] = {};
    std::apply(
        [&](const auto&... a) {
            int k = 0;
            ((ptr[k] = as_ptr(a), lens_all[k] = as_len(a), ++k), ...);
        },
        all);
    const int* lens = lens_all + na;
    trace_block(ri, ptr, lens, level, true, Kind::None, nullptr);
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        trace_block(ri, ptr, lens, level, false, Kind::None, nullptr);
    } else {
        Result value = call();
        constexpr Kind vk = R.value != Kind::None ? R.value : deduced_kind<Result>();
        trace_block(ri, ptr, lens, level, false, vk, &value);
        return value;
    }
}

// The engine call with the trace switch off costs one test; the logging is
// out of line, so the untraced call keeps no frame for it.
template <const auto& R, class Call, class Tuple>
decltype(auto) traced(Call&& call, const Tuple& all) {
    const int level = tracing::level();
    if (level == 0) [[likely]] return call();
    return traced_on<R>(call, all, level);
}

}  // namespace detail

// The trace layer: logs on entry, calls the engine with the arguments it
// takes (all but CALL_VENDOR and SORDER), logs on exit.
template <const auto& R, class Engine, class... A>
decltype(auto) trace(Engine engine, A... a) {
    static_assert(detail::count_role<R>(Role::CallVendor) == 0, "use trace_vendor for CALL_VENDOR routines");
    auto all = detail::pack<R>(a...);
    constexpr auto& pos = detail::kEnginePos<R>;
    return detail::traced<R>(
        [&]() -> decltype(auto) {
            return detail::call_selected<pos>(engine, all, std::make_index_sequence<pos.size()>{});
        },
        all);
}

// The trace layer of a routine with CALL_VENDOR (its first argument): the
// vendor routine when it is true, the engine otherwise.
template <const auto& R, class Engine, class Vendor, class... A>
decltype(auto) trace_vendor(Engine engine, const Vendor& vendor, A... a) {
    static_assert(R.args.size() > 0 && R.args[0].role == Role::CallVendor, "CALL_VENDOR comes first");
    auto all = detail::pack<R>(a...);
    const int* call_vendor = std::get<0>(all);
    constexpr auto& epos = detail::kEnginePos<R>;
    constexpr auto& vpos = detail::kVendorPos<R>;
    return detail::traced<R>(
        [&]() -> decltype(auto) {
            if (*call_vendor != 0)
                return detail::call_selected_vendor<vpos>(vendor, all, std::make_index_sequence<vpos.size()>{});
            return detail::call_selected<epos>(engine, all, std::make_index_sequence<epos.size()>{});
        },
        all);
}

// The trace layer of a character-valued function (result buffer and its
// length first, as a Fortran caller passes them). The result is logged first
// in the exit block, under the tag.
template <const auto& R, class Engine, class... A>
void trace_text(Engine engine, char* result, int result_len, A... a) {
    constexpr std::size_t na = R.args.size();
    static_assert(sizeof...(A) == na + detail::count_chars<R>(),
                  "a trace layer takes the described arguments, then one hidden length per character argument");
    static_assert(detail::kLetterPos<R>.size() == 0, "character functions take no one-letter selectors");
    const int level = tracing::level();
    if (level == 0) return engine(result, result_len, a...);
    constexpr RoutineInfo ri = detail::info<R>();
    const void* ptr[sizeof...(A) + 1] = {detail::as_ptr(a)...};
    const int lens_all[sizeof...(A) + 1] = {detail::as_len(a)...};
    detail::trace_block(ri, ptr, lens_all + na, level, true, Kind::None, nullptr);
    engine(result, result_len, a...);
    const std::string_view value(result, static_cast<std::size_t>(result_len > 0 ? result_len : 0));
    detail::trace_block(ri, ptr, lens_all + na, level, false, Kind::Char, &value);
}

// ------------------------------------------------------------ procedure hooks
//
// Every procedure argument travels with its hook. The entry passes the
// caller's procedure and the hook the entry names; trace layers pass both on
// unchanged (`procedure("F")` in the description: never logged); engines and
// their auxiliaries call only the hook, with the procedure first and always
// the argument list of the a form, which ends with IUSER and RUSER. An engine
// that serves both forms takes the procedure as a plain code address
// (`qv_proc`); the hook gives it back its type. The f form's hook drops IUSER
// and RUSER, the a form's passes them on; an f entry lends its own
// `qv::UnusedUser` arrays. A hook does nothing else.
//
//   extern "C" double d01ajf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
//       return qv::hooks::plain<qv_d01_fun>(f, x, iuser, ruser);      // F(X)
//   }
//   extern "C" double d01aja_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
//       return qv::hooks::pass<qv_d01_fun_a>(f, x, iuser, ruser);     // F(X, IUSER, RUSER)
//   }
namespace hooks {

// The a form: the procedure with every argument, as given.
template <class Fn, class Proc, class... A>
inline decltype(auto) pass(Proc proc, A... a) {
    return reinterpret_cast<Fn>(proc)(a...);
}

// The f form: the procedure with all but the trailing IUSER and RUSER.
template <class Fn, class Proc, class... A>
inline decltype(auto) plain(Proc proc, A... a) {
    static_assert(sizeof...(A) >= 2, "the a-form list ends with IUSER and RUSER");
    const auto all = std::make_tuple(a...);
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
        return reinterpret_cast<Fn>(proc)(std::get<I>(all)...);
    }(std::make_index_sequence<sizeof...(A) - 2>{});
}

}  // namespace hooks

// The IUSER and RUSER an f entry lends its engine: never set, never read.
struct UnusedUser {
    int iuser[1] = {0};
    double ruser[1] = {0.0};
};

inline constexpr int kFalse = 0;
inline constexpr int kSorderColumnMajor = 1;
inline constexpr int kErrbufLen = 200;

namespace detail {

template <const auto& R, class Trace, class Tuple, std::size_t... I, std::size_t... L>
decltype(auto) call_trace(Trace&& trace, Tuple& t, char* eb, int* ie, std::index_sequence<I...>,
                          std::index_sequence<L...>) {
    constexpr std::size_t k = sizeof...(I);
    constexpr bool cv = count_role<R>(Role::CallVendor) > 0;
    constexpr bool so = count_role<R>(Role::Sorder) > 0;
    if constexpr (cv && so)
        return trace(&kFalse, &kSorderColumnMajor, std::get<I>(t)..., eb, ie, std::get<k + L>(t)..., kErrbufLen);
    else if constexpr (cv)
        return trace(&kFalse, std::get<I>(t)..., eb, ie, std::get<k + L>(t)..., kErrbufLen);
    else if constexpr (so)
        return trace(&kSorderColumnMajor, std::get<I>(t)..., eb, ie, std::get<k + L>(t)..., kErrbufLen);
    else
        return trace(std::get<I>(t)..., eb, ie, std::get<k + L>(t)..., kErrbufLen);
}

}  // namespace detail

// The entry of a routine with IFAIL: the caller's arguments (procedures
// followed by the entry's hooks), then the hidden lengths of its character
// arguments. Calls the trace layer with CALL_VENDOR = false and SORDER = 1
// where it takes them, its own ERRBUF and error number; then messages and the
// error exit set IFAIL. Returns what the trace layer returns.
template <const auto& R, class Trace, class... A>
decltype(auto) entry(Trace trace, int* ifail, A... a) {
    static_assert(detail::count_role<R>(Role::Errbuf) == 1 && detail::count_role<R>(Role::Ifail) == 1,
                  "an entry with IFAIL describes ERRBUF and IFAIL");
    constexpr std::size_t own = R.args.size() - detail::count_role<R>(Role::CallVendor) -
                                detail::count_role<R>(Role::Sorder) - 2;
    static_assert(sizeof...(A) == own + detail::count_chars<R>() - 1,
                  "an entry passes its own arguments, then one hidden length per character argument");
    constexpr RoutineInfo ri = detail::info<R>();
    (void)detail::kEnrolled<R>;
    char errbuf[kErrbufLen];
    int ierr = 0;
    auto all = std::make_tuple(a...);
    const int ifail_in = *ifail;
    auto run = [&]() -> decltype(auto) {
        return detail::call_trace<R>(trace, all, errbuf, &ierr, std::make_index_sequence<own>{},
                                     std::make_index_sequence<sizeof...(A) - own>{});
    };
    using Result = decltype(run());
    if constexpr (std::is_void_v<Result>) {
        run();
        *ifail = detail::finish(ri, ifail_in, ierr, errbuf);
    } else {
        Result value = run();
        *ifail = detail::finish(ri, ifail_in, ierr, errbuf);
        return value;
    }
}

// The entry of a reverse-communication routine: a return that asks the
// caller for more (the request code not 0) is not reported, and IFAIL stays
// as the caller set it; only the final return goes through the error exit.
template <const auto& R, class Trace, class... A>
void entry_rc(Trace trace, int* ifail, const int* request, A... a) {
    int result = *ifail;
    entry<R>(trace, &result, a...);
    if (*request == 0) *ifail = result;
}

// A failure an entry finds itself, before its trace layer (an option it
// cannot turn into a code): the message of failure F of the routine's set and
// the error exit, without calling the trace layer or the engine.
template <const auto& R, class Set, const auto& F, class... V>
void entry_failure(int* ifail, const V&... v) {
    constexpr RoutineInfo ri = detail::info<R>();
    (void)detail::kEnrolled<R>;
    char errbuf[kErrbufLen];
    int ierr = 0;
    {
        Record<Set> rec(errbuf, kErrbufLen, &ierr);
        rec.template fail<F>(v...);
    }
    *ifail = detail::finish(ri, *ifail, ierr, errbuf);
}

}  // namespace qv
