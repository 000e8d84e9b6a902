! A function of a symmetric matrix as a Fortran caller supplies it: f01eff
! with a subroutine F(IFLAG, N, X, FX, IUSER, RUSER) that scales by RUSER(1),
! counts its calls in IUSER(1) and can stop the routine through IFLAG.
module functions
  implicit none
contains
  subroutine f(iflag, n, x, fx, iuser, ruser)
    integer, intent(inout) :: iflag
    integer, intent(in) :: n
    double precision, intent(in) :: x(n)
    double precision, intent(out) :: fx(n)
    integer, intent(inout) :: iuser(*)
    double precision, intent(inout) :: ruser(*)
    iuser(1) = iuser(1) + 1
    fx = ruser(1) * x
    if (iuser(2) /= 0) iflag = iuser(2)
  end subroutine
end module

program f01_functions_client
  use checks
  use functions
  implicit none
  double precision :: a(3, 3), a0(3, 3), ruser(1)
  integer :: iuser(2), iflag, ifail, i, j

  a0 = reshape((/ 2d0, -1d0, 0d0, -1d0, 2d0, -1d0, 0d0, -1d0, 2d0 /), (/ 3, 3 /))
  a = a0
  iuser = (/ 0, 0 /)
  ruser(1) = 3d0
  ifail = -1
  call f01eff('L', 3, a, 3, f, iuser, ruser, iflag, ifail)
  call check(ifail == 0 .and. iflag == 0, 'f01eff succeeds')
  call check(iuser(1) == 1, 'F called once')
  do j = 1, 3
    do i = j, 3
      call check(abs(a(i, j) - 3d0*a0(i, j)) <= 1d-14, 'f01eff gives 3 A in the lower triangle')
    end do
  end do
  a = a0
  iuser = (/ 0, 7 /)
  ifail = 1
  call f01eff('U', 3, a, 3, f, iuser, ruser, iflag, ifail)
  call check(ifail == -6 .and. iflag == 7, 'IFLAG stops with -6')
  call check(all(a == a0), 'A unchanged after the stop')
  call report()
end program
