// E1(y) = -Ei(-y) for -708.3 <= y < 0: continued fractions below -6, a
// rational form about the zero x0 of the function above.
#include <array>
#include <cmath>

#include "qorvex/s.h"
#include "s/s01_log1p.hpp"

namespace {

// The zero of Ei on the positive axis, x0 = 0.3725074107813666..., as a
// double and the correction to it.
constexpr double kX0 = 0.3725074107813666;
constexpr double kX0Low = 1.3140183414386026e-17;
constexpr double kEuler = 0.5772156649015329;

// q(9) = n9/(m9 - y), q(k) = n(k)/(m(k) - y + q(k+1)) for k = 8 down to 1.
struct Fraction {
    double n9, m9;
    std::array<double, 8> n, m;   // k = 8 first
};

constexpr Fraction kBelow24{39784.597716741475, 175.33880126546597,
                            {3.9727710910041454, 137.790390235748, 117.17922050208645, 70.48318471804247,
                             -12.018776354715474, -7.992435957763397, -2.9999989404032497, 1.999999999990481},
                            {-223.1276707776324, -18.19496649298689, -27.97985286243054, -7.6314770162025365,
                             -15.285662363692964, -7.068109778950293, -5.00006640413131, -3.000000003209813}};
constexpr Fraction kBelow12{97.9240359921729, -1.647721172463463,
                            {64.03800405352416, 59.94932325667407, 253.8819315630708, 44.294131783379285,
                             1192.832423968601, 199.10044708177423, -10.935561953910913, 1.0015338520453427},
                            {-18.600921217264375, -10.006419139892849, -21.057407995480403, -0.9134835699998742,
                             -33.236125793439626, 24.954877304020595, 26.525758184527998, -1.8450862323912787}};
constexpr Fraction kBelow6{0.00015985179577047794, -2.645677793077147,
                           {4.644185932583287, 369.7412299772986, -8.79140105487544, 760.8194509086645,
                            28.523975481192487, 473.109718781605, -236.9210235636181, 1.249884822712448},
                           {-2.378372882815725, -24.211069569806536, 10.529763924590151, 19.456037795392817,
                            -30.157618638405932, 11.200110242272974, -3.988850730390541, 9.56513459197863}};

double fraction(const Fraction& f, double y) {
    double q = f.n9 / (f.m9 - y);
    for (int k = 0; k < 8; ++k) q = f.n[k] / (f.m[k] - y + q);
    return q;
}

// Numerator and denominator of the rational form on (-6, 0): three-term
// recurrences in t from u(9) down to u(1).
struct Recurrence {
    double u9, c8, c7;
    std::array<double, 6> c;   // k = 6 down to 1
    double c0;
};
constexpr Recurrence kNum{-12.96370260247483,
                          -1283.1220659262,
                          -14274.10879759453,
                          {-1429984.157209161, -313986.60864247265, -353778096.9443113, 319843542.3523774,
                           -25301823984.59902, 12177698136.199594},
                          -416580813336.0499};
constexpr Recurrence kDen{76.88671875,
                          -5564.8470543369085,
                          194107.8076888488,
                          {-4264843.481217716, 64698830.95657643, -701085687.7421595, 5422961798.447295,
                           -28986272696.554497, 98900934262.48175},
                          -179347498371.5101};

double recurrence(const Recurrence& r, double t) {
    double u2 = r.u9;                 // u(k+2)
    double u1 = r.c8 + t * u2;        // u(k+1)
    double u = r.c7 + t * u1;         // u(7)
    for (double c : r.c) {
        u2 = u1;
        u1 = u;
        u = c - u2 + t * u1;
    }
    // u = u(1), u1 = u(2).
    return r.c0 + t * u - 2.0 * u1;
}

}  // namespace

extern "C" double s13aazn_(const double* px) {
    const double y = *px;
    if (y <= -24.0) {
        const double q = fraction(kBelow24, y);
        return std::exp(-y) * (1.0 - (q + 1.0000000000000049) / y) / y;
    }
    if (y <= -12.0) return std::exp(-y) * (fraction(kBelow12, y) + 0.9999933106160569) / y;
    if (y <= -6.0) return std::exp(-y) * (fraction(kBelow6, y) + 0.9981193787537397) / y;
    // Distance from the zero x0 of the function, and d = -c/x0, 1 + d = -y/x0.
    const double c = (y + kX0) + kX0Low;
    const double d = -(c / kX0);
    if (d > -1.0) {
        const double t = -0.6666666666666666 * y - 2.0;
        const double ratio = recurrence(kNum, t) * c / recurrence(kDen, t);
        // ln(1 + d) = ln(-y/x0). Near the zero (d small) from ln(1+x) of d;
        // for |y| < x0/2, c has lost the low digits of y, and 1 + d carries
        // only the absolute error of c: there the quotient -y/x0, which is
        // correct to rounding, goes to the logarithm itself.
        const double ln = d < -0.5 ? std::log(-y / kX0) : qv::s01::log1p(d);
        return ratio - ln;
    }
    return -std::log(-y) - kEuler;
}
