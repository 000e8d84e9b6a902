// The run-time half of qv::entry and qv::trace: argument logging from a
// routine's description, and messages from an engine's error record.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/ifail.hpp"
#include "qv/messages.hpp"
#include "qv/routine.hpp"
#include "qv/trace.hpp"

namespace qv {

int ArgView::index(const char* name) const {
    for (int k = 0; k < n_; ++k)
        if (args_[k].name && std::strcmp(args_[k].name, name) == 0) return k;
    std::abort();        // a description names an argument it does not have
}

int ArgView::i(const char* name) const { return *static_cast<const int*>(ptr_[index(name)]); }

int ArgView::elem(const char* name, int k) const { return static_cast<const int*>(ptr_[index(name)])[k - 1]; }

char ArgView::c(const char* name) const {
    const int k = index(name);
    return len_of(k) > 0 ? *static_cast<const char*>(ptr_[k]) : ' ';
}

int ArgView::len_of(int k) const {
    int chr = 0;
    for (int j = 0; j < k; ++j) chr += args_[j].kind == Kind::Char;
    return lens_[chr];
}

namespace detail {
namespace {

int extent(const Extent& e, const ArgView& v) {
    switch (e.op) {
    case Extent::Op::Const: return e.value;
    case Extent::Op::Arg: return v.i(e.a);
    case Extent::Op::VecLen: {
        const long long n = v.i(e.a), inc = std::llabs(v.i(e.b));
        return n <= 0 ? 1 : static_cast<int>(std::min<long long>((n - 1) * inc + 1, 2147483647));
    }
    case Extent::Op::VecLenPos: {
        const long long n = v.i(e.a), inc = v.i(e.b);
        const long long l = (n - 1) * inc + 1;
        return n <= 0 || l <= 0 ? 1 : static_cast<int>(std::min<long long>(l, 2147483647));
    }
    case Extent::Op::Max0: return std::max(v.i(e.a), 0);
    case Extent::Op::Max1: return std::max(v.i(e.a), 1);
    case Extent::Op::Elem: return std::max(v.elem(e.a, e.value), 0);
    case Extent::Op::Fn: return e.fn(v);
    }
    return 0;
}

tracing::Elem elem_of(Kind k) {
    switch (k) {
    case Kind::Char: return tracing::Elem::Char;
    case Kind::Complex32: return tracing::Elem::Complex32;
    case Kind::Complex: return tracing::Elem::Complex;
    case Kind::Logical: return tracing::Elem::Logical;
    case Kind::Real32: return tracing::Elem::Real32;
    case Kind::Real: return tracing::Elem::Real;
    default: return tracing::Elem::Int;
    }
}

void scalar(std::string_view name, Kind kind, const void* p, int len, bool address, bool stop_at_nul) {
    switch (kind) {
    case Kind::Int: return tracing::integer(name, *static_cast<const int*>(p), address);
    case Kind::Logical: return tracing::logical(name, *static_cast<const int*>(p), address);
    case Kind::Real: return tracing::real(name, *static_cast<const double*>(p), address);
    case Kind::Real32: return tracing::real32(name, *static_cast<const float*>(p), address);
    case Kind::Complex: return tracing::complex(name, *static_cast<const std::complex<double>*>(p), address);
    case Kind::Complex32: return tracing::complex32(name, *static_cast<const std::complex<float>*>(p), address);
    case Kind::Char:
        return tracing::chars(name, std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(std::max(len, 0))),
                            address, stop_at_nul);
    case Kind::None: return;
    }
}

std::string tag_of(const RoutineInfo& r) { return r.tag ? std::string(r.tag) : std::string(r.name) + "T"; }

}  // namespace

void trace_block(const RoutineInfo& r, const void* const* ptr, const int* lens, int level, bool on_entry,
                 Kind value_kind, const void* value) {
    const ArgView view(r.args, r.nargs, ptr, lens);
    const std::string tag = tag_of(r);
    tracing::open_block(tag, on_entry);
    if (value_kind == Kind::Char) {
        const auto* text = static_cast<const std::string_view*>(value);
        scalar(tag, Kind::Char, text->data(), static_cast<int>(text->size()), false, false);
    } else if (value_kind != Kind::None) {
        scalar(tag, value_kind, value, 0, false, false);
    }
    int chr = 0;
    for (int k = 0; k < r.nargs; ++k) {
        const Arg& a = r.args[k];
        const int len = a.kind == Kind::Char ? lens[chr++] : 0;
        if (a.role == Role::Proc || a.role == Role::Hook) continue;
        if (on_entry && a.dir == Dir::Out) continue;
        if (a.rank == 0) {
            scalar(a.name, a.kind, ptr[k], len, true, a.role == Role::Errbuf);
            continue;
        }
        int ext[3], status[3];
        for (int d = 0; d < a.rank; ++d) {
            ext[d] = extent(a.ext[d], view);
            status[d] = a.ext[d].status;
        }
        tracing::array(a.name, elem_of(a.kind), ptr[k], a.rank, ext, status, level, len);
    }
    tracing::close_block();
}

namespace {

constexpr int kRecLen = 80;

std::vector<RoutineInfo>& enrolled() {
    static std::vector<RoutineInfo> all;
    return all;
}

// Counts the value fields of a message text.
int fields_in(const char* text) {
    int n = 0;
    for (const char* p = text; *p; ++p) n += *p == '{';
    return n;
}

struct Values {
    const double* reals;
    int nreal;
    const char* texts;
    int ntext;
    int text_len;
    int next_real = 0, next_text = 0;
    int missing = 0;     // fields that found no value

    double real() {
        if (next_real < nreal) return reals[next_real++];
        return ++missing, 0.0;
    }
    std::string_view text() {
        if (next_text >= ntext) return ++missing, std::string_view();
        return {texts + static_cast<std::ptrdiff_t>(next_text++) * text_len, static_cast<std::size_t>(text_len)};
    }
};

long long to_integer(double v) {
    if (!(v == v)) return 0;
    return static_cast<long long>(std::clamp(std::trunc(v), -9.2e18, 9.2e18));
}

// One field {edit} of a message, formatted from the next value.
std::string field(std::string_view edit, Values& v) {
    int w = 0, d = 0;
    auto number = [&](std::string_view s) {
        w = std::atoi(std::string(s).c_str());
        const std::size_t dot = s.find('.');
        d = dot == std::string_view::npos ? 0 : std::atoi(std::string(s.substr(dot + 1)).c_str());
    };
    if (edit.starts_with("1PE")) {
        number(edit.substr(3));
        return fmt::exp_str(v.real(), w, d, 1);
    }
    switch (edit.empty() ? ' ' : edit[0]) {
    case 'I': number(edit.substr(1)); return fmt::int_str(to_integer(v.real()), w);
    case 'E': number(edit.substr(1)); return fmt::exp_str(v.real(), w, d, 0);
    case 'D': {
        // Exponent form with the letter D (0.12345D+01); a three-digit
        // exponent carries no letter, as in E editing.
        number(edit.substr(1));
        std::string s = fmt::exp_str(v.real(), w, d, 0);
        if (const auto at = s.rfind('E'); at != std::string::npos) s[at] = 'D';
        return s;
    }
    case 'F': number(edit.substr(1)); return fmt::fixed_str(v.real(), w, d);
    case 'A': {
        std::string t(v.text());
        if (edit.size() > 1) {
            number(edit.substr(1));
            t.resize(static_cast<std::size_t>(std::max(w, 0)), ' ');
        }
        return t;
    }
    default: return std::string(edit);
    }
}

// The message's lines, each a blank then the text, cut to 80 characters.
void format_message(const char* text, Values& v, std::vector<std::string>& lines) {
    std::string line = " ";
    for (const char* p = text;; ++p) {
        if (*p == '\0' || *p == '\n') {
            lines.push_back(line);
            if (*p == '\0') break;
            line = " ";
        } else if (*p == '{') {
            const char* close = std::strchr(p, '}');
            if (!close) break;
            line += field(std::string_view(p + 1, static_cast<std::size_t>(close - p - 1)), v);
            p = close;
        } else {
            line += *p;
        }
    }
}

}  // namespace

bool enrol(const RoutineInfo& r) {
    enrolled().push_back(r);
    return true;
}

RoutineList routines() {
    const auto& all = enrolled();
    return {all.data(), static_cast<int>(all.size())};
}

std::vector<std::string> message_lines(const RoutineInfo& r, int ierr, const char* errbuf, bool* filled,
                                       int* reported) {
    std::vector<std::string> lines;
    if (filled) *filled = true;
    if (ierr == -999) {
        lines.emplace_back(" ** Internal memory allocation failed.");
        return lines;
    }
    int wanted = 0;
    for (int k = 0; k < r.nmessages; ++k) wanted = std::max(wanted, fields_in(r.messages[k].text));
    std::vector<double> reals(static_cast<std::size_t>(wanted) + 1);
    std::vector<char> texts((static_cast<std::size_t>(wanted) + 1) * static_cast<std::size_t>(r.text_len));
    int parsed = 0, code = 0, ntext = 0, nreal = 0;
    p01abhu_(errbuf, &parsed, &code, &wanted, &ntext, &nreal, texts.data(), reals.data(), 200, r.text_len);
    const Message* m = nullptr;
    for (int k = 0; k < r.nmessages && !m; ++k)
        if (r.messages[k].matches(ierr, code)) m = &r.messages[k];
    if (m) {
        if (reported && m->ifail != 0) *reported = m->ifail;
        Values v{reals.data(), nreal, texts.data(), ntext, r.text_len};
        format_message(m->text, v, lines);
        if (filled) *filled = v.missing == 0;
    } else {
        lines.push_back(" ** Unexpected error (" + fmt::int_str(ierr, 5) + "," + fmt::int_str(code, 5) + ")");
    }
    return lines;
}

int finish(const RoutineInfo& r, int ifail, int ierr, const char* errbuf) {
    const int name_len = static_cast<int>(std::strlen(r.name));
    if (ierr == 0) {
        const int zero = 0;
        return p01abfn_(&ifail, &ierr, r.name, &zero, "", name_len, kRecLen);
    }
    if (r.quiet != 0 && ierr == r.quiet) return ierr;   // e.g. a length query: no message, no exit
    // A silent exit returns the error number: the message need not be made,
    // unless a message names another IFAIL to report.
    if (!error_exit_prints(ifail)) {
        bool renames = false;
        for (int k = 0; k < r.nmessages; ++k) renames = renames || r.messages[k].ifail != 0;
        if (!renames) return ierr;
    }
    int reported = ierr;
    const std::vector<std::string> lines = message_lines(r, ierr, errbuf, nullptr, &reported);
    std::string recs(lines.size() * kRecLen, ' ');
    for (std::size_t k = 0; k < lines.size(); ++k)
        recs.replace(k * kRecLen, std::min<std::size_t>(lines[k].size(), kRecLen), lines[k], 0, kRecLen);
    const int nrec = static_cast<int>(lines.size());
    return p01abfn_(&ifail, &reported, r.name, &nrec, recs.data(), name_len, kRecLen);
}

}  // namespace detail
}  // namespace qv
