// One-letter selector arguments (SIDE, UPLO, TRANS, DIAG, NORM, ...). A
// selector is judged by its first character alone, in either case: read it
// once with sel::letter, then test the folded letter.
//
//     const char ul = qv::sel::letter(uplo);
//     if (!qv::sel::valid_uplo(ul)) return report(1);
//     const bool upper = qv::sel::is_upper(ul);
#pragma once

namespace qv::sel {

// Upper case of an ASCII letter; any other character unchanged.
constexpr char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// The selector's letter: its first character, upper-cased.
inline char letter(const char* s) { return upper(s[0]); }

// Tests on a folded letter.
constexpr bool valid_side(char c) { return c == 'L' || c == 'R'; }
constexpr bool valid_uplo(char c) { return c == 'U' || c == 'L'; }
constexpr bool valid_trans(char c) { return c == 'N' || c == 'T' || c == 'C'; }
constexpr bool valid_diag(char c) { return c == 'U' || c == 'N'; }
constexpr bool is_left(char c) { return c == 'L'; }
constexpr bool is_upper(char c) { return c == 'U'; }
constexpr bool is_lower(char c) { return c == 'L'; }
constexpr bool is_unit(char c) { return c == 'U'; }
// TRANS 'T' or 'C': the operand is transposed (conjugated too for 'C').
constexpr bool is_transposed(char c) { return c == 'T' || c == 'C'; }

// The same tests on the argument itself.
inline bool is_left(const char* s) { return is_left(letter(s)); }
inline bool is_upper(const char* s) { return is_upper(letter(s)); }
inline bool is_lower(const char* s) { return is_lower(letter(s)); }
inline bool is_unit(const char* s) { return is_unit(letter(s)); }
inline bool valid_side(const char* s) { return valid_side(letter(s)); }
inline bool valid_uplo(const char* s) { return valid_uplo(letter(s)); }
inline bool valid_trans(const char* s) { return valid_trans(letter(s)); }
inline bool valid_diag(const char* s) { return valid_diag(letter(s)); }

// NORM: 'M' largest modulus, 'O' or '1' one-norm, 'I' infinity-norm, 'F' or
// 'E' Frobenius norm; anything else None.
enum class Norm { Max, One, Inf, Frob, None };
constexpr Norm norm(char c) {
    switch (upper(c)) {
        case 'M': return Norm::Max;
        case 'O': case '1': return Norm::One;
        case 'I': return Norm::Inf;
        case 'F': case 'E': return Norm::Frob;
        default: return Norm::None;
    }
}
inline Norm norm(const char* s) { return norm(s[0]); }

// A letter as a one-character string, for selectors handed on to other
// routines.
inline const char* str(char c) {
    switch (c) {
        case 'L': return "L";
        case 'R': return "R";
        case 'U': return "U";
        case 'N': return "N";
        case 'T': return "T";
        case 'C': return "C";
        default: return "?";
    }
}

}  // namespace qv::sel
