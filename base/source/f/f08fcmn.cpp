// The ascending merge permutation of two sorted lists; the first list wins
// ties.
#include "qorvex/f08_tri.h"

extern "C" void f08fcmn_(const int* n1, const int* n2, const double* a1, const int* dtrd1, const int* dtrd2,
                         int* index1) {
    const double* a = a1 - 1;
    int* index = index1 - 1;
    int n1sv = *n1, n2sv = *n2;
    int ind1 = *dtrd1 > 0 ? 1 : *n1;
    int ind2 = *dtrd2 > 0 ? *n1 + 1 : *n1 + *n2;
    int i = 1;
    while (n1sv > 0 && n2sv > 0) {
        if (a[ind1] <= a[ind2]) index[i++] = ind1, ind1 += *dtrd1, --n1sv;
        else index[i++] = ind2, ind2 += *dtrd2, --n2sv;
    }
    for (; n1sv > 0; --n1sv) index[i++] = ind1, ind1 += *dtrd1;
    for (; n2sv > 0; --n2sv) index[i++] = ind2, ind2 += *dtrd2;
}
