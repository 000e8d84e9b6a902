// The formula pairs of the one-step suite and their constants, the machine
// constants of the save array, and the call-state manager.
#include <cmath>
#include <cstring>

#include "d/d02p_state.hpp"
#include "qorvex/d02.h"
#include "qorvex/frame.h"

namespace {

// A pair as data: rows of A (stage 2 on, j < i), nodes, lower-order weights,
// and for a pair that is not FSAL the higher-order weights.
struct Pair {
    int s;
    const double* a;  // rows 2..s packed: row i holds i-1 values
    const double* c;
    const double* b;
    const double* w;  // null for FSAL pairs
};

// Bogacki and Shampine, "A 3(2) pair of Runge-Kutta formulas", Appl. Math.
// Lett. 2 (1989) 321-325.
constexpr double kA1[] = {
    1.0 / 2,
    0.0, 3.0 / 4,
    2.0 / 9, 1.0 / 3, 4.0 / 9,
};
constexpr double kC1[] = {0.0, 1.0 / 2, 3.0 / 4, 1.0};
constexpr double kB1[] = {7.0 / 24, 1.0 / 4, 1.0 / 3, 1.0 / 8};

// Bogacki and Shampine, "An efficient Runge-Kutta (4,5) pair", Comput. Math.
// Appl. 32 (1996) 15-28: the eight-stage pair, its lower-order weights
// (the first of the paper's two fourth-order formulas), then the three extra
// stages of its continuous extension (rows 9 to 11, up to column i-1).
constexpr double kA2[] = {
    1.0 / 6,
    2.0 / 27, 4.0 / 27,
    183.0 / 1372, -162.0 / 343, 1053.0 / 1372,
    68.0 / 297, -4.0 / 11, 42.0 / 143, 1960.0 / 3861,
    597.0 / 22528, 81.0 / 352, 63099.0 / 585728, 58653.0 / 366080, 4617.0 / 20480,
    174197.0 / 959244, -30942.0 / 79937, 8152137.0 / 19744439, 666106.0 / 1039181, -29421.0 / 29068,
    482048.0 / 414219,
    587.0 / 8064, 0.0, 4440339.0 / 15491840, 24353.0 / 124800, 387.0 / 44800, 2152.0 / 5985, 7267.0 / 94080,
    0.07405598958333333, 0.0, 0.28964485093442743, 0.12839214966168092, -0.003779296875, 0.014230019493177388,
    -0.03379371279761905, 0.03125,
    -0.06358724036162344, 0.5742461924818869, -0.06365063007249953, 0.043159777438314964, 0.8370112883898733,
    -0.34045447246719235, 0.04926503818334922, -0.006882677669165967, -0.19577394258960973,
    0.0636090772400987, 0.01057854182854183, 0.06600100945670531, 0.02048391555358402, 0.003682270330219549,
    0.155258632271002, -0.08509702513818027, 0.1, -0.1, -0.12340531043086005,
};
constexpr double kC2[] = {0.0, 1.0 / 6, 2.0 / 9, 3.0 / 7, 2.0 / 3, 3.0 / 4, 1.0, 1.0, 1.0 / 2, 5.0 / 6, 1.0 / 9};
constexpr double kB2[] = {2479.0 / 34992,  0.0,          123.0 / 416,       612941.0 / 3411720,
                          43.0 / 1440,     2272.0 / 6561, 79937.0 / 1113912, 3293.0 / 556956};
// Early error estimate of the 5(4) pair at stage 7: E(1..7).
constexpr double kE2[] = {-3.0 / 1280, 0.0, 0.0103760754048583, -0.016490384615384615, 243.0 / 12800, -1.0 / 95, 0.0};
// Interpolation coefficients of the 5(4) pair, R(i, m) for stage i = 1..11
// (rows) and m = 1..5 (columns).
constexpr double kR2[11][5] = {
    {-3.286970880342794, -16.577402175822957, -34.205462244802526, -32.3898455311264, -11.547607240534195},
    {0, 0, 0, 0, 0},
    {-12.035023433323735, -57.04845970564873, -106.67089628427365, -88.6167609184745, -27.245925284262768},
    {-7.1817638119804785, -32.574021109464375, -58.88620099925996, -47.606576610356406, -14.307769126529058},
    {-0.42308609214859216, -1.748617963826297, -3.000847537878788, -2.396355195730196, -0.7296779223862557},
    {-6.861647087941218, -1.7935169069960781, 34.32116842799104, 48.73369270891472, 19.121088881250603},
    {-4.171109693877551, -24.563201530612243, -51.67541454081633, -45.88220663265306, -14.676126700680273},
    {9.3125, 39.078125, 73.671875, 62.359375, 19.453125},
    {16, 66.33333333333333, 103, 71, 18.333333333333332},
    {-3.3528990003856314, -30.106238940962648, -73.55422182095978, -70.20132282057416, -23.400440940191388},
    {12, 59, 117, 105, 35},
};

// Prince and Dormand, "High order embedded Runge-Kutta formulae", J. Comput.
// Appl. Math. 7 (1981) 67-75: RK8(7)13M, as the rationals published there.
constexpr double kA3[] = {
    1.0 / 18,
    1.0 / 48, 1.0 / 16,
    1.0 / 32, 0.0, 3.0 / 32,
    5.0 / 16, 0.0, -75.0 / 64, 75.0 / 64,
    3.0 / 80, 0.0, 0.0, 3.0 / 16, 3.0 / 20,
    29443841.0 / 614563906, 0.0, 0.0, 77736538.0 / 692538347, -28693883.0 / 1125000000, 23124283.0 / 1800000000,
    16016141.0 / 946692911, 0.0, 0.0, 61564180.0 / 158732637, 22789713.0 / 633445777, 545815736.0 / 2771057229,
    -180193667.0 / 1043307555,
    39632708.0 / 573591083, 0.0, 0.0, -433636366.0 / 683701615, -421739975.0 / 2616292301,
    100302831.0 / 723423059, 790204164.0 / 839813087, 800635310.0 / 3783071287,
    246121993.0 / 1340847787, 0.0, 0.0, -37695042795.0 / 15268766246, -309121744.0 / 1061227803,
    -12992083.0 / 490766935, 6005943493.0 / 2108947869, 393006217.0 / 1396673457, 123872331.0 / 1001029789,
    -1028468189.0 / 846180014, 0.0, 0.0, 8478235783.0 / 508512852, 1311729495.0 / 1432422823,
    -10304129995.0 / 1701304382, -48777925059.0 / 3047939560, 15336726248.0 / 1032824649,
    -45442868181.0 / 3398467696, 3065993473.0 / 597172653,
    185892177.0 / 718116043, 0.0, 0.0, -3185094517.0 / 667107341, -477755414.0 / 1098053517,
    -703635378.0 / 230739211, 5731566787.0 / 1027545527, 5232866602.0 / 850066563, -4093664535.0 / 808688257,
    3962137247.0 / 1805957418, 65686358.0 / 487910083,
    403863854.0 / 491063109, 0.0, 0.0, -5068492393.0 / 434740067, -411421997.0 / 543043805,
    652783627.0 / 914296604, 11173962825.0 / 925320556, -13158990841.0 / 6184727034, 3936647629.0 / 1978049680,
    -160528059.0 / 685178525, 248638103.0 / 1413531060, 0.0,
};
constexpr double kC3[] = {0.0,       1.0 / 18,   1.0 / 12, 1.0 / 8, 5.0 / 16, 3.0 / 8,
                          59.0 / 400, 93.0 / 200, 5490023248.0 / 9719169821, 13.0 / 20,
                          1201146811.0 / 1299019798, 1.0, 1.0};
// Seventh-order (error estimating) and eighth-order (propagated) weights.
constexpr double kB3[] = {13451932.0 / 455176623,  0.0, 0.0, 0.0, 0.0, -808719846.0 / 976000145,
                          1757004468.0 / 5645159321, 656045339.0 / 265891186, -3867574721.0 / 1518517206,
                          465885868.0 / 322736535,  53011238.0 / 667516719, 2.0 / 45, 0.0};
constexpr double kW3[] = {14005451.0 / 335480064,  0.0, 0.0, 0.0, 0.0, -59238493.0 / 1068277825,
                          181606767.0 / 758867731, 561292985.0 / 797845732, -1041891430.0 / 1371343529,
                          760417239.0 / 1151165299, 118820643.0 / 751138087, -528747749.0 / 2220607170, 1.0 / 4};

constexpr int kMap1[] = {0, 1, 2, 3};
constexpr int kMap2[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kMap3[] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 7, 8, 9, 1};

struct Constants {
    int s, fsal_col, iter, secondary, degree, nvec, separate;
    bool fsal, interp;
    double expo, evals, radius, tangent;
    const int* map;
};
constexpr Constants kConst[3] = {
    {4, 3, 7, 3, 3, 2, 0, true, true, 1.0 / 3, 3, 2.3, 8.9, kMap1},
    {8, 7, 8, 2, 6, 6, 1, true, true, 1.0 / 5, 7, 3.9, 5.2, kMap2},
    {13, 1, 8, 2, 0, 0, 0, false, false, 1.0 / 8, 13, 5.2, 11.0, kMap3},
};

// Stores rows 2..rows of a packed lower triangle, every A(i, j) with j < i.
void store_rows(const qv::d02p::Save& s, const double* a, int rows) {
    for (int i = 2; i <= rows; ++i)
        for (int j = 1; j < i; ++j) s.A(i, j) = *a++;
}

}  // namespace

extern "C" {

void d02pvxn_(double* eps, double* safe) {
    *eps = x02ajfn_();
    *safe = x02amfn_();
}

void d02pvyn_(const int*, int*, double* rwsav) {
    d02pvxn_(&rwsav[22], &rwsav[23]);
    rwsav[24] = 10.0 * rwsav[22];
    rwsav[25] = std::sqrt(rwsav[22]);
    rwsav[26] = std::pow(rwsav[22], 1.0 / 3.0);
    rwsav[27] = std::sqrt(rwsav[23]);
}

void d02pvzn_(const int* method, int* s_out, int* separate, int* nvec, qv_logical* lwsav, int* iwsav,
              double* rwsav) {
    const qv::d02p::Save s{lwsav, iwsav, rwsav};
    const int m = (*method == 2 || *method == 3) ? *method : 1;
    const Constants& k = kConst[m - 1];
    s.I(42) = m;
    s.I(41) = k.s;
    s.setL(2, k.fsal);
    s.setL(7, k.interp);
    s.R(9) = k.expo;
    s.R(7) = k.evals;
    s.I(3) = k.fsal_col;
    s.I(4) = k.iter;
    s.I(5) = k.secondary;
    s.I(43) = k.degree;
    s.R(8) = 0.8;
    s.R(10) = k.radius;
    s.R(11) = k.tangent;
    for (int j = 1; j <= k.s; ++j) s.I(27 + j) = k.map[j - 1];
    if (m == 1) {
        store_rows(s, kA1, 4);
        for (int j = 1; j <= 4; ++j) s.C(j) = kC1[j - 1], s.B(j) = kB1[j - 1];
    } else if (m == 2) {
        store_rows(s, kA2, 11);
        for (int j = 1; j <= 11; ++j) s.C(j) = kC2[j - 1];
        for (int j = 1; j <= 8; ++j) s.B(j) = kB2[j - 1];
        for (int j = 1; j <= 7; ++j) s.R(302 + j) = kE2[j - 1];
        for (int i = 1; i <= 11; ++i)
            for (int mm = 1; mm <= 5; ++mm) s.R(247 + i + 11 * (mm - 1)) = kR2[i - 1][mm - 1];
    } else {
        store_rows(s, kA3, 13);
        for (int j = 1; j <= 13; ++j) s.C(j) = kC3[j - 1], s.B(j) = kB3[j - 1], s.W(j) = kW3[j - 1];
    }
    // Rounding level from the closest pair of distinct nodes.
    double dmin = 1.0;
    for (int i = 1; i < k.s; ++i)
        for (int j = i + 1; j <= k.s; ++j) {
            const double d = std::fabs(s.C(i) - s.C(j));
            if (d != 0.0 && d < dmin) dmin = d;
        }
    s.R(6) = s.R(25) / dmin;
    int cols = 0;
    for (int j = 2; j <= k.s; ++j) cols = k.map[j - 1] > cols ? k.map[j - 1] : cols;
    *s_out = cols;
    *separate = k.separate;
    *nvec = k.nvec;
    s.R(12) = 2.0;
    s.R(13) = 0.5;
    s.R(14) = 4.0;
    s.R(15) = 8.0;
    s.R(16) = 0.125;
}

void d02pdmn_(const int* ask, const char* name, int* state, int* words, int name_len) {
    int k = -1;
    for (int j = 0; j < 7; ++j)
        if (name_len >= 6 && std::memcmp(name, qv::d02p::kWordNames[j], 6) == 0) k = j;
    if (*ask != 0) {
        for (int j = 0; j < 7; ++j)
            if (words[j] == 1) {
                *state = 1;
                return;
            }
        if (k >= 0) *state = words[k];
        return;
    }
    if (k == 0 && *state == -1) {
        for (int j = 0; j < 7; ++j) words[j] = -1;
        return;
    }
    if (k >= 0) words[k] = *state;
}

}  // extern "C"
