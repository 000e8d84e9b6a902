// Description pieces shared by the quadrature entries: every one takes its
// integrand with its hook, the tolerances, RESULT and ABSERR, the subdivision
// in W and IW, and (as an f entry) its own unused IUSER and RUSER.
#pragma once
#include "d/d01_failures.hpp"
#include "qv/routine.hpp"

namespace qv::d01 {

// From EPSABS to the end of the trace layer's list.
constexpr auto tolerances_to_end() {
    using namespace qv::desc;
    return cat(args(in<double>("EPSABS"), in<double>("EPSREL"), out<double>("RESULT"), out<double>("ABSERR"),
                    out<double>("W", ext::max0("LW")), in<int>("LW"), out<int>("IW", ext::max0("LIW")), in<int>("LIW")),
               unused_user(), args(errbuf(), ifail()));
}

// F with its hook, A and B.
constexpr auto finite_range() {
    using namespace qv::desc;
    return cat(procedure("F"), args(in<double>("A"), in<double>("B")));
}

}  // namespace qv::d01
