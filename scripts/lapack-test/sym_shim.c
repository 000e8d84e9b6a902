/* Preload shim for the outside check of the symmetric indefinite chapter:
 * each published LAPACK name jumps to this library's routine with the same
 * calling sequence (x86-64: every argument, hidden lengths included, is
 * left in its register or stack slot; the 64-bit lengths a Fortran caller
 * passes read correctly as 32-bit ones).
 *
 * Built with -DQV_OWN_REFINEMENT, the refinement names go to the library's
 * own refinement routines instead of the user routines (whose engines call
 * the vendor's). */
#define FWD(pub, ours) \
    __asm__("\t.text\n\t.globl " #pub "_\n\t.type " #pub "_, @function\n" #pub "_:\n\tjmp " #ours "_@PLT\n");

FWD(dsytrf, f07mdf)
FWD(dsytf2, f07mdzn)
FWD(dlasyf, f07mdyn)
FWD(dsytrs, f07mef)
FWD(dsytri, f07mjf)
FWD(dsycon, f07mgf)
#ifdef QV_OWN_REFINEMENT
FWD(dsyrfs, f07mhzn)
#else
FWD(dsyrfs, f07mhf)
#endif
FWD(dsysv, f07maf)
FWD(dsysvx, f07mbf)
FWD(dsptrf, f07pdf)
FWD(dsptrs, f07pef)
FWD(dsptri, f07pjf)
FWD(dspcon, f07pgf)
#ifdef QV_OWN_REFINEMENT
FWD(dsprfs, f07phzn)
#else
FWD(dsprfs, f07phf)
#endif
FWD(dspsv, f07paf)
FWD(dspsvx, f07pbf)
FWD(zhetrf, f07mrf)
FWD(zhetf2, f07mrzn)
FWD(zlahef, f07mryn)
FWD(zhetrs, f07msf)
FWD(zhetri, f07mwf)
FWD(zhecon, f07muf)
#ifdef QV_OWN_REFINEMENT
FWD(zherfs, f07mvzn)
#else
FWD(zherfs, f07mvf)
#endif
FWD(zhesv, f07mnf)
FWD(zhesvx, f07mpf)
FWD(zsytrf, f07nrf)
FWD(zsytf2, f07nrzn)
FWD(zlasyf, f07nryn)
FWD(zsytrs, f07nsf)
FWD(zsytri, f07nwf)
FWD(zsycon, f07nuf)
#ifdef QV_OWN_REFINEMENT
FWD(zsyrfs, f07nvzn)
#else
FWD(zsyrfs, f07nvf)
#endif
FWD(zsysv, f07nnf)
FWD(zsysvx, f07npf)
FWD(zhptrf, f07prf)
FWD(zhptrs, f07psf)
FWD(zhptri, f07pwf)
FWD(zhpcon, f07puf)
#ifdef QV_OWN_REFINEMENT
FWD(zhprfs, f07pvzn)
#else
FWD(zhprfs, f07pvf)
#endif
FWD(zhpsv, f07pnf)
FWD(zhpsvx, f07ppf)
FWD(zsptrf, f07qrf)
FWD(zsptrs, f07qsf)
FWD(zsptri, f07qwf)
FWD(zspcon, f07quf)
#ifdef QV_OWN_REFINEMENT
FWD(zsprfs, f07qvzn)
#else
FWD(zsprfs, f07qvf)
#endif
FWD(zspsv, f07qnf)
FWD(zspsvx, f07qpf)
