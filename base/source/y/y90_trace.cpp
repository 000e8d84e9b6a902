// Trace writers: the block frame, the scalar writers with their address line,
// and the array writers of rank 1 to 3.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "qv/fmt.hpp"
#include "qv/trace.hpp"
#include "qv/units.hpp"

namespace qv::tracing {
namespace {

constexpr int kLine = 100;
constexpr int kValueCol = 54;                  // column 55, zero-based
constexpr std::string_view kAddressNotice = "Argument addresses not available";   // 32 characters
static_assert(kAddressNotice.size() == 32);

struct Line {
    char c[kLine];
    Line() { std::memset(c, ' ', kLine); }
    void put(int at, std::string_view s) {
        const int n = std::min<int>(static_cast<int>(s.size()), kLine - at);
        if (n > 0) std::memcpy(c + at, s.data(), static_cast<std::size_t>(n));
    }
    void write() const { qv::write_record(error_unit(), std::string_view(c, kLine)); }
};

// Name from column 5 (at most 96 characters), ":" in column 50, 51-100 blank.
Line named(std::string_view name) {
    Line l;
    l.put(4, name.substr(0, std::min<std::size_t>(name.size(), 96)));
    std::memset(l.c + 49, ' ', kLine - 49);
    l.c[49] = ':';
    return l;
}

void address_line() {
    Line notice;
    notice.put(0, kAddressNotice);
    chars("   Address", std::string_view(notice.c, kLine), false, false);
}

// The real field: NaN, or 1PE22.15 (1PE13.6 for single precision) at its left.
void real_field(char* out, int len, double v, bool single) {
    std::memset(out, ' ', static_cast<std::size_t>(std::max(len, 0)));
    if (v != v) {
        std::memcpy(out, "NaN", static_cast<std::size_t>(std::min(len, 3)));
        return;
    }
    const int w = single ? 13 : 22;
    char t[32];
    fmt::exp_field(t, w, single ? 6 : 15, v, 1);
    std::memcpy(out, t, static_cast<std::size_t>(std::min(len, w)));
}

void real_line(std::string_view name, double v, bool single, bool address) {
    Line l = named(name);
    real_field(l.c + kValueCol, 45, v, single);
    l.write();
    if (address) address_line();
}

void part_note(const char* note) {
    Line l;
    l.put(59, note);
    l.write();
}

template <class T>
void complex_lines(std::string_view name, T re, T im, bool single, bool address) {
    real_line(name, re, single, address);
    part_note("( = real part)");
    real_line("", im, single, false);
    part_note("( = imag part)");
}

void status_note(int status) {
    switch (status) {
    case 0: return;
    case -1: return text("   (No <paramtext/> child found for arg's parent node)");
    case -2: return text("   (No <dimnote/> child found for arg's sibling <paramtext/> node)");
    case -3: return text("   (<xref type=\"optparam\"/> in <dimnote/>)");
    case -4: return text("   (<text/> in <dimnote/>)");
    case -5: return text("   (<paramhead purpose=\"user-workspace\"/>)");
    case -6: return text("   (<paramhead purpose=\"engine-communication\"/>)");
    case -7: return text("   (<paramhead purpose=\"internal\"/>)");
    case -8: return text("   (<xref type=\"arg\"/> in <dimnote/>, external @docid)");
    case -9: return text("   (Unresolvable <var/> in <dimnote/>)");
    case -10: return text("   (<mi/> in <dimnote/>)");
    case -11: return text("   (<textrequired/> in <dimnote/>)");
    default: return integer("   UNEXPECTED STATUS", status, false);
    }
}

void element(Elem e, std::string_view label, const void* data, long long at, int elem_len, bool address) {
    switch (e) {
    case Elem::Char:
        return chars(label, std::string_view(static_cast<const char*>(data) + at * elem_len,
                                             static_cast<std::size_t>(std::max(elem_len, 0))),
                     address, false);
    case Elem::Complex32: return complex32(label, static_cast<const std::complex<float>*>(data)[at], address);
    case Elem::Complex: return complex(label, static_cast<const std::complex<double>*>(data)[at], address);
    case Elem::Int: return integer(label, static_cast<const int*>(data)[at], address);
    case Elem::Logical: return logical(label, static_cast<const int*>(data)[at], address);
    case Elem::Real32: return real32(label, static_cast<const float*>(data)[at], address);
    case Elem::Real: return real(label, static_cast<const double*>(data)[at], address);
    }
}

}  // namespace

void text(std::string_view s) {
    Line l;
    l.put(4, s.substr(0, std::min<std::size_t>(s.size(), 96)));
    l.write();
}

void dashes() { text(std::string(75, '-')); }

void open_block(std::string_view tag, bool on_entry) {
    text("");
    dashes();
    text(tag);
    text(on_entry ? "Arguments on entry:" : "Arguments on exit:");
    dashes();
}

void close_block() {
    dashes();
    text("");
}

void integer(std::string_view name, int v, bool address) {
    Line l = named(name);
    fmt::int_field(l.c + kValueCol, 20, v);
    l.write();
    if (address) address_line();
}

void logical(std::string_view name, int v, bool address) {
    Line l = named(name);
    l.put(kValueCol, v != 0 ? ".TRUE." : ".FALSE.");
    l.write();
    if (address) address_line();
}

void real(std::string_view name, double v, bool address) { real_line(name, v, false, address); }
void real32(std::string_view name, float v, bool address) { real_line(name, v, true, address); }

void complex(std::string_view name, std::complex<double> v, bool address) {
    complex_lines(name, v.real(), v.imag(), false, address);
}
void complex32(std::string_view name, std::complex<float> v, bool address) {
    complex_lines<double>(name, v.real(), v.imag(), true, address);
}

void chars(std::string_view name, std::string_view v, bool address, bool stop_at_nul) {
    Line l = named(name);
    l.c[kValueCol] = '"';
    int shown;
    bool elided = false;
    if (!stop_at_nul) {
        std::size_t t = v.size();
        while (t > 0 && v[t - 1] == ' ') --t;
        shown = static_cast<int>(t);
        if (shown >= 44) {
            shown = 41;
            elided = true;
        }
    } else {
        const std::size_t lim = std::min<std::size_t>(v.size(), 41);
        const std::size_t nul = v.substr(0, lim).find('\0');
        shown = static_cast<int>(nul == std::string_view::npos ? lim : nul + 1);
        elided = shown == 41;
    }
    for (int k = 0; k < shown; ++k) {
        const unsigned char ch = static_cast<unsigned char>(v[static_cast<std::size_t>(k)]);
        l.c[kValueCol + 1 + k] = (ch < 32 || ch > 127) ? '*' : static_cast<char>(ch);
    }
    if (elided) {
        l.put(96, "...\"");
    } else {
        l.c[kValueCol + 1 + shown] = '"';
    }
    l.write();
    if (address) address_line();
}

void dimension_notes(int dim, int shown, int status) {
    if (shown < 1) integer("   Extent is zero in dimension", dim, false);
    status_note(status);
}

void array(std::string_view name, Elem elem, const void* data, int rank, const int* ext, const int* status,
           int mode, int elem_len) {
    int shown[3] = {1, 1, 1}, extent[3] = {1, 1, 1};
    bool empty = false;
    for (int d = 0; d < rank; ++d) {
        extent[d] = ext[d];
        shown[d] = mode == 2 ? ext[d] : std::min(ext[d], 2);
        empty = empty || ext[d] < 1;
    }
    if (empty) text(name);
    for (int d = 0; d < rank; ++d) dimension_notes(d + 1, shown[d], status[d]);
    // Strides come from the extents; a negative extent counts as 0.
    const long long s1 = std::max(extent[0], 0);
    const long long s2 = s1 * (rank > 1 ? std::max(extent[1], 0) : 0);
    auto index = [&](int d, int k) { return (k == shown[d] && shown[d] < extent[d]) ? extent[d] : k; };
    char label[kLine];
    // An empty array has no elements to show, however large its other extents
    // (the full mode would otherwise step through all of them).
    for (int k3 = 1; !empty && k3 <= (rank > 2 ? shown[2] : 1); ++k3) {
        for (int k2 = 1; k2 <= (rank > 1 ? shown[1] : 1); ++k2) {
            for (int k1 = 1; k1 <= shown[0]; ++k1) {
                const int i = index(0, k1), j = rank > 1 ? index(1, k2) : 1, k = rank > 2 ? index(2, k3) : 1;
                int n;
                const int nm = static_cast<int>(std::min<std::size_t>(name.size(), 80));
                if (rank == 1) n = std::snprintf(label, sizeof label, "%.*s(%d)", nm, name.data(), i);
                else if (rank == 2) n = std::snprintf(label, sizeof label, "%.*s(%d,%d)", nm, name.data(), i, j);
                else n = std::snprintf(label, sizeof label, "%.*s(%d,%d,%d)", nm, name.data(), i, j, k);
                const long long at = (i - 1) + (j - 1) * s1 + (k - 1) * s2;
                element(elem, std::string_view(label, static_cast<std::size_t>(std::min(n, kLine - 1))), data, at,
                        elem_len, i == 1 && j == 1 && k == 1);
            }
        }
    }
    for (int d = 0; d < rank; ++d)
        if (shown[d] < extent[d]) integer("   Elements were elided in dimension", d + 1, false);
}

}  // namespace qv::tracing
