! The special functions' periphery as a Fortran caller uses them: complex
! function results (w(z), the general elliptic integral), complex output
! arguments (the Jacobian functions of complex argument), array routines
! (the Legendre functions, the vectorised Fresnel integral) and a soft
! failure returned in IFAIL.
program s_periph_client
  use checks
  implicit none
  complex(kind(1d0)), external :: s15ddf, s21daf
  double precision, external :: s21bbf, s21bhf, s20acf
  complex(kind(1d0)) :: w, sn, cn, dn, f
  double precision :: p(3), x(3), fx(3), v
  integer :: ifail, i

  ifail = 1
  w = s15ddf((0d0, 0d0), ifail)
  call check(ifail == 0 .and. w == (1d0, 0d0), 's15ddf at 0')
  w = s15ddf((-1d0, 2d0), ifail)
  call check(abs(w - conjg(s15ddf((1d0, 2d0), ifail))) == 0d0, 's15ddf second quadrant')

  ifail = 1
  f = s21daf((0.4d0, 0.3d0), 1d0, 1d0, 1d0, ifail)
  call check(ifail == 0 .and. abs(f - atan((0.4d0, 0.3d0))) < 1d-14, 's21daf at AKP = 1')

  ifail = 1
  call s21cbf((0.6d0, 0d0), 0.3d0, sn, cn, dn, ifail)
  call check(ifail == 0 .and. aimag(sn) == 0d0 .and. abs(real(sn)**2 + real(cn)**2 - 1d0) < 1d-15, 's21cbf real axis')

  ifail = 1
  call s22aaf(1, 0.6d0, -1, 1, p, ifail)
  call check(ifail == 0 .and. p(1) == 0d0 .and. abs(p(2) - 0.4d0) < 1d-16, 's22aaf order -1')

  x = (/ 0.5d0, 3d0, -7.25d0 /)
  ifail = 1
  call s20aqf(3, x, fx, ifail)
  do i = 1, 3
    call check(fx(i) == s20acf(x(i), ifail), 's20aqf equals s20acf')
  end do

  v = s21bbf(1d0, 2d0, 0d0, ifail)
  call check(ifail == 0 .and. abs(v - 1.3110287771460599d0) < 1d-15, 's21bbf')

  ifail = 1
  v = s21bhf(1d0, ifail)
  call check(ifail == 2 .and. v == huge(1d0), 's21bhf soft failure')

  call report()
end program
