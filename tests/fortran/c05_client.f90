! The zero finders as a Fortran caller uses them: c05ayf with a Fortran
! function of X, IUSER and RUSER; a c05azf loop; c02agf with a LOGICAL; and
! c05bbf with COMPLEX*16 arguments and a LOGICAL offset.
module zero_functions
  implicit none
contains
  double precision function fa(x, iuser, ruser)
    double precision, intent(in) :: x
    integer, intent(inout) :: iuser(*)
    double precision, intent(inout) :: ruser(*)
    iuser(1) = iuser(1) + 1
    fa = exp(x) - ruser(1)
  end function
end module

program c05_client
  use checks
  use zero_functions
  implicit none
  double precision :: x, y, fx, c(17), ruser(1), a(0:3), z(2,3), w(8), resid
  integer :: iuser(1), ifail, ind, n
  logical :: scal
  complex(kind=8) :: zc, wc

  ! c05ayf: exp(x) = 3 on [0, 2], the count of calls in IUSER.
  iuser(1) = 0
  ruser(1) = 3d0
  ifail = 0
  call c05ayf(0d0, 2d0, 1d-12, 0d0, fa, x, iuser, ruser, ifail)
  call check(ifail == 0, 'c05ayf ifail')
  call check(abs(x - log(3d0)) <= 2d-12, 'c05ayf zero')
  call check(iuser(1) > 2, 'c05ayf calls counted in IUSER')

  ! c05azf: cos(x) = x, IFAIL untouched while IND /= 0.
  x = 0d0
  y = 1d0
  ind = 1
  ifail = 123
  do
    call c05azf(x, y, fx, 1d-13, 0, c, ind, ifail)
    if (ind == 0) exit
    call check(ifail == 123, 'c05azf leaves IFAIL alone while IND /= 0')
    fx = cos(x) - x
  end do
  call check(ifail == 0, 'c05azf ifail')
  call check(abs(x - 0.7390851332151607d0) <= 1d-12, 'c05azf zero')

  ! c02agf: (z-1)(z-2)(z-3) with a LOGICAL SCAL, which it keeps.
  a = (/ 1d0, -6d0, 11d0, -6d0 /)
  n = 3
  scal = .true.
  ifail = 0
  call c02agf(a, n, scal, z, w, ifail)
  call check(ifail == 0, 'c02agf ifail')
  call check(scal, 'c02agf keeps SCAL')
  call check(abs(z(1,3) - 1d0) <= 1d-14 .and. z(2,3) == 0d0, 'c02agf first zero in Z(.,N)')
  call check(abs(z(1,1) - 3d0) <= 1d-13 .and. abs(z(1,2) - 2d0) <= 1d-13, 'c02agf quadratic zeros')

  ! c05bbf: W_0(1) = 0.567..., W_1(i), with RESID.
  zc = (1d0, 0d0)
  ifail = 0
  call c05bbf(0, .false., zc, wc, resid, ifail)
  call check(ifail == 0, 'c05bbf ifail')
  call check(abs(wc - (0.5671432904097838d0, 0d0)) <= 1d-15, 'c05bbf W_0(1)')
  call check(resid <= 1d-15, 'c05bbf RESID')
  zc = (0d0, 1d0)
  call c05bbf(1, .false., zc, wc, resid, ifail)
  call check(abs(wc * exp(wc) - zc) <= 1d-14, 'c05bbf W_1(i) e^W = i')
  ! OFFSET true with the argument as an offset from -1/e.
  zc = (1d-6, 0d0)
  call c05bbf(0, .true., zc, wc, resid, ifail)
  call check(ifail == 0 .and. abs(wc + 1d0) < 3d-3, 'c05bbf offset form')

  call report()
end program
