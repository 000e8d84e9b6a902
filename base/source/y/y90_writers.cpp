// The exported trace writers: thin C entry points over qv::trace.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/trace.hpp"

namespace {

std::string_view sv(const char* s, int len) { return {s, static_cast<std::size_t>(std::max(len, 0))}; }

// The address notice, written from column 1 of a blank line; one writer per
// value type, the value itself is never looked at.
void notice(char* line, int line_len) {
    constexpr std::string_view kNotice = "Argument addresses not available";
    if (line_len <= 0) return;
    std::memset(line, ' ', static_cast<std::size_t>(line_len));
    std::memcpy(line, kNotice.data(), std::min<std::size_t>(kNotice.size(), static_cast<std::size_t>(line_len)));
}

using qv::tracing::Elem;

template <Elem E, class T>
void array1(const char* name, const T* x, const int* e1, const int* s1, const int* mode, int name_len,
            int elem_len = 0) {
    qv::tracing::array(sv(name, name_len), E, x, 1, e1, s1, *mode, elem_len);
}
template <Elem E, class T>
void array2(const char* name, const T* x, const int* e1, const int* s1, const int* e2, const int* s2,
            const int* mode, int name_len, int elem_len = 0) {
    const int ext[2] = {*e1, *e2}, st[2] = {*s1, *s2};
    qv::tracing::array(sv(name, name_len), E, x, 2, ext, st, *mode, elem_len);
}
template <Elem E, class T>
void array3(const char* name, const T* x, const int* e1, const int* s1, const int* e2, const int* s2,
            const int* e3, const int* s3, const int* mode, int name_len, int elem_len = 0) {
    const int ext[3] = {*e1, *e2, *e3}, st[3] = {*s1, *s2, *s3};
    qv::tracing::array(sv(name, name_len), E, x, 3, ext, st, *mode, elem_len);
}

}  // namespace

extern "C" {

void y90gcft_(const int* level) { qv::tracing::g_level.store(*level, std::memory_order_relaxed); }

void y90gczn_(const int* iflag, int* level) {
    if (*iflag == 0) *level = qv::tracing::level();
    else qv::tracing::g_level.store(*level, std::memory_order_relaxed);
}

void y90gazn_(const char* tag, const int* entry, int tag_len) { qv::tracing::open_block(sv(tag, tag_len), *entry != 0); }
void y90gbzn_(void) { qv::tracing::dashes(); }
void y90ahft_(const char* text, int text_len) { qv::tracing::text(sv(text, text_len)); }

void y90aaft_(const char* name, const char* value, const int* address, const int* stop_at_nul, int name_len,
              int value_len) {
    qv::tracing::chars(sv(name, name_len), sv(value, value_len), *address != 0, *stop_at_nul != 0);
}
void y90abet_(const char* name, const qv_complex_float* value, const int* address, int name_len) {
    qv::tracing::complex32(sv(name, name_len), *value, *address != 0);
}
void y90acft_(const char* name, const qv_complex* value, const int* address, int name_len) {
    qv::tracing::complex(sv(name, name_len), *value, *address != 0);
}
void y90adft_(const char* name, const int* value, const int* address, int name_len) {
    qv::tracing::integer(sv(name, name_len), *value, *address != 0);
}
void y90aeft_(const char* name, const qv_logical* value, const int* address, int name_len) {
    qv::tracing::logical(sv(name, name_len), *value, *address != 0);
}
void y90afet_(const char* name, const float* value, const int* address, int name_len) {
    qv::tracing::real32(sv(name, name_len), *value, *address != 0);
}
void y90agft_(const char* name, const double* value, const int* address, int name_len) {
    qv::tracing::real(sv(name, name_len), *value, *address != 0);
}

// Real fields: NaN, or the value in 1PE22.15 (1PE13.6) at the left of the field.
void y90agzn_(const double* value, char* field, int field_len) {
    if (field_len <= 0) return;
    std::memset(field, ' ', static_cast<std::size_t>(field_len));
    if (*value != *value) return (void)std::memcpy(field, "NaN", static_cast<std::size_t>(std::min(field_len, 3)));
    char t[22];
    qv::fmt::exp_field(t, 22, 15, *value, 1);
    std::memcpy(field, t, static_cast<std::size_t>(std::min(field_len, 22)));
}
void y90agzm_(const float* value, char* field, int field_len) {
    if (field_len <= 0) return;
    std::memset(field, ' ', static_cast<std::size_t>(field_len));
    if (*value != *value) return (void)std::memcpy(field, "NaN", static_cast<std::size_t>(std::min(field_len, 3)));
    char t[13];
    qv::fmt::exp_field(t, 13, 6, *value, 1);
    std::memcpy(field, t, static_cast<std::size_t>(std::min(field_len, 13)));
}

void y90agyn_(const int* dim, const int* shown, const int* status) {
    qv::tracing::dimension_notes(*dim, *shown, *status);
}

void w04fazn_(const char*, char* line, int, int line_len) { notice(line, line_len); }
void w04fbzm_(const qv_complex_float*, char* line, int line_len) { notice(line, line_len); }
void w04fczn_(const qv_complex*, char* line, int line_len) { notice(line, line_len); }
void w04fdzn_(const int*, char* line, int line_len) { notice(line, line_len); }
void w04fezn_(const qv_logical*, char* line, int line_len) { notice(line, line_len); }
void w04ffzm_(const float*, char* line, int line_len) { notice(line, line_len); }
void w04fgzn_(const double*, char* line, int line_len) { notice(line, line_len); }

void y90bazn_(const char* name, const char* x, const int* e1, const int* s1, const int* mode, int name_len,
              int elem_len) {
    array1<Elem::Char>(name, x, e1, s1, mode, name_len, elem_len);
}
void y90bbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* mode,
              int name_len) {
    array1<Elem::Complex32>(name, x, e1, s1, mode, name_len);
}
void y90bczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* mode, int name_len) {
    array1<Elem::Complex>(name, x, e1, s1, mode, name_len);
}
void y90bdzn_(const char* name, const int* x, const int* e1, const int* s1, const int* mode, int name_len) {
    array1<Elem::Int>(name, x, e1, s1, mode, name_len);
}
void y90bezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* mode, int name_len) {
    array1<Elem::Logical>(name, x, e1, s1, mode, name_len);
}
void y90bfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* mode, int name_len) {
    array1<Elem::Real32>(name, x, e1, s1, mode, name_len);
}
void y90bgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* mode, int name_len) {
    array1<Elem::Real>(name, x, e1, s1, mode, name_len);
}

void y90cazn_(const char* name, const char* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len, int elem_len) {
    array2<Elem::Char>(name, x, e1, s1, e2, s2, mode, name_len, elem_len);
}
void y90cbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* e2,
              const int* s2, const int* mode, int name_len) {
    array2<Elem::Complex32>(name, x, e1, s1, e2, s2, mode, name_len);
}
void y90cczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len) {
    array2<Elem::Complex>(name, x, e1, s1, e2, s2, mode, name_len);
}
void y90cdzn_(const char* name, const int* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len) {
    array2<Elem::Int>(name, x, e1, s1, e2, s2, mode, name_len);
}
void y90cezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len) {
    array2<Elem::Logical>(name, x, e1, s1, e2, s2, mode, name_len);
}
void y90cfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len) {
    array2<Elem::Real32>(name, x, e1, s1, e2, s2, mode, name_len);
}
void y90cgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* mode, int name_len) {
    array2<Elem::Real>(name, x, e1, s1, e2, s2, mode, name_len);
}

void y90dazn_(const char* name, const char* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len, int elem_len) {
    array3<Elem::Char>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len, elem_len);
}
void y90dbzm_(const char* name, const qv_complex_float* x, const int* e1, const int* s1, const int* e2,
              const int* s2, const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Complex32>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}
void y90dczn_(const char* name, const qv_complex* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Complex>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}
void y90ddzn_(const char* name, const int* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Int>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}
void y90dezn_(const char* name, const qv_logical* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Logical>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}
void y90dfzm_(const char* name, const float* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Real32>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}
void y90dgzn_(const char* name, const double* x, const int* e1, const int* s1, const int* e2, const int* s2,
              const int* e3, const int* s3, const int* mode, int name_len) {
    array3<Elem::Real>(name, x, e1, s1, e2, s2, e3, s3, mode, name_len);
}

}  // extern "C"
