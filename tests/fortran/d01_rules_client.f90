! The quadrature rules as a Fortran caller uses them: d01bbf with a
! selector the caller wrote, d01baf with a Fortran function and a library
! selector, d01daf with Fortran limits and integrand.
module rules_callbacks
  implicit none
contains
  subroutine my_rule(iflag)
    integer, intent(out) :: iflag
    iflag = 0
  end subroutine

  double precision function fun(x)
    double precision, intent(in) :: x
    fun = x**3
  end function

  double precision function phi1(y)
    double precision, intent(in) :: y
    phi1 = y*y
  end function

  double precision function phi2(y)
    double precision, intent(in) :: y
    phi2 = y
  end function

  double precision function f(x, y)
    double precision, intent(in) :: x, y
    f = x + y
  end function
end module

program d01_rules_client
  use checks
  use rules_callbacks
  implicit none
  external :: d01bax
  double precision, external :: d01baf
  double precision :: weight(5), abscis(5), v, ans
  integer :: ifail, npts

  ifail = 0
  call d01bbf(my_rule, 0d0, 2d0, 0, 5, weight, abscis, ifail)
  call check(ifail == 0, 'd01bbf ifail')
  call check(abs(sum(weight) - 2d0) <= 1d-15, 'd01bbf weights sum to the length')
  call check(abscis(1) > abscis(5), 'd01bbf abscissae decreasing')

  ! Laguerre with a library selector, A = 0, B = 1, normal weights: the sum
  ! of w x^3 is the integral of x^3 exp(-x), 6.
  ifail = 0
  call d01bbf(d01bax, 0d0, 1d0, 0, 4, weight, abscis, ifail)
  call check(ifail == 0, 'd01bbf Laguerre ifail')
  call check(abs(sum(weight(1:4) * abscis(1:4)**3) - 6d0) <= 1d-13, 'd01bbf Laguerre moment')

  ifail = 0
  v = d01baf(my_rule, 0d0, 1d0, 4, fun, ifail)
  call check(ifail == 0, 'd01baf ifail')
  call check(abs(v - 0.25d0) <= 1d-15, 'd01baf result')

  ifail = 0
  call d01daf(0d0, 1d0, phi1, phi2, f, 1d-10, ans, npts, ifail)
  call check(ifail == 0, 'd01daf ifail')
  call check(abs(ans - 0.15d0) <= 1d-12, 'd01daf result')
  call check(npts > 0, 'd01daf npts')

  call report()
end program
