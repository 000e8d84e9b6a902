/* qorvex: numerical routines callable from Fortran, C and C++.
 *
 * Every argument is passed by address. Integers and logicals are 32-bit
 * (logical: 0 false, nonzero true); complex values are (real, imaginary)
 * pairs of doubles; each character argument's length follows the last
 * ordinary argument, in the order of the character arguments. Arrays are
 * column-major. Character-valued functions take their result buffer and its
 * length first. Complex-valued functions return their value. */
#ifndef QORVEX_H
#define QORVEX_H

#include "qorvex/types.h"

/* One header per chapter; each can also be included alone. */
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qorvex/print.h"
#include "qorvex/f06_real.h"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f06_rfp.h"
#include "qorvex/f07_tri.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_sym.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f12.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_band.h"
#include "qorvex/f07_band_own.h"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_qr_par.h"
#include "qorvex/f08_symtrd.h"
#include "qorvex/f08_qrcp.h"
#include "qorvex/f08_rz.h"
#include "qorvex/f08_ls.h"
#include "qorvex/f08_qr_user.h"
#include "qorvex/f08_tri.h"
#include "qorvex/f08_band.h"
#include "qorvex/f11_coo.h"
#include "qorvex/f04.h"
#include "qorvex/s.h"
#include "qorvex/s_bessel.h"
#include "qorvex/s_cbessel.h"
#include "qorvex/g05.h"
#include "qorvex/m01.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_quasi.h"
#include "qorvex/d01.h"
#include "qorvex/d02.h"
#include "qorvex/d02_merson.h"
#include "qorvex/d02_nystrom.h"
#include "qorvex/d01_rules.h"
#include "qorvex/c06.h"
#include "qorvex/c06_multi.h"
#include "qorvex/f01.h"
#include "qorvex/c06_series.h"
#include "qorvex/e04_options.h"
#include "qorvex/g05_disc.h"
#include "qorvex/c09.h"
#include "qorvex/c02.h"
#include "qorvex/c05.h"

#endif /* QORVEX_H */
