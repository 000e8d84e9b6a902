! The tridiagonal eigensolvers as a Fortran caller uses them: long selector
! arguments (their hidden lengths are the caller's), all eigenvalues of the
! matrix tridiag(-1, 2, -1), eigenvectors, and selected eigenpairs by
! bisection and inverse iteration.
program f08_tri_client
  use checks
  implicit none
  integer, parameter :: n = 5
  double precision, parameter :: pi = 3.141592653589793d0
  double precision :: d(n), e(n), z(n, n), work(5 * n), w(n), exact(n)
  complex(kind(1d0)) :: zc(n, n)
  integer :: info, i, m, nsplit, iblock(n), isplit(n), iwork(3 * n), ifailv(n)

  do i = 1, n
    exact(i) = 2d0 - 2d0 * cos(i * pi / (n + 1))
  end do

  d = 2d0
  e = -1d0
  call f08jff(n, d, e, info)
  call check(info == 0, 'f08jff info')
  call check(maxval(abs(d - exact)) < 1d-14, 'f08jff eigenvalues')

  d = 2d0
  e = -1d0
  call f08jef('Identity', n, d, e, z, n, work, info)
  call check(info == 0, 'f08jef info')
  call check(maxval(abs(d - exact)) < 1d-14, 'f08jef eigenvalues')
  call check(abs(sum(z(:, 1) ** 2) - 1d0) < 1d-14, 'f08jef unit vector')

  d = 2d0
  e = -1d0
  call f08jsf('Identity', n, d, e, zc, n, work, info)
  call check(info == 0 .and. maxval(abs(d - exact)) < 1d-14, 'f08jsf eigenvalues')

  d = 2d0
  e = -1d0
  call f08jjf('Indices', 'Block', n, 0d0, 0d0, 2, 3, 0d0, d, e, m, nsplit, w, iblock, isplit, work, iwork, info)
  call check(info == 0 .and. m == 2 .and. nsplit == 1, 'f08jjf count')
  call check(abs(w(1) - exact(2)) < 1d-14 .and. abs(w(2) - exact(3)) < 1d-14, 'f08jjf eigenvalues')

  call f08jkf(n, d, e, m, w, iblock, isplit, z, n, work, iwork, ifailv, info)
  call check(info == 0, 'f08jkf info')
  call check(abs(abs(sum(z(:, 1) * sin(2 * pi * [(i, i = 1, n)] / (n + 1)))) &
             / sqrt(sum(sin(2 * pi * [(i, i = 1, n)] / (n + 1)) ** 2)) - 1d0) < 1d-12, 'f08jkf vector')

  call report()
end program
