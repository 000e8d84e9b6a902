// The layout shared by every matrix printer: record length and indentation,
// the MATLAB form, the element format and its measured width, row and column
// labels, blocks of columns, title lines and element lines. A printer supplies
// a storage source (which positions it prints and their values) and the error
// numbers of its three layout failures; everything else is here, once.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "print_format.hpp"
#include "qorvex/types.h"
#include "qv/fmt.hpp"
#include "qv/selector.hpp"
#include "qv/fortran_io.hpp"
#include "qv/record.hpp"
#include "x/print_failures.hpp"

namespace qv::print {

using cplx = std::complex<double>;

using qv::sel::upper;
inline char letter(const char* s, int len) { return len > 0 ? upper(s[0]) : ' '; }
inline bool is_label_kind(char c) { return c == 'N' || c == 'I' || c == 'C'; }
inline bool is_shape(char c) { return c == 'G' || c == 'U' || c == 'L'; }
inline bool is_triangle(char c) { return c == 'U' || c == 'L'; }
inline bool is_diag(char c) { return c == 'N' || c == 'U' || c == 'B'; }

// How one element is laid out: a real or an integer field, or one of the
// complex forms (real parts above imaginary parts, bracketed pair, the two
// parts side by side, MATLAB's complex text).
enum class Elem { Real, Integer, Above, Bracketed, Direct, Matlab };

// The element form that USEFRM selects; Elem::Real when it selects none.
inline Elem complex_form(const char* usefrm, int len) {
    switch (letter(usefrm, len)) {
    case 'A': return Elem::Above;
    case 'B': return Elem::Bracketed;
    case 'D': return Elem::Direct;
    default: return Elem::Real;
    }
}

// The caller's layout arguments with their lengths.
struct LayoutArgs {
    const char* form; int form_len;
    const char* title; int title_len;
    const char* labrow; int labrow_len;
    const char* rlabs; int rlabs_len;
    const char* labcol; int labcol_len;
    const char* clabs; int clabs_len;
    int ncols, indent;
};

// The line writer pair and the unit every line goes to.
struct Output {
    qv_line_writer writer;
    qv_line_writer_hook hook;
    int nout;
    void line(const char* text, int len, int declared) const {
        hook(writer, &nout, text, &len, declared);
    }
};

// What a position of the printed layout holds.
enum class Pos { Blank, Stored, One };

template <class T> inline T zero() { return T(0); }
template <class T> inline T one() { return T(1); }

inline double magnitude(double v) { return std::fabs(v); }
// The larger part, not the modulus; a NaN part yields to the other one.
inline double magnitude(const cplx& v) { return std::fmax(std::fabs(v.real()), std::fabs(v.imag())); }

// Storage sources. Each gives the position kinds of row i, column j (from 1)
// of the M by N layout, the stored value there, and visits the elements that
// the data default format measures. `runs` says whether a run of adjacent
// printed positions is formatted with one application of the print format
// (full storage) or each element by itself (packed and band storage);
// `diag_apart` whether a lower triangle's diagonal is an application of its
// own after the run to its left.
template <class T>
struct FullSource {
    const T* a; long long lda; int m, n; char shape, diag;
    static constexpr bool runs = true;
    bool diag_apart() const { return shape == 'L'; }
    Pos at(int i, int j) const {
        if (shape == 'G' || (shape == 'U' && j > i) || (shape == 'L' && j < i)) return Pos::Stored;
        if (i != j) return Pos::Blank;
        return diag == 'N' ? Pos::Stored : diag == 'U' ? Pos::One : Pos::Blank;
    }
    T get(int i, int j) const { return a[(i - 1) + (j - 1) * lda]; }
    template <class F> void for_each_stored(F f) const {
        if (m < 1) return;  // an empty matrix costs nothing, however many columns
        for (long long jj = 1; jj <= n; ++jj) {
            const int j = static_cast<int>(jj);
            long long lo = 1, hi = m;
            if (shape == 'U') hi = std::min(hi, diag == 'N' ? jj : jj - 1);
            if (shape == 'L') lo = diag == 'N' ? jj : jj + 1;
            if (lo > m) break;  // the columns to the right hold nothing
            for (long long i = lo; i <= hi; ++i) f(get(static_cast<int>(i), j));
        }
    }
};

template <class T>
struct PackedSource {
    const T* a; int n; char uplo, diag;
    static constexpr bool runs = false;
    bool diag_apart() const { return false; }
    Pos at(int i, int j) const {
        if ((uplo == 'U' && j > i) || (uplo == 'L' && j < i)) return Pos::Stored;
        if (i != j) return Pos::Blank;
        return diag == 'N' ? Pos::Stored : diag == 'U' ? Pos::One : Pos::Blank;
    }
    T get(int i, int j) const {
        const long long ii = i, jj = j, nn = n;
        return uplo == 'U' ? a[ii + jj * (jj - 1) / 2 - 1] : a[ii + (jj - 1) * (2 * nn - jj) / 2 - 1];
    }
    template <class F> void for_each_stored(F f) const {
        for (long long jj = 1; jj <= n; ++jj) {
            const int j = static_cast<int>(jj);
            const long long lo = uplo == 'U' ? 1 : (diag == 'N' ? j : j + 1LL);
            const long long hi = uplo == 'U' ? (diag == 'N' ? j : j - 1) : n;
            for (long long i = lo; i <= hi; ++i) f(get(static_cast<int>(i), j));
        }
    }
};

template <class T>
struct BandSource {
    const T* a; long long lda; int m, n, kl, ku;
    static constexpr bool runs = false;
    bool diag_apart() const { return false; }
    Pos at(int i, int j) const {
        return (static_cast<long long>(j) >= static_cast<long long>(i) - kl &&
                static_cast<long long>(j) <= static_cast<long long>(i) + ku) ? Pos::Stored : Pos::Blank;
    }
    T get(int i, int j) const { return a[(static_cast<long long>(ku) + i - j) + (j - 1) * lda]; }
    template <class F> void for_each_stored(F f) const {
        if (m < 1) return;  // an empty matrix costs nothing, however many columns
        for (long long jj = 1; jj <= n; ++jj) {
            const int j = static_cast<int>(jj);
            const long long lo = std::max(1LL, static_cast<long long>(j) - ku);
            const long long hi = std::min(static_cast<long long>(m), static_cast<long long>(j) + kl);
            if (lo > m) break;  // the columns to the right hold nothing
            for (long long i = lo; i <= hi; ++i) f(get(static_cast<int>(i), j));
        }
    }
};

// One call's print settings, derived from the layout arguments.
class Layout {
public:
    static constexpr int kForm = 87;   // working FORM and title
    static constexpr int kLine = 133;  // element and column-label lines
    static constexpr int kTitle = 132; // title and closing lines
    static constexpr int kStore = 140; // room for a MATLAB mark after a full line

    explicit Layout(const LayoutArgs& a);

    bool matlab() const { return matlab_; }
    // Label kinds are checked in the normal form only.
    bool labels_ok() const { return matlab_ || (is_label_kind(labrow_) && is_label_kind(labcol_)); }
    int ncols() const { return ncols_; }
    int indent() const { return indent_; }

    // Element format, check and width, row-label width and blocks (in that
    // order). On failure writes the record (one of L's: the element format is
    // longer than 80 characters, the run time refuses it or it has no
    // positive width, not one column fits) and returns false.
    template <class L, class Src>
    bool prepare(const Src& src, int rows, int cols, Elem kind, Record<typename L::Set>& rec);

    // Prints title lines and the matrix.
    template <class Src>
    void print(const Src& src, const Output& out) const;

private:
    template <class Src> std::string data_default(const Src& src) const;
    void title_lines(const Output& out, int* last_col) const;
    void column_labels(const Output& out, int c1, int c2) const;
    void row_label(char* line, int i) const;
    template <class T> int put(char* line, char* imag, int col, const T* v, int k) const;
    template <class T> void put_field(char* line, char* imag, int col, const T& v) const;
    template <class Src> void normal_row(const Src& src, int i, int c1, int c2, char* re, char* im) const;
    template <class Src> void matlab_row(const Src& src, int i, int c1, int c2, char* re) const;
    // The last column of the block that starts at column c1.
    int last_column(int c1) const {
        return static_cast<int>(std::min<long long>(cols_, static_cast<long long>(c1) + per_block_ - 1));
    }

    const LayoutArgs args_;
    int ncols_ = 80, indent_ = 0;
    bool matlab_ = false;
    char labrow_ = 'N', labcol_ = 'N';
    char form_[kForm];
    char title_[kForm];
    Elem kind_ = Elem::Real;
    std::string print_;  // the print format
    int width_ = 0, rlw_ = 1, per_block_ = 1, rows_ = 0, cols_ = 0;
};

inline Layout::Layout(const LayoutArgs& a) : args_(a) {
    ncols_ = (a.ncols >= 1 && a.ncols <= 132) ? a.ncols : 80;
    indent_ = (a.indent >= 0 && a.indent < ncols_) ? a.indent : 0;
    std::memset(form_, ' ', kForm);
    std::memcpy(form_, a.form, static_cast<std::size_t>(std::clamp(a.form_len, 0, kForm)));
    std::memset(title_, ' ', kForm);
    matlab_ = std::memcmp(form_, "MATLAB", 6) == 0;
    if (matlab_) {
        std::memmove(form_, form_ + 6, kForm - 6);
        std::memset(form_ + kForm - 6, ' ', 6);
        // Only the first 87 characters of TITLE can reach the working title.
        const int seen = std::clamp(a.title_len, 0, kForm);
        if (extent(a.title, seen).last == 0) {
            title_[0] = '[';
        } else {
            std::string t(a.title, static_cast<std::size_t>(seen));
            t += " = [";
            std::memcpy(title_, t.data(), std::min(t.size(), static_cast<std::size_t>(kForm)));
        }
        labrow_ = labcol_ = 'N';
    } else {
        std::memcpy(title_, a.title, static_cast<std::size_t>(std::clamp(a.title_len, 0, kForm)));
        labrow_ = letter(a.labrow, a.labrow_len);
        labcol_ = letter(a.labcol, a.labcol_len);
    }
}

template <class Src>
std::string Layout::data_default(const Src& src) const {
    using T = std::remove_cv_t<std::remove_reference_t<decltype(src.get(1, 1))>>;
    if constexpr (std::is_same_v<T, int>) {
        long long hi = 0, lo = 0;
        src.for_each_stored([&](int v) { hi = std::max<long long>(hi, v); lo = std::min<long long>(lo, v); });
        return integer_default(hi, lo);
    } else {
        Magnitudes mags;
        src.for_each_stored([&](const T& v) { mags.add(magnitude(v)); });
        return mags.format();
    }
}

template <class L, class Src>
bool Layout::prepare(const Src& src, int rows, int cols, Elem kind, Record<typename L::Set>& rec) {
    kind_ = kind;
    rows_ = rows;
    cols_ = cols;
    // The element format: left-adjusted working FORM, or a default.
    const Extent fe = extent(form_, kForm);
    if (fe.first > 1) {
        std::memmove(form_, form_ + fe.first - 1, static_cast<std::size_t>(kForm - fe.first + 1));
        std::memset(form_ + kForm - fe.first + 1, ' ', static_cast<std::size_t>(fe.first - 1));
    }
    const Extent le = extent(form_, kForm);
    std::string elem;
    if (le.last == 0) elem = data_default(src);
    else if (kind != Elem::Integer && le.last == 1 && form_[0] == '*') elem = machine_default();
    else elem.assign(form_, static_cast<std::size_t>(le.last));
    const Token token{form_, kForm};
    if (extent(elem).size() > 80) {
        rec.template fail<L::long_form>(token);
        return false;
    }
    if (!io::format_is_safe("(" + elem + ")")) {
        rec.template fail<L::bad_form>(token);
        return false;
    }
    switch (kind) {
    case Elem::Integer: print_ = "(999(" + elem + "))"; break;
    case Elem::Bracketed: print_ = "(999(:,' ('," + elem + ",','," + elem + ",')'))"; break;
    case Elem::Matlab: print_ = "(999(:,' (',SS," + elem + ",SP," + elem + ",'i)'))"; break;
    default: print_ = "(999(:," + elem + "))"; break;
    }
    // Width of one element: what a second value adds to the text of one.
    char one[kLine], two[2 * kLine];
    int ios1 = 0, ios2 = 0;
    if (kind == Elem::Integer) {
        const int z[2] = {0, 0};
        ios1 = io::format(print_, z, 1, one, kLine);
        ios2 = io::format(print_, z, 2, two, 2 * kLine);
    } else if (kind == Elem::Real || kind == Elem::Above) {
        const double z[2] = {0, 0};
        ios1 = io::format(print_, z, 1, one, kLine);
        ios2 = io::format(print_, z, 2, two, 2 * kLine);
    } else {
        const cplx z[2] = {0, 0};
        ios1 = io::format(print_, z, 1, one, kLine);
        ios2 = io::format(print_, z, 2, two, 2 * kLine);
    }
    width_ = extent(two, 2 * kLine).last - extent(one, kLine).last;
    // A format that tabs back over its own text has no width to lay out.
    if (ios1 != 0 || ios2 != 0 || width_ <= 0) {
        rec.template fail<L::bad_form>(token);
        return false;
    }
    // Row labels.
    if (labrow_ == 'I') {
        rlw_ = extent(fmt::int_str(rows, 16)).size() + 1;
    } else if (labrow_ == 'C') {
        int longest = 0;
        for (int i = 0; i < rows; ++i)
            longest = std::max(longest,
                               std::max(1, extent(args_.rlabs + static_cast<long long>(i) * args_.rlabs_len,
                                                  args_.rlabs_len).size()));
        rlw_ = 1 + longest;
    } else {
        rlw_ = 1;
    }
    const int f = ncols_ - indent_;
    per_block_ = (f - (matlab_ ? 4 : 1) - rlw_) / width_;
    if (per_block_ < 1) {
        rec.template fail<L::narrow>(ncols_, indent_);
        return false;
    }
    return true;
}

inline void Layout::title_lines(const Output& out, int* last_col) const {
    const int p = extent(title_, kForm).last;
    *last_col = 0;
    if (p == 0) return;
    const int chunk = ncols_ - indent_ - 1;
    for (int start = 0; start < p; start += chunk) {
        char line[kStore];
        std::memset(line, ' ', sizeof line);
        const int k = std::min(chunk, p - start);
        std::memcpy(line + indent_ + 1, title_ + start, static_cast<std::size_t>(k));
        *last_col = indent_ + 1 + k;
        out.line(line, kTitle, kTitle);
    }
}

inline void Layout::column_labels(const Output& out, int c1, int c2) const {
    if (labcol_ != 'I' && labcol_ != 'C') return;
    char line[kStore];
    std::memset(line, ' ', sizeof line);
    for (int k = 0; k <= c2 - c1; ++k) {
        const int j = c1 + k;
        char* field = line + indent_ + rlw_ + 1 + k * width_;
        if (labcol_ == 'I') {
            fmt::int_field(field, width_, j);
        } else {
            const char* lab = args_.clabs + static_cast<long long>(j - 1) * args_.clabs_len;
            const Extent e = extent(lab, std::min(width_, args_.clabs_len));
            if (e.last > 0)
                std::memcpy(field + width_ - e.size(), lab + e.first - 1, static_cast<std::size_t>(e.size()));
        }
    }
    out.line(line, ncols_, kLine);
}

inline void Layout::row_label(char* line, int i) const {
    char* field = line + indent_;
    if (labrow_ == 'I') {
        fmt::int_field(field, rlw_, i);
    } else if (labrow_ == 'C') {
        const char* lab = args_.rlabs + static_cast<long long>(i - 1) * args_.rlabs_len;
        const Extent e = extent(lab, args_.rlabs_len);
        if (e.last > 0) std::memcpy(field + rlw_ - e.size(), lab + e.first - 1, static_cast<std::size_t>(e.size()));
    }
}

// Formats k values with one application of the print format into the line
// from column col (from 1) to the end of the 133-character line; in the above
// form the imaginary parts go to the same columns of the second line.
template <class T>
int Layout::put(char* line, char* imag, int col, const T* v, int k) const {
    const int room = kLine - col + 1;
    if (room <= 0 || k <= 0) return 0;
    if constexpr (std::is_same_v<T, cplx>) {
        if (kind_ == Elem::Above) {
            double re[kLine], im[kLine];
            for (int t = 0; t < k; ++t) { re[t] = v[t].real(); im[t] = v[t].imag(); }
            io::format(print_, re, k, line + col - 1, room);
            io::format(print_, im, k, imag + col - 1, room);
            return 0;
        }
    }
    // A failure here can only come from a format that moves the position;
    // the line then holds whatever the run time wrote.
    return io::format(print_, v, k, line + col - 1, room);
}

// Formats one value by itself and keeps the first element-width characters
// of its text in its own field, so no field spills into its neighbour.
template <class T>
void Layout::put_field(char* line, char* imag, int col, const T& v) const {
    const int room = kLine - col + 1;
    if (room <= 0) return;
    const int keep = std::min(width_, room);
    char text[kLine], text_im[kLine];
    if constexpr (std::is_same_v<T, cplx>) {
        if (kind_ == Elem::Above) {
            const double re = v.real(), im = v.imag();
            io::format(print_, &re, 1, text, room);
            io::format(print_, &im, 1, text_im, room);
            std::memcpy(line + col - 1, text, static_cast<std::size_t>(keep));
            std::memcpy(imag + col - 1, text_im, static_cast<std::size_t>(keep));
            return;
        }
    }
    io::format(print_, &v, 1, text, room);
    std::memcpy(line + col - 1, text, static_cast<std::size_t>(keep));
}

template <class Src>
void Layout::normal_row(const Src& src, int i, int c1, int c2, char* re, char* im) const {
    using T = std::remove_cv_t<std::remove_reference_t<decltype(src.get(1, 1))>>;
    const int first_col = indent_ + rlw_ + 2;
    T run[kLine];
    // j runs to c2 + 1, which may lie past the largest int.
    long long j = c1;
    while (j <= c2) {
        const Pos p = src.at(i, static_cast<int>(j));
        if (p == Pos::Blank) { ++j; continue; }
        const int col = first_col + static_cast<int>(j - c1) * width_;
        if (!Src::runs) {
            put_field(re, im, col, p == Pos::One ? one<T>() : src.get(i, static_cast<int>(j)));
            ++j;
            continue;
        }
        // A run of adjacent printed positions; a lower triangle's diagonal
        // starts an application of its own.
        int k = 0;
        do {
            const Pos q = src.at(i, static_cast<int>(j));
            run[k++] = q == Pos::One ? one<T>() : src.get(i, static_cast<int>(j));
            ++j;
        } while (j <= c2 && src.at(i, static_cast<int>(j)) != Pos::Blank && !(src.diag_apart() && j == i));
        put(re, im, col, run, k);
    }
}

template <class Src>
void Layout::matlab_row(const Src& src, int i, int c1, int c2, char* re) const {
    using T = std::remove_cv_t<std::remove_reference_t<decltype(src.get(1, 1))>>;
    const int first_col = indent_ + 3;
    T run[kLine];
    int k = 0;
    for (int t = 0; t <= c2 - c1; ++t) {
        const int j = c1 + t;
        const Pos p = src.at(i, j);
        const T v = p == Pos::Stored ? src.get(i, j) : p == Pos::One ? one<T>() : zero<T>();
        if (Src::runs) run[k++] = v;
        else put_field(re, nullptr, first_col + t * width_, v);
    }
    if (Src::runs) put(re, nullptr, first_col, run, k);
}

template <class Src>
void Layout::print(const Src& src, const Output& out) const {
    int title_end = 0;
    title_lines(out, &title_end);
    const int m = rows_, n = cols_;
    const bool have = m >= 1 && n >= 1;
    const int blocks = have ? (n - 1) / per_block_ + 1 : 0;
    char re[kStore], im[kStore];
    if (matlab_) {
        for (long long ii = 1; have && ii <= m; ++ii) {
            const int i = static_cast<int>(ii);
            for (int b = 0; b < blocks; ++b) {
                const int c1 = b * per_block_ + 1, c2 = last_column(c1);
                std::memset(re, ' ', sizeof re);
                matlab_row(src, i, c1, c2, re);
                const int l = extent(re, kLine).last;
                int end;
                if (b + 1 < blocks) {
                    std::memcpy(re + l, " ...", 4);
                    end = l + 4;
                } else {
                    re[l] = ';';
                    end = l + 1;
                }
                // A mark that runs past NCOLS lengthens the line rather than
                // losing its last full stop.
                out.line(re, std::max(ncols_, end), kStore);
            }
        }
        char line[kStore];
        std::memset(line, ' ', sizeof line);
        const int p = std::max(title_end, 1);
        line[p - 1] = ']';
        line[p] = ';';
        out.line(line, p + 1, kStore);
        return;
    }
    for (int b = 0; b < blocks; ++b) {
        const int c1 = b * per_block_ + 1, c2 = last_column(c1);
        column_labels(out, c1, c2);
        for (long long ii = 1; ii <= m; ++ii) {
            const int i = static_cast<int>(ii);
            std::memset(re, ' ', sizeof re);
            std::memset(im, ' ', sizeof im);
            row_label(re, i);
            normal_row(src, i, c1, c2, re, im);
            out.line(re, ncols_, kLine);
            if (kind_ == Elem::Above) {
                out.line(im, ncols_, kLine);
                if (i < m) out.line(" ", 1, 1);
            }
        }
        if (b + 1 < blocks) out.line(" ", 1, 1);
    }
}

}  // namespace qv::print
