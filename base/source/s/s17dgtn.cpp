// Miller's backward recurrence for I, normalised by the Neumann-type sum
// of I_(nu+2k); the starting index is found by two forward searches of at
// most 80 steps each.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dgtn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* cy,
                         int* nw, const double* ptol) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol;
    const int kscal = *pkscal, n = *pn;
    const double scle = 1.0e3 * x02anfn_() / tol;
    *nw = 0;
    const double az = cabs(z);
    const int iaz = static_cast<int>(az);
    const int ifnu = static_cast<int>(fnu);
    const int inu = ifnu + n - 1;
    double at = iaz + 1.0;
    const C r = two_over(z);
    C ck = div(C(at, 0.0), z);
    C p1(0.0, 0.0), p2(1.0, 0.0);
    double ack = (at + 1.0) / az;
    double rho = ack + std::sqrt(ack * ack - 1.0);
    const double rho2 = rho * rho;
    double tst = (rho2 + rho2) / ((rho2 - 1.0) * (rho - 1.0));
    tst = tst / tol;
    // First search: from the argument's magnitude.
    double ak = at;
    int ns = 0;
    bool found = false;
    for (int i = 1; i <= 80; ++i) {
        const C pt = p2;
        p2 = p1 - mul(ck, pt);
        p1 = pt;
        ck += r;
        if (cabs(p2) > tst * ak * ak) {
            ns = i;
            found = true;
            break;
        }
        ak += 1.0;
    }
    if (!found) {
        *nw = -2;
        return;
    }
    // Second search: from the highest order, when it lies above |z|.
    int kr = 1;
    if (inu >= iaz) {
        p1 = C(0.0, 0.0);
        p2 = C(1.0, 0.0);
        at = inu + 1.0;
        ck = div(C(at, 0.0), z);
        tst = std::sqrt(at / (az * tol));
        bool second = false;
        found = false;
        for (int k = 1; k <= 80; ++k) {
            const C pt = p2;
            p2 = p1 - mul(ck, pt);
            p1 = pt;
            ck += r;
            ++kr;
            const double ap = cabs(p2);
            if (ap < tst) continue;
            if (second) {
                found = true;
                break;
            }
            ack = cabs(ck);
            const double flam = ack + std::sqrt(ack * ack - 1.0);
            const double fkap = ap / cabs(p1);
            rho = std::min(flam, fkap);
            tst *= std::sqrt(rho / (rho * rho - 1.0));
            second = true;
        }
        if (!found) {
            *nw = -2;
            return;
        }
    }
    // Backward recurrence with the normalising sum.
    const int kk = std::max(iaz + ns + 1, kr + inu);
    double fkk = kk;
    p1 = C(0.0, 0.0);
    p2 = C(scle, 0.0);
    const double fnf = fnu - ifnu;
    const double tfnf = fnf + fnf;
    double bk = std::exp(lngamma(fkk + tfnf + 1.0) - lngamma(fkk + 1.0) - lngamma(tfnf + 1.0));
    C sum(0.0, 0.0);
    auto step = [&]() {
        const C pt = p2;
        p2 = p1 + rs(fkk + fnf, mul(r, pt));
        p1 = pt;
        const double a = bk * (1.0 - tfnf / (fkk + tfnf));
        sum += rs(a + bk, p1);
        bk = a;
        fkk -= 1.0;
    };
    for (int i = 1; i <= kk - inu; ++i) step();
    cy[n - 1] = p2;
    for (int i = 2; i <= n; ++i) {
        step();
        cy[n - i] = p2;
    }
    for (int i = 1; i <= ifnu; ++i) step();
    // Normalisation.
    C pt = z;
    if (kscal == 2) pt = C(0.0, pt.imag());
    const C lr = clog(r);
    pt = C(-fnf * lr.real() + pt.real() - lngamma(1.0 + fnf), -fnf * lr.imag() + pt.imag());
    const C d = p2 + sum;
    const double ad = cabs(d);
    const double rad = 1.0 / ad;
    C e;
    if (!cexp(pt, &e)) {
        *nw = -3;
        return;
    }
    const C cnorm = mul(rs(rad, e), C(d.real() * rad, -d.imag() * rad));
    for (int i = 0; i < n; ++i) cy[i] = mul(cy[i], cnorm);
}
