! The older one-step drivers and the Runge-Kutta-Nystrom suite as a Fortran
! caller uses them: d02bgf and d02bhf (with a REAL*8 FUNCTION G), then
! d02lxf with LOGICAL START (in and out), ONESTP and HIGH, d02laf with
! FCN(NEQ, T, Y, F), d02lyf and d02lzf.
module d02_mn_functions
  implicit none
contains
  subroutine osc(x, y, f)
    double precision, intent(in) :: x, y(*)
    double precision, intent(out) :: f(*)
    f(1) = y(2)
    f(2) = -y(1)
  end subroutine
  real*8 function g(x, y)
    double precision, intent(in) :: x, y(*)
    g = y(1)
  end function
  subroutine harm(neq, t, y, f)
    integer, intent(in) :: neq
    double precision, intent(in) :: t, y(neq)
    double precision, intent(out) :: f(neq)
    f = -y
  end subroutine
end module

program d02_merson_nystrom_client
  use checks
  use d02_mn_functions
  implicit none
  double precision, parameter :: pi = 3.141592653589793d0
  double precision :: x, xend, tol, y(2), w(2, 10), yp(2), ydp(2), rwork(56), thres(2), thresp(2)
  double precision :: t, tend, ywant(2), ypwant(2), hnext, hused, hstart, twant
  integer :: ifail, nsucc, nfail, natt
  logical :: start

  ! d02bgf: y1 = sin x reaches 0.5 at pi/6.
  x = 0d0
  xend = 2d0
  y = (/ 0d0, 1d0 /)
  tol = 1d-7
  ifail = 0
  call d02bgf(x, xend, 2, y, tol, 0d0, 1, 0.5d0, osc, w, ifail)
  call check(ifail == 0, 'd02bgf IFAIL')
  call check(abs(x - pi/6d0) < 1d-5, 'd02bgf X')

  ! d02bhf: g = y1 = cos x changes sign at pi/2; Y is interpolated there.
  x = 0d0
  xend = 3d0
  y = (/ 1d0, 0d0 /)
  tol = 1d-8
  ifail = 0
  call d02bhf(x, xend, 2, y, tol, 0, 0d0, osc, g, w, ifail)
  call check(ifail == 0, 'd02bhf IFAIL')
  call check(abs(x - pi/2d0) < 1d-6, 'd02bhf X')
  call check(abs(y(2) + 1d0) < 1d-6, 'd02bhf Y')

  ! A bad TOL with a soft failure.
  tol = 0d0
  ifail = 1
  call d02bhf(x, xend, 2, y, tol, 0, 0d0, osc, g, w, ifail)
  call check(ifail == 1, 'd02bhf TOL check')

  ! d02lxf / d02laf: y'' = -y, low order, one step at a time.
  thres = 0d0
  thresp = 0d0
  start = .true.
  ifail = 0
  call d02lxf(2, 0d0, 1d-9, thres, thresp, 0, start, .true., .false., rwork, 56, ifail)
  call check(ifail == 0, 'd02lxf IFAIL')
  call check(.not. start, 'd02lxf START returned false')
  t = 0d0
  tend = 2d0
  y = (/ 0d0, 1d0 /)
  yp = (/ 1d0, 0d0 /)
  do while (t < tend)
    ifail = 0
    call d02laf(harm, 2, t, tend, y, yp, ydp, rwork, 56, ifail)
    call check(ifail == 0, 'd02laf IFAIL')
    if (ifail /= 0) exit
    twant = t - 0.5d0*rwork(2)
    ifail = 0
    call d02lzf(2, t, y, yp, 2, twant, ywant, ypwant, rwork, 56, ifail)
    call check(ifail == 0, 'd02lzf IFAIL')
    call check(abs(ywant(1) - sin(twant)) < 1d-7, 'd02lzf y')
    call check(abs(ypwant(2) + sin(twant)) < 1d-7, 'd02lzf yp')
  end do
  call check(t == tend, 'd02laf reaches TEND')
  call check(abs(y(1) - sin(2d0)) < 1d-7 .and. abs(y(2) - cos(2d0)) < 1d-7, 'd02laf solution')
  call check(abs(ydp(1) + y(1)) < 1d-14, 'd02laf YDP')
  ifail = 0
  call d02lyf(2, hnext, hused, hstart, nsucc, nfail, natt, thres, thresp, rwork, 56, ifail)
  call check(ifail == 0 .and. nsucc > 1 .and. hstart > 0d0, 'd02lyf counts')

  ! A switch to the high order by a setup with START false; then d02lzf refuses.
  start = .false.
  ifail = 0
  call d02lxf(2, 0d0, 1d-10, thres, thresp, 0, start, .false., .true., rwork, 56, ifail)
  call check(ifail == 0, 'd02lxf HIGH')
  ifail = 0
  call d02laf(harm, 2, t, 5d0, y, yp, ydp, rwork, 56, ifail)
  call check(ifail == 0 .and. t == 5d0, 'd02laf high order')
  call check(abs(y(1) - sin(5d0)) < 1d-7, 'd02laf high order solution')
  ifail = 1
  call d02lzf(2, t, y, yp, 2, t, ywant, ypwant, rwork, 56, ifail)
  call check(ifail == 3, 'd02lzf high order refused')

  call report()
end program
