// Inverse from a packed Cholesky factor, complex: the packed triangular
// inverse, then the product column by column with level-2 operations.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gwfn_(const char* uplo, const int* n, qv_complex* ap, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07GWF/ZPPTRI";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*n == 0) return;
    f07uwfn_(uplo, "Non-unit", n, ap, info, 1, 8);
    if (*info > 0) return;
    xp::packed_product(is_upper(uplo), *n, ap);
}
