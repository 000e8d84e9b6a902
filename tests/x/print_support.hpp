// Line capture for the matrix printer tests: a line writer pair that keeps
// every line it is given (cut as the record writer cuts it) together with the
// length the printer passed.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/print.h"

namespace qv::testing {

struct PrintedLine {
    std::string text;  // trailing blanks cut, at least one character kept
    int len;           // the length the printer passed
};

inline std::vector<PrintedLine>& captured() {
    static std::vector<PrintedLine> lines;
    return lines;
}

extern "C" inline void capture_writer(const int* nout, const char* rec, const int* len, int) {
    int n = *len;
    while (n > 1 && rec[n - 1] == ' ') --n;
    captured().push_back({std::string(rec, static_cast<std::size_t>(n < 0 ? 0 : n)), *len});
}

extern "C" inline void capture_hook(qv_line_writer writer, const int* nout, const char* rec, const int* len,
                                    int rec_len) {
    writer(nout, rec, len, rec_len);
}

// The captured lines joined as a file holds them.
inline std::string captured_text() {
    std::string s;
    for (const auto& l : captured()) s += l.text + "\n";
    return s;
}

struct Capture {
    Capture() { captured().clear(); }
    std::string text() const { return captured_text(); }
    const std::vector<PrintedLine>& lines() const { return captured(); }
};

// Layout arguments of the comprehensive printers, with the defaults of the
// easy ones.
struct Lay {
    std::string form = " ", title = " ", labrow = "I", labcol = "I";
    std::vector<std::string> rlabs, clabs;
    int ncols = 80, indent = 0;
};

// An array of Fortran strings: elements of the longest label's length.
struct Labels {
    std::string buf = " ";
    int len = 1;
    explicit Labels(const std::vector<std::string>& v) {
        if (v.empty()) return;
        len = 1;
        for (const auto& s : v) len = std::max<int>(len, static_cast<int>(s.size()));
        buf.clear();
        for (const auto& s : v) buf += s + std::string(static_cast<std::size_t>(len) - s.size(), ' ');
    }
};

// The error record an engine left, up to its closing NUL or blanks.
inline std::string record_of(const char* eb) {
    std::string s(eb, 199);
    s = s.substr(0, s.find('\0'));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Engine calls with Fortran-style strings; each returns the error number and
// leaves the lines in captured() and the record in *rec.
struct Engines {
    std::string rec;
    char eb[200];
    int ie = -1;
    int cbfn(const std::string& matrix, const std::string& diag, int m, int n, const double* a, int lda,
             const Lay& l, int nout = 6) {
        Labels r(l.rlabs), c(l.clabs);
        x04cbfn_(capture_writer, capture_hook, matrix.data(), diag.data(), &m, &n, a, &lda, l.form.data(),
                 l.title.data(), l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent,
                 &nout, eb, &ie, len(matrix), len(diag), len(l.form), len(l.title), len(l.labrow), r.len,
                 len(l.labcol), c.len, 200);
        return done();
    }
    int cdfn(const std::string& uplo, const std::string& diag, int n, const double* a, const Lay& l) {
        Labels r(l.rlabs), c(l.clabs);
        x04cdfn_(capture_writer, capture_hook, uplo.data(), diag.data(), &n, a, l.form.data(), l.title.data(),
                 l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent, eb, &ie,
                 len(uplo), len(diag), len(l.form), len(l.title), len(l.labrow), r.len, len(l.labcol), c.len, 200);
        return done();
    }
    int cffn(int m, int n, int kl, int ku, const double* a, int lda, const Lay& l) {
        Labels r(l.rlabs), c(l.clabs);
        x04cffn_(capture_writer, capture_hook, &m, &n, &kl, &ku, a, &lda, l.form.data(), l.title.data(),
                 l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent, eb, &ie,
                 len(l.form), len(l.title), len(l.labrow), r.len, len(l.labcol), c.len, 200);
        return done();
    }
    int dbfn(const std::string& matrix, const std::string& diag, int m, int n, const qv_complex* a, int lda,
             const std::string& usefrm, const Lay& l, int nout = 6) {
        Labels r(l.rlabs), c(l.clabs);
        x04dbfn_(capture_writer, capture_hook, matrix.data(), diag.data(), &m, &n, a, &lda, usefrm.data(),
                 l.form.data(), l.title.data(), l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(),
                 &l.ncols, &l.indent, &nout, eb, &ie, len(matrix), len(diag), len(usefrm), len(l.form),
                 len(l.title), len(l.labrow), r.len, len(l.labcol), c.len, 200);
        return done();
    }
    int ddfn(const std::string& uplo, const std::string& diag, int n, const qv_complex* a,
             const std::string& usefrm, const Lay& l) {
        Labels r(l.rlabs), c(l.clabs);
        x04ddfn_(capture_writer, capture_hook, uplo.data(), diag.data(), &n, a, usefrm.data(), l.form.data(),
                 l.title.data(), l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent,
                 eb, &ie, len(uplo), len(diag), len(usefrm), len(l.form), len(l.title), len(l.labrow), r.len,
                 len(l.labcol), c.len, 200);
        return done();
    }
    int dffn(int m, int n, int kl, int ku, const qv_complex* a, int lda, const std::string& usefrm, const Lay& l) {
        Labels r(l.rlabs), c(l.clabs);
        x04dffn_(capture_writer, capture_hook, &m, &n, &kl, &ku, a, &lda, usefrm.data(), l.form.data(),
                 l.title.data(), l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent,
                 eb, &ie, len(usefrm), len(l.form), len(l.title), len(l.labrow), r.len, len(l.labcol), c.len, 200);
        return done();
    }
    int ebfn(const std::string& matrix, const std::string& diag, int m, int n, const int* a, int lda,
             const Lay& l) {
        Labels r(l.rlabs), c(l.clabs);
        x04ebfn_(capture_writer, capture_hook, matrix.data(), diag.data(), &m, &n, a, &lda, l.form.data(),
                 l.title.data(), l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent,
                 eb, &ie, len(matrix), len(diag), len(l.form), len(l.title), len(l.labrow), r.len, len(l.labcol),
                 c.len, 200);
        return done();
    }

private:
    static int len(const std::string& s) { return static_cast<int>(s.size()); }
    int done() {
        EXPECT_EQ(eb[199], '\0');
        rec = record_of(eb);
        return ie;
    }
};

// Calls an entry with IFAIL = -13 (messages, no exit lines) and returns what
// IFAIL became together with the text written.
struct Outcome {
    int ifail;
    std::string text;
};
inline Outcome run(const std::function<void(int*)>& call) {
    Outcome o{-13, ""};
    o.text = capture_stdout([&] { call(&o.ifail); });
    return o;
}

struct BadCase {
    const char* note;
    std::function<void(int*)> call;
    int ifail;
    const char* message;
};

inline void check_bad(const BadCase* cases, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(cases[k].note);
        const Outcome o = run(cases[k].call);
        EXPECT_EQ(o.ifail, cases[k].ifail);
        EXPECT_EQ(o.text, cases[k].message);
    }
}

// Compares text with a golden file byte for byte; QV_UPDATE_GOLDEN=1 rewrites
// the file instead (review the difference before committing it).
inline void expect_golden(const std::string& name, const std::string& text) {
    if (std::getenv("QV_UPDATE_GOLDEN")) {
        std::ofstream(std::string(QV_TEST_DATA) + "/" + name, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, golden(name)) << "golden file " << name;
}

}  // namespace qv::testing
