// The frame every expert linear-equation driver runs: after its own argument
// checks, the quick return for N = 0, the workspace (taken after the solve,
// before the norm, or sized by the solver's query first), the 1-norm of A
// before anything overwrites it, the factorise-and-solve call, the singular
// or not-positive-definite report, the condition estimate and the error
// bound with its warning N+1. A member supplies its norm, solve and
// condition steps as callables over the workspace.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <type_traits>

#include "f/f04_expert_failures.hpp"
#include "qorvex/frame.h"
#include "qv/record.hpp"

namespace qv::expert {

// Up to three arrays from the C allocator, freed together; byte counts are
// formed in 64 bits and a count that does not fit is a failed allocation.
class Workspace {
public:
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace() { release(); }

    // Takes `count` elements of `size` bytes as the next array; on failure
    // frees every array already taken and returns false.
    bool take(long long count, std::size_t size) {
        void* p = nullptr;
        if (count >= 0 && used_ < kMax &&
            static_cast<unsigned long long>(count) <= static_cast<unsigned long long>(LLONG_MAX) / size) {
            const unsigned long long bytes = static_cast<unsigned long long>(count) * size;
            if (bytes <= static_cast<unsigned long long>(SIZE_MAX)) p = std::malloc(bytes == 0 ? 1 : bytes);
        }
        if (!p) {
            release();
            return false;
        }
        arr_[used_++] = p;
        return true;
    }
    template <class T>
    T* at(int k) const {
        return static_cast<T*>(arr_[k]);
    }

private:
    void release() {
        for (int k = 0; k < used_; ++k) std::free(arr_[k]);
        used_ = 0;
    }
    static constexpr int kMax = 3;
    void* arr_[kMax] = {};
    int used_ = 0;
};

// When a member takes its workspace.
enum class Take {
    AfterSolve,    // general, band and tridiagonal; positive-definite tridiagonal
    BeforeNorm,    // indefinite and positive-definite full, packed and band members
};

struct Policy {
    Take take;
    bool singular_sets_bounds;   // a zero pivot sets RCOND = 0 and ERRBND = 1 (not the definite members)
};

template <const auto& W>
constexpr bool carries_n1 = std::is_same_v<std::remove_cvref_t<decltype(W)>, WarnWithN>;

// Steps 3 to 10 of every member. `reserve(ws)` takes the workspace (false on
// failure), `norm(ws)` returns ANORM, `solve(ws)` returns the factorisation's
// INFO, `cond(ws, anorm, rcond)` sets RCOND.
template <const auto& Singular, const auto& Warning, Policy P, class Set, class Reserve, class Norm, class Solve,
          class Cond>
void run(Record<Set>& rec, int n, double* rcond, double* errbnd, Reserve reserve, Norm norm, Solve solve,
         Cond cond) {
    if (n == 0) {
        *rcond = 1.0;
        *errbnd = 0.0;
        return;
    }
    Workspace ws;
    if constexpr (P.take == Take::BeforeNorm) {
        if (!reserve(ws)) return rec.alloc_failed_at(-999);
    }
    const double anorm = norm(ws);
    const int info = solve(ws);
    if (info > 0) {
        if constexpr (P.singular_sets_bounds) {
            *rcond = 0.0;
            *errbnd = 1.0;
        }
        return rec.template fail_numbered<Singular>(info, info);
    }
    if constexpr (P.take == Take::AfterSolve) {
        if (!reserve(ws)) return rec.alloc_failed_at(-999);
    }
    cond(ws, anorm, rcond);
    const double eps = x02ajfn_();
    if (*rcond >= eps) {
        *errbnd = eps / *rcond;
        return;
    }
    // RCOND below eps, or not a number: the unordered comparison lands here.
    *errbnd = 1.0;
    if constexpr (carries_n1<Warning>) rec.template fail_numbered<Warning>(n + 1, n + 1);
    else rec.template fail_numbered<Warning>(n + 1);
}

// The first character of UPLO as the check accepts it.
inline bool valid_uplo(const char* uplo) {
    const char c = uplo[0];
    return c == 'U' || c == 'u' || c == 'L' || c == 'l';
}

// max(1, N) as the leading-dimension checks use it.
inline int at_least_one(int n) { return n > 1 ? n : 1; }

}  // namespace qv::expert
