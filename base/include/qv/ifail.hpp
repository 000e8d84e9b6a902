// The IFAIL rule of the error exit: a failure prints its message for IFAIL
// 0, -1 and -13 and for a positive IFAIL whose tens digit is not zero;
// otherwise the exit stays silent and returns the error number.
#pragma once

namespace qv {

constexpr bool error_exit_prints(int ifail) {
    return ifail == 0 || ifail == -1 || ifail == -13 || (ifail > 0 && (ifail / 10) % 10 != 0);
}

}  // namespace qv
