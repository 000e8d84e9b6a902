! The Laplace inversions as a Fortran caller uses them: c06laf with a
! subroutine FUN(PR, PI, FR, FI) and c06lbf with a COMPLEX(8) function F(S),
! then c06lcf; the transform is 1/(s+1), whose inverse is exp(-t).
module transforms
  implicit none
  integer, save :: calls = 0
contains
  subroutine fun(pr, pi, fr, fi)
    double precision, intent(in) :: pr, pi
    double precision, intent(out) :: fr, fi
    complex(8) :: v
    calls = calls + 1
    v = 1d0 / (cmplx(pr, pi, kind=8) + 1d0)
    fr = dble(v)
    fi = aimag(v)
  end subroutine

  complex(8) function f(s)
    complex(8), intent(in) :: s
    calls = calls + 1
    f = 1d0 / (s + 1d0)
  end function
end module

program c06_laplace_client
  use checks
  use transforms
  implicit none
  integer, parameter :: mxterm = 200, mmax = 512
  double precision :: t(3), valinv(3), errest(3), work(4*mxterm + 2), alow, ahigh
  double precision :: sigma, b, acoef(mmax), errvec(8), finv
  integer :: ifail, nterms, na, nfeval, macoef, i

  t = (/ 0.5d0, 1d0, 3d0 /)
  ifail = -1
  call c06laf(fun, 3, t, valinv, errest, 1d-8, -1d0, 0.8d0, mxterm, nterms, na, alow, ahigh, nfeval, work, ifail)
  call check(ifail == 0, 'c06laf ifail')
  call check(nfeval == calls, 'c06laf counts every call of FUN')
  do i = 1, 3
    call check(abs(valinv(i) - exp(-t(i))) <= 1d-7, 'c06laf value')
  end do

  calls = 0
  sigma = -1d0
  b = 0d0
  ifail = -1
  call c06lbf(f, -1d0, sigma, b, 1d-10, mmax, macoef, acoef, errvec, ifail)
  call check(ifail == 0, 'c06lbf ifail')
  call check(sigma == -1d0 + 0.7d0 .and. b == 2.5d0 * (sigma + 1d0), 'c06lbf adjusts SIGMA and B')
  call check(calls == macoef/2 + 2, 'c06lbf evaluates the upper half circle only')
  do i = 1, 3
    ifail = -1
    call c06lcf(t(i), sigma, b, macoef, acoef, errvec, finv, ifail)
    call check(ifail == 0, 'c06lcf ifail')
    call check(abs(finv - exp(-t(i))) <= 1d-8, 'c06lcf value')
  end do
  call report()
end program
