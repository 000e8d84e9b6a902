#include "qv/record.hpp"

#include <algorithm>
#include <cstring>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"

namespace qv {

RecValue RecValue::text(const char* s, int len) {
    RecValue v(Form::Token, 0, 0, 16, 0);
    p01abvn_(v.tok_, 16, s, len);
    return v;
}

RecValue RecValue::letter(char c) {
    RecValue v(Form::Token, 0, 0, 1, 0);
    v.tok_[0] = c;
    return v;
}

RecValue RecValue::field(std::string_view s, int width) {
    width = std::clamp(width, 1, static_cast<int>(sizeof tok_));
    RecValue v(Form::Token, 0, 0, width, 0);
    std::memset(v.tok_, ' ', static_cast<std::size_t>(width));
    std::memcpy(v.tok_, s.data(), std::min(s.size(), static_cast<std::size_t>(width)));
    return v;
}

int RecValue::write(char* out, int cap) const {
    char tmp[128];
    const int w = std::min(w_, static_cast<int>(sizeof tmp));
    switch (form_) {
    case Form::Int: fmt::int_field(tmp, w, i_); break;
    case Form::Exp: fmt::exp_field(tmp, w, d_, r_, 0); break;
    case Form::ScaledExp: fmt::exp_field(tmp, w, d_, r_, 1); break;
    case Form::Fixed: fmt::fixed_field(tmp, w, d_, r_); break;
    case Form::Token: std::memcpy(tmp, tok_, static_cast<std::size_t>(w)); break;
    }
    const int n = std::min(w, cap);
    std::memcpy(out, tmp, static_cast<std::size_t>(std::max(n, 0)));
    return std::max(n, 0);
}

void RecordBase::write(int ierr, int code, std::initializer_list<RecValue> values) {
    *ierr_ = ierr;
    if (len_ < 2) return;
    const int cap = len_ - 1;              // the last character stays for the NUL
    std::memset(buf_, ' ', static_cast<std::size_t>(cap));
    int pos = 0;
    auto put_int5 = [&](long long v) {
        if (pos + 6 > cap) return;
        buf_[pos++] = ' ';
        fmt::int_field(buf_ + pos, 5, v);
        pos += 5;
    };
    put_int5(ierr);
    put_int5(code);
    put_int5(static_cast<long long>(values.size()));
    for (const RecValue& v : values) {
        if (pos + 2 > cap) break;
        buf_[pos++] = ' ';
        pos += v.write(buf_ + pos, cap - pos);
    }
}

}  // namespace qv
