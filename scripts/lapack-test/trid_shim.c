/* Preload shim for the outside check of the tridiagonal eigenproblem
 * routines: each published LAPACK name jumps to this library's routine with
 * the same calling sequence (x86-64: every argument, hidden lengths
 * included, is left in its register or stack slot; the 64-bit lengths a
 * Fortran caller passes read correctly as 32-bit ones).
 *
 * Built as is, the names go to the user routines (DSTERF to the library's
 * own root-free QL/QR, the rest through their tail-call engines). Built with
 * -DQV_OWN_ENGINES, DSTEQR, ZSTEQR, DSTEIN and ZSTEIN go to the library's own
 * serial engines instead; -DQV_LBLKGS=1 makes DSTEIN reorthogonalise by
 * matrix-vector products rather than one vector at a time. -DQV_OWN_AUX adds
 * the auxiliaries (scaling, sorting, merging, 2 by 2 eigenvalues, plane
 * rotations, random numbers, the tridiagonal factorisation and solve, the
 * bisection kernels); these replace the vendor's own calls to them too, so
 * the rest of the vendor's symmetric eigensolvers run on them. */
#define FWD(pub, ours) \
    __asm__("\t.text\n\t.globl " #pub "_\n\t.type " #pub "_, @function\n" #pub "_:\n\tjmp " #ours "_@PLT\n");

FWD(dsterf, f08jff)
FWD(dstebz, f08jjf)

#ifndef QV_OWN_ENGINES
FWD(dsteqr, f08jef)
FWD(zsteqr, f08jsf)
FWD(dstein, f08jkf)
FWD(zstein, f08jxf)
#else
#ifndef QV_LBLKGS
#define QV_LBLKGS 0
#endif
FWD(dsteqr, f08jeyn)
FWD(zsteqr, f08jsyn)
FWD(zstein, f08jxun)

void f08jkun_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info,
              const int* lblkgs);

void dstein_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
             const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info) {
    static const int lblkgs = QV_LBLKGS;
    f08jkun_(n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info, &lblkgs);
}
#endif

#ifdef QV_OWN_AUX
FWD(dlascl, f08jevn)
FWD(zlascl, f08jsvn)
FWD(dlasrt, f08jewn)
FWD(dlamrg, f08fcmn)
FWD(dlae2, f08jexn)
FWD(dlartg, f08hewn)
FWD(dlaruv, f08jkwn)
FWD(dlarnv, f08jkxn)
FWD(dlagtf, f08jkzn)
FWD(dlagts, f08jkyn)
FWD(dlarrd, f08jltn)
FWD(dlaebz, f08jjzn)
#endif
