! A Fortran caller of the complex kernels: complex-valued functions
! (F06GAF, F06GBF, F06CLF, BLAS_ZSUM), a logical output, a real function of
! a complex vector, the character arguments of F06HQF and an extension
! routine that returns an array position.
program f06_cplx_client
  use checks, only: check, report
  implicit none
  interface
    complex(kind=8) function f06gaf(n, x, incx, y, incy)
      integer, intent(in) :: n, incx, incy
      complex(kind=8), intent(in) :: x(*), y(*)
    end function
    complex(kind=8) function f06gbf(n, x, incx, y, incy)
      integer, intent(in) :: n, incx, incy
      complex(kind=8), intent(in) :: x(*), y(*)
    end function
    complex(kind=8) function f06clf(a, b, fail)
      complex(kind=8), intent(in) :: a, b
      logical, intent(out) :: fail
    end function
    real(kind=8) function f06jjf(n, x, incx)
      integer, intent(in) :: n, incx
      complex(kind=8), intent(in) :: x(*)
    end function
    complex(kind=8) function blas_zsum(n, x, incx)
      integer, intent(in) :: n, incx
      complex(kind=8), intent(in) :: x(*)
    end function
    subroutine f06hqf(pivot, direct, n, alpha, x, incx, c, s)
      character(len=*), intent(in) :: pivot, direct
      integer, intent(in) :: n, incx
      complex(kind=8), intent(inout) :: alpha, x(*)
      real(kind=8), intent(out) :: c(*)
      complex(kind=8), intent(out) :: s(*)
    end subroutine
    subroutine blas_zamax_val(n, x, incx, k, r)
      integer, intent(in) :: n, incx
      complex(kind=8), intent(in) :: x(*)
      integer, intent(out) :: k
      real(kind=8), intent(out) :: r
    end subroutine
  end interface

  complex(kind=8) :: x(3), y(3), z, alpha, xs(1), s(1)
  real(kind=8) :: c(1), r
  logical :: fail
  integer :: k

  x = [(1d0, 2d0), (0d0, -1d0), (3d0, 0d0)]
  y = [(3d0, 4d0), (2d0, 2d0), (-1d0, 1d0)]

  z = f06gaf(1, x, 1, y, 1)
  call check(z == (-5d0, 10d0), 'F06GAF value')
  z = f06gbf(1, x, 1, y, 1)
  call check(z == (11d0, -2d0), 'F06GBF value')
  z = f06gaf(3, x, 1, y, -1)    ! x(1) pairs with y(3)
  call check(z == x(1)*y(3) + x(2)*y(2) + x(3)*y(1), 'F06GAF negative increment')

  z = f06clf((1d0, 2d0), (3d0, 4d0), fail)
  call check(abs(z - (0.44d0, 0.08d0)) < 1d-15 .and. .not. fail, 'F06CLF quotient')
  z = f06clf((1d0, 0d0), (0d0, 0d0), fail)
  call check(fail, 'F06CLF failure flag')

  call check(f06jjf(1, [(3d0, 4d0)], 1) == 5d0, 'F06JJF norm')
  call check(blas_zsum(3, x, 1) == (4d0, 1d0), 'BLAS_ZSUM value')

  alpha = (3d0, 0d0)
  xs(1) = (4d0, 0d0)
  call f06hqf('Fixed', 'Backward', 1, alpha, xs, 1, c, s)
  call check(abs(real(alpha) - 5d0) < 1d-14 .and. abs(real(s(1)) + 0.8d0) < 1d-15, 'F06HQF sequence')

  call blas_zamax_val(2, [(1d0, 0d0), (9d0, 9d0), (3d0, 4d0)], 2, k, r)
  call check(k == 3 .and. r == 7d0, 'BLAS_ZAMAX_VAL position')

  call report()

end program
