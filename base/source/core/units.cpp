// The record writer of the message units (qv/units.hpp).
#include "qv/fortran_io.hpp"
#include "qv/units.hpp"

namespace qv {

void write_record(int unit, std::string_view rec) {
    if (unit < 0) return;
    std::size_t n = rec.size();
    while (n > 1 && rec[n - 1] == ' ') --n;
    io::write_record(unit, rec.substr(0, n));
}

}  // namespace qv
