// Coordinate storage: the checker of the canonical form and the row linker.
#include "qorvex/f06_real.h"
#include "qorvex/f11_coo.h"

// Codes: 1 N < 1, 2 NNZ < 1, 3 too many entries for the order, then the first
// offending entry k in storage order: 4 its row, 5 its column, 6 out of order,
// 7 a duplicate of entry k-1. Writes only POS and CODE.
extern "C" void f11jazn_(const int* n, const int* nnz, const int* irow, const int* icol, const qv_logical* lower,
                         int* pos, int* code) {
    *pos = 0;
    *code = 0;
    const int nn = *n;
    if (nn < 1) return void(*code = 1);
    if (*nnz < 1) return void(*code = 2);
    const double dn = nn;   // the bound in floating point: no integer product
    const double bound = *lower ? (dn + 1.0) * dn * 0.5 : dn * dn;
    if (static_cast<double>(*nnz) > bound) return void(*code = 3);
    const bool tri = *lower != 0;
    for (int k = 0; k < *nnz; ++k) {
        const int r = irow[k], c = icol[k];
        int fault = 0;
        if (r < 1 || r > nn) fault = 4;
        else if (c < 1 || c > (tri ? r : nn)) fault = 5;
        else if (k > 0 && (r < irow[k - 1] || (r == irow[k - 1] && c <= icol[k - 1])))
            fault = c == icol[k - 1] && r == irow[k - 1] ? 7 : 6;
        if (fault != 0) {
            *pos = k + 1;
            *code = fault;
            return;
        }
    }
}

// Chains the entries of each class (row) in increasing entry order, in place:
// CLS(k) becomes the next entry of k's class, -r after the last of class r.
extern "C" void f11jaxn_(const int* count, const int* n, int* cls, int* first, int* last) {
    const int zero = 0, one = 1;
    f06dbfn_(n, &zero, first, &one);
    f06dbfn_(n, &zero, last, &one);
    for (int k = 1; k <= *count; ++k) {
        const int r = cls[k - 1];   // read before any link may overwrite it
        if (first[r - 1] == 0) first[r - 1] = k;
        if (last[r - 1] != 0) cls[last[r - 1] - 1] = k;
        last[r - 1] = k;
    }
    for (int r = 1; r <= *n; ++r)
        if (last[r - 1] != 0) cls[last[r - 1] - 1] = -r;
}
