! Coordinate storage as a Fortran caller uses it: an unordered triplet list
! with a duplicate and an explicit zero tidied by F11ZAF (long letter
! arguments), then products with the tidied matrix, its transpose, the
! symmetric product from a lower triangle, and the Hermitian product.
program f11_coo_client
  use checks
  implicit none
  integer, parameter :: n = 3
  integer :: nnz, ifail, irow(8), icol(8), istr(n + 1), iwork(n)
  double precision :: a(8), x(n), y(n)
  complex(kind(1d0)) :: ca(4), cx(2), cy(2)
  integer :: hrow(4), hcol(4)

  ! A = [1 0 2; 0 3 0; 4 0 5] given out of order, (3,3) split in two parts
  ! and an explicit zero at (2,1).
  nnz = 7
  a    = [2.5d0, 1d0, 0d0, 3d0, 4d0, 2d0, 2.5d0, 0d0]
  irow = [3, 1, 2, 2, 3, 1, 3, 0]
  icol = [3, 1, 1, 2, 1, 3, 3, 0]
  ifail = 0
  call f11zaf(n, nnz, a, irow, icol, 'Sum', 'Remove', istr, iwork, ifail)
  call check(ifail == 0 .and. nnz == 5, 'f11zaf count')
  call check(all(irow(1:5) == [1, 1, 2, 3, 3]) .and. all(icol(1:5) == [1, 3, 2, 1, 3]), 'f11zaf order')
  call check(all(a(1:5) == [1d0, 2d0, 3d0, 4d0, 5d0]), 'f11zaf values')
  call check(all(istr == [1, 3, 4, 6]) .and. all(iwork == [2, 1, 2]), 'f11zaf row starts')

  x = [1d0, 10d0, 100d0]
  call f11xaf('No transpose', n, nnz, a, irow, icol, 'Check', x, y, ifail)
  call check(ifail == 0 .and. all(y == [201d0, 30d0, 504d0]), 'f11xaf A x')
  call f11xaf('Transpose', n, nnz, a, irow, icol, 'No check', x, y, ifail)
  call check(ifail == 0 .and. all(y == [401d0, 30d0, 502d0]), 'f11xaf A^T x')

  ! The lower triangle of [1 2; 2 3] times (1, 1).
  call f11xef(2, 3, [1d0, 2d0, 3d0], [1, 2, 2], [1, 1, 2], 'C', [1d0, 1d0], y, ifail)
  call check(ifail == 0 .and. y(1) == 3d0 .and. y(2) == 5d0, 'f11xef')

  ! Hermitian [1 -i; i 1] from its lower triangle, times (0, 1).
  ca(1:3) = [(1d0, 0d0), (0d0, 1d0), (1d0, 0d0)]
  hrow(1:3) = [1, 2, 2]
  hcol(1:3) = [1, 1, 2]
  cx = [(0d0, 0d0), (1d0, 0d0)]
  call f11xsf(2, 3, ca, hrow, hcol, 'C', cx, cy, ifail)
  call check(ifail == 0 .and. cy(1) == (0d0, -1d0) .and. cy(2) == (1d0, 0d0), 'f11xsf')

  ! A bad TRANS comes back through IFAIL (quiet soft failure).
  ifail = 1
  call f11xaf('C', n, nnz, a, irow, icol, 'C', x, y, ifail)
  call check(ifail == 1, 'f11xaf bad TRANS')

  call report()
end program
