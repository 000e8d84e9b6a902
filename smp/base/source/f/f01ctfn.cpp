// C := ALPHA op(A) + BETA op(B) on all threads (f01ctfn real, f01cwfn
// complex): one parallel region, whole columns of C per thread by the static
// partition, and one loop per case chosen before it runs. A zero factor
// leaves its operand unread; a factor of one or minus one is never
// multiplied; every element has one formula whatever the team.
#include <algorithm>
#include <complex>
#include <cstddef>
#include <type_traits>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qorvex/services.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/selector.hpp"

namespace {

using idx = std::ptrdiff_t;
using namespace qv::f01;

enum class Op { N, T, C };                    // op(X): X, X^T, X^H
enum class Cls { One, MinusOne, Zero, Any };  // the class of a factor

template <class T>
Cls classify(const T& s) {
    if constexpr (qv::is_complex_v<T>) {
        if (s.imag() != 0.0) return Cls::Any;
        return classify(s.real());
    } else {
        if (s == 1.0) return Cls::One;
        if (s == -1.0) return Cls::MinusOne;
        if (s == 0.0) return Cls::Zero;
        return Cls::Any;
    }
}

// Element (i, j) of op(X), counted from 0.
template <Op O, class T>
T op_at(const T* x, idx ld, idx i, idx j) {
    if constexpr (O == Op::N) return x[i + j * ld];
    else if constexpr (O == Op::T) return x[j + i * ld];
    else return qv::conj(x[j + i * ld]);
}

// Columns first..last (from 1) of C, every row, by the case table. With a
// transposed operand the columns and rows go in tiles of kTile, so the
// operand's rows read across a tile stay in cache; each element is formed
// by the same expression either way.
constexpr idx kTile = 32;
template <class T, Op OA, Op OB, Cls CA, Cls CB>
void columns(int m, int first, int last, T alpha, const T* a, idx lda, T beta, const T* b, idx ldb, T* c, idx ldc) {
    constexpr bool transposed = (OA != Op::N && CA != Cls::Zero) || (OB != Op::N && CB != Cls::Zero);
    const idx tile = transposed ? kTile : m;
    for (idx j0 = first - 1; j0 < last; j0 += kTile)
    for (idx i0 = 0; i0 < m; i0 += tile)
    for (idx j = j0; j < std::min<idx>(last, j0 + kTile); ++j) {
        T* cj = c + j * ldc;
        for (idx i = i0; i < std::min<idx>(m, i0 + tile); ++i) {
            auto av = [&] { return op_at<OA>(a, lda, i, j); };
            auto bv = [&] { return op_at<OB>(b, ldb, i, j); };
            T r;
            if constexpr (CA == Cls::Zero && CB == Cls::Zero) r = T(0);
            else if constexpr (CA == Cls::Zero && CB == Cls::One) r = bv();
            else if constexpr (CA == Cls::Zero && CB == Cls::MinusOne) r = qv::neg(bv());
            else if constexpr (CA == Cls::Zero) r = qv::mul(beta, bv());
            else if constexpr (CA == Cls::One && CB == Cls::Zero) r = av();
            else if constexpr (CA == Cls::MinusOne && CB == Cls::Zero) r = qv::neg(av());
            else if constexpr (CB == Cls::Zero) r = qv::mul(alpha, av());
            else if constexpr (CA == Cls::One && CB == Cls::One) r = av() + bv();
            else if constexpr (CA == Cls::One && CB == Cls::MinusOne) r = av() - bv();
            else if constexpr (CA == Cls::One) r = av() + qv::mul(beta, bv());
            else if constexpr (CA == Cls::MinusOne && CB == Cls::One) r = bv() - av();
            else if constexpr (CA == Cls::MinusOne && CB == Cls::MinusOne) r = qv::neg(av()) - bv();
            else if constexpr (CA == Cls::MinusOne) r = qv::mul(beta, bv()) - av();
            else if constexpr (CB == Cls::One) r = qv::mul(alpha, av()) + bv();
            else if constexpr (CB == Cls::MinusOne) r = qv::mul(alpha, av()) - bv();
            else r = qv::mul(alpha, av()) + qv::mul(beta, bv());
            cj[i] = r;
        }
    }
}

template <class T>
using Loop = void (*)(int, int, int, T, const T*, idx, T, const T*, idx, T*, idx);

template <class F>
auto with_op(Op o, F f) {
    switch (o) {
        case Op::N: return f(std::integral_constant<Op, Op::N>{});
        case Op::T: return f(std::integral_constant<Op, Op::T>{});
        default: return f(std::integral_constant<Op, Op::C>{});
    }
}
template <class F>
auto with_cls(Cls c, F f) {
    switch (c) {
        case Cls::One: return f(std::integral_constant<Cls, Cls::One>{});
        case Cls::MinusOne: return f(std::integral_constant<Cls, Cls::MinusOne>{});
        case Cls::Zero: return f(std::integral_constant<Cls, Cls::Zero>{});
        default: return f(std::integral_constant<Cls, Cls::Any>{});
    }
}

template <class T>
Loop<T> choose(Op oa, Op ob, Cls ca, Cls cb) {
    return with_op(oa, [&](auto A) {
        return with_op(ob, [&](auto B) {
            return with_cls(ca, [&](auto CA) {
                return with_cls(cb, [&](auto CB) -> Loop<T> { return &columns<T, A(), B(), CA(), CB()>; });
            });
        });
    });
}

template <class T>
void sum(const char* transa, const char* transb, const int* m, const int* n, const T* alpha, const T* a,
         const int* lda, const T* beta, const T* b, const int* ldb, T* c, const int* ldc, char* errbuf, int* ierr,
         int transa_len, int transb_len, int errbuf_len) {
    qv::Record<ct::Set> rec(errbuf, errbuf_len, ierr);
    const char ta = qv::sel::letter(transa), tb = qv::sel::letter(transb);
    auto valid = [](char t) { return t == 'N' || t == 'T' || t == 'C'; };
    const qv::Token tok_a{transa, transa_len}, tok_b{transb, transb_len};
    if (!valid(ta)) return rec.fail<ct::kTransa>(tok_a);
    if (!valid(tb)) return rec.fail<ct::kTransb>(tok_b);
    if (*m < 0 || *n < 0) return rec.fail<ct::kShape>(*m, *n);
    const int m1 = *m > 1 ? *m : 1, n1 = *n > 1 ? *n : 1;
    if (ta == 'N' && *lda < m1) return rec.fail<ct::kLdaM>(tok_a, *lda, *m);
    if (ta != 'N' && *lda < n1) return rec.fail<ct::kLdaN>(tok_a, *lda, *n);
    if (tb == 'N' && *ldb < m1) return rec.fail<ct::kLdbM>(tok_b, *ldb, *m);
    if (tb != 'N' && *ldb < n1) return rec.fail<ct::kLdbN>(tok_b, *ldb, *n);
    if (*ldc < m1) return rec.fail<ct::kLdc>(*ldc, *m);
    if (*m == 0 || *n == 0) return;
    // The real family takes 'C' as 'T'.
    auto op = [](char t) { return t == 'N' ? Op::N : (t == 'C' && qv::is_complex_v<T>) ? Op::C : Op::T; };
    const Loop<T> loop = choose<T>(op(ta), op(tb), classify(*alpha), classify(*beta));
    const int rows = *m, cols = *n;
    const T al = *alpha, be = *beta;
    const idx la = *lda, lb = *ldb, lc = *ldc;
#pragma omp parallel default(none) shared(loop, rows, cols, al, be, a, b, c, la, lb, lc)
    {
        int t = 0, me = 0, first = 0, last = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &me);
        w01aawn_(&t, &me, &cols, &first, &last);
        if (first <= last) loop(rows, first, last, al, a, la, be, b, lb, c, lc);
    }
}

}  // namespace

extern "C" {

void f01ctfn_(const char* transa, const char* transb, const int* m, const int* n, const double* alpha,
              const double* a, const int* lda, const double* beta, const double* b, const int* ldb, double* c,
              const int* ldc, char* errbuf, int* ierr, int transa_len, int transb_len, int errbuf_len) {
    sum(transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, errbuf, ierr, transa_len, transb_len, errbuf_len);
}

void f01cwfn_(const char* transa, const char* transb, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* beta, const qv_complex* b, const int* ldb,
              qv_complex* c, const int* ldc, char* errbuf, int* ierr, int transa_len, int transb_len,
              int errbuf_len) {
    sum(transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, errbuf, ierr, transa_len, transb_len, errbuf_len);
}

}  // extern "C"
