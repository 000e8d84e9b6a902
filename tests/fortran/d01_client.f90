! The quadrature routines as a Fortran caller uses them: d01ajf with a
! Fortran function, d01auf with a vectorised subroutine, and the engine
! d01ajfn called directly with the a-form hook d01aja_fh and a function of
! X, IUSER and RUSER, its parameters in RUSER and its count in IUSER.
module integrands
  implicit none
contains
  double precision function f(x)
    double precision, intent(in) :: x
    f = x**0.3d0 * log(x)
  end function

  subroutine fv(x, v, n)
    integer, intent(in) :: n
    double precision, intent(in) :: x(n)
    double precision, intent(out) :: v(n)
    v = 1d0 / (1d0 + x*x)
  end subroutine

  double precision function fa(x, iuser, ruser)
    double precision, intent(in) :: x
    integer, intent(inout) :: iuser(*)
    double precision, intent(inout) :: ruser(*)
    iuser(1) = iuser(1) + 1
    fa = exp(ruser(1) * x)
  end function
end module

program d01_client
  use checks
  use integrands
  implicit none
  double precision, external :: d01aja_fh
  integer, parameter :: limit = 50
  double precision :: w(4*limit), result, abserr, ruser(1)
  integer :: iw(limit), ifail, iuser(1), ierr
  character(len=200) :: errbuf

  ifail = 0
  call d01ajf(f, 0d0, 1d0, 0d0, 1d-10, result, abserr, w, 4*limit, iw, limit, ifail)
  call check(ifail == 0, 'd01ajf ifail')
  call check(abs(result + 0.5917159763313609467d0) <= abserr, 'd01ajf result within abserr')
  call check(iw(1) >= 2 .and. w(1) == 0d0, 'd01ajf subdivision')

  ifail = 0
  call d01auf(fv, 0d0, 1d0, 2, 0d0, 1d-12, result, abserr, w, 4*limit, iw, limit, ifail)
  call check(ifail == 0, 'd01auf ifail')
  call check(abs(result - atan(1d0)) <= max(abserr, 1d-15), 'd01auf result')

  iuser(1) = 0
  ruser(1) = 2d0
  call d01ajfn(fa, d01aja_fh, 0d0, 1d0, 0d0, 1d-12, result, abserr, w, 4*limit, iw, limit, iuser, ruser, &
               errbuf, ierr)
  call check(ierr == 0, 'd01ajfn error number')
  call check(abs(result - (exp(2d0) - 1d0) / 2d0) <= 1d-13, 'd01ajfn result')
  call check(iuser(1) == 42*iw(1) - 21, 'd01ajfn calls counted in IUSER')

  ! An argument error with a soft failure.
  ifail = 1
  call d01ajf(f, 0d0, 1d0, 0d0, 1d-10, result, abserr, w, 3, iw, limit, ifail)
  call check(ifail == 6, 'd01ajf LW error')

  call report()
end program
