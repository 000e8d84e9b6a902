// Ranking of matrix rows M1:M2 by columns N1:N2, or of columns N1:N2 by rows
// M1:M2, compared lexicographically; the four engines differ in the
// element type, the direction, and the real row ranking's own text for
// M1 > M2.
#pragma once
#include "m/m01_checks.hpp"
#include "m/m01_rank.hpp"

namespace qv::m01 {

template <class T, bool Rows, class Set, const auto& M1M2Failure>
void rank_matrix(const T* m, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
                 const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok<M1M2Failure>(rec, *m1, *m2)) return;
    if (*n2 < 1) return rec.template fail<kN2>(*n2);
    if (*n1 < 1) return rec.template fail<kN1>(*n1);
    if (*n1 > *n2) return rec.template fail<kN1N2>(*n1, *n2);
    if (*m2 > *ldm) return rec.template fail<kM2Ldm>(*m2, *ldm);
    if (!order_ok(order, order_len, 'D')) return rec.template fail<kOrderMatrix>(order_token(order, order_len));
    const int lo = Rows ? *m1 : *n1, hi = Rows ? *m2 : *n2;
    if (lo == hi) {
        irank[lo - 1] = lo;
        return;
    }
    const LexKeys<T> keys{m, *ldm, Rows ? *n1 : *m1, Rows ? *n2 : *m2, Rows};
    rank_by_runs(KeyTests<LexKeys<T>>{keys}, lo, hi, irank, is_descending(order, order_len, 'D'));
}

}  // namespace qv::m01
