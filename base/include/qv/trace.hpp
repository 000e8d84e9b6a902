// Argument trace writers. Every line goes to the current error unit through
// the record writer. Lines are 100 characters: the name from column 5, ":" in
// column 50, the value from column 55.
#pragma once
#include <atomic>
#include <complex>
#include <string_view>

namespace qv::tracing {

// The trace switch: 0 off (at load), nonzero on, 2 also lists arrays in full.
inline std::atomic<int> g_level{0};
inline int level() { return g_level.load(std::memory_order_relaxed); }

enum class Elem { Char, Complex32, Complex, Int, Logical, Real32, Real };

void text(std::string_view s);                      // 4 blanks then s
void dashes();
void open_block(std::string_view tag, bool on_entry);
void close_block();

void integer(std::string_view name, int v, bool address);
void logical(std::string_view name, int v, bool address);
void real(std::string_view name, double v, bool address);
void real32(std::string_view name, float v, bool address);
void complex(std::string_view name, std::complex<double> v, bool address);
void complex32(std::string_view name, std::complex<float> v, bool address);
void chars(std::string_view name, std::string_view v, bool address, bool stop_at_nul);

// One dimension's zero-extent line (when shown < 1) and its status note.
void dimension_notes(int dim, int shown, int status);

// An array of rank 1 to 3; ext[d] are the extents (also the strides of the
// column-major layout), status[d] select the notes; elem_len is the element
// length of a character array.
void array(std::string_view name, Elem elem, const void* data, int rank, const int* ext, const int* status,
           int mode, int elem_len = 0);

}  // namespace qv::tracing
