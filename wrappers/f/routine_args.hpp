// Pieces for building descriptions: joining argument lists or message tables,
// and arguments that only some routines of a shape take.
#pragma once
#include <array>
#include <cstddef>

#include "qv/routine.hpp"

namespace qv::desc {

// The entries (arguments, messages) of A followed by those of B.
template <class E, std::size_t NA, std::size_t NB>
constexpr std::array<E, NA + NB> cat(const std::array<E, NA>& a, const std::array<E, NB>& b) {
    std::array<E, NA + NB> r{};
    for (std::size_t i = 0; i < NA; ++i) r[i] = a[i];
    for (std::size_t i = 0; i < NB; ++i) r[NA + i] = b[i];
    return r;
}
template <class E, std::size_t NA, std::size_t NB, class... More>
constexpr auto cat(const std::array<E, NA>& a, const std::array<E, NB>& b, const More&... more) {
    return cat(cat(a, b), more...);
}

// A when the routine takes it, else nothing.
template <bool Takes>
constexpr auto opt(const Arg& a) {
    if constexpr (Takes) return args(a);
    else return args();
}

// CALL_VENDOR first for the routines that have it.
template <bool CallVendor, std::size_t N>
constexpr auto vendor_first(const std::array<Arg, N>& a) {
    return cat(opt<CallVendor>(call_vendor()), a);
}

}  // namespace qv::desc
