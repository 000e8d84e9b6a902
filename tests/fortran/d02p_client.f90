! The one-step Runge-Kutta suite as a Fortran caller uses it: d02pvf with a
! CHARACTER TASK and a LOGICAL ERRASS, d02pcf to output points, then a second
! problem stepped by d02pdf with d02pxf ('B') and d02pwf; and d02bjf with the
! EXTERNAL default routines d02bjw, d02bjx and with its own OUTPUT and G.
module d02_functions
  implicit none
  integer :: nout = 0
  double precision :: lastout = -1d0
contains
  subroutine osc(t, y, yp)
    double precision, intent(in) :: t, y(*)
    double precision, intent(out) :: yp(*)
    yp(1) = y(2)
    yp(2) = -y(1)
  end subroutine
  subroutine fcn(x, y, f)
    double precision, intent(in) :: x, y(*)
    double precision, intent(out) :: f(*)
    f(1) = y(2)
    f(2) = -y(1)
  end subroutine
  subroutine out(xsol, y)
    double precision, intent(inout) :: xsol
    double precision, intent(in) :: y(*)
    nout = nout + 1
    lastout = xsol
    xsol = xsol + 0.25d0
  end subroutine
  double precision function g(x, y)
    double precision, intent(in) :: x, y(*)
    g = y(1)
  end function
end module

program d02p_client
  use checks
  use d02_functions
  implicit none
  double precision :: work(64), thres(2), y(2), yp(2), ymax(2), tgot, tnow, tw, yw(2), ypw(2), wrkint(16)
  double precision :: x, w(40)
  integer :: ifail, k
  double precision, external :: d02bjw
  external :: d02bjx

  ! d02pcf to output points with METHOD 2.
  thres = 1d-10
  y = (/ 1d0, 0d0 /)
  ifail = 0
  call d02pvf(2, 0d0, y, 6d0, 1d-8, thres, 2, 'Usual task', .false., 0d0, work, 64, ifail)
  call check(ifail == 0, 'd02pvf range task')
  do k = 1, 6
    tw = dble(k)
    ifail = 0
    call d02pcf(osc, tw, tgot, y, yp, ymax, work, ifail)
    call check(ifail == 0 .and. tgot == tw, 'd02pcf reaches TWANT')
    call check(abs(y(1) - cos(tw)) <= 1d-6, 'd02pcf solution')
  end do

  ! A second problem, stepped, with dense output and a moved end point.
  y = (/ 1d0, 0d0 /)
  ifail = 0
  call d02pvf(2, 0d0, y, 1d0, 1d-8, thres, 1, 'c', .true., 0d0, work, 64, ifail)
  call check(ifail == 0, 'd02pvf step task with assessment')
  tnow = 0d0
  do while (tnow < 1d0)
    tw = tnow
    ifail = 0
    call d02pdf(osc, tnow, y, yp, work, ifail)
    call check(ifail == 0, 'd02pdf step')
  end do
  tw = (tw + tnow) / 2
  ifail = 0
  call d02pxf(tw, 'Both', 2, yw, ypw, osc, work, wrkint, 1, ifail)
  call check(ifail == 0, 'd02pxf')
  call check(abs(yw(1) - cos(tw)) <= 1d-6 .and. abs(ypw(1) + sin(tw)) <= 1d-5, 'd02pxf values')
  ifail = 0
  call d02pwf(2d0, ifail)
  call check(ifail == 0, 'd02pwf')
  do while (tnow < 2d0)
    ifail = 0
    call d02pdf(osc, tnow, y, yp, work, ifail)
    call check(ifail == 0, 'd02pdf after d02pwf')
  end do
  call check(abs(y(1) - cos(2d0)) <= 1d-6, 'd02pdf to the new end')

  ! d02bjf with the defaults, then with its own OUTPUT and G.
  x = 0d0
  y = (/ 1d0, 0d0 /)
  ifail = 0
  call d02bjf(x, 2d0, 2, y, fcn, 1d-9, 'Default', d02bjx, d02bjw, w, ifail)
  call check(ifail == 0 .and. x == 2d0, 'd02bjf defaults')
  call check(abs(y(1) - cos(2d0)) <= 1d-7, 'd02bjf solution')
  x = 0d0
  y = (/ 1d0, 0d0 /)
  ifail = 0
  call d02bjf(x, 5d0, 2, y, fcn, 1d-9, 'r', out, g, w, ifail)
  call check(ifail == 0, 'd02bjf event')
  call check(abs(x - 2d0 * atan(1d0)) <= 1d-8, 'd02bjf zero of cos')
  call check(nout == 7 .and. lastout == 1.5d0, 'd02bjf output points before the zero')

  call report()
end program
