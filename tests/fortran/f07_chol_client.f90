! The positive-definite simple driver as a Fortran caller uses it: f07faf with
! a long UPLO (its hidden length is the caller's), and the published dposv.
program f07_chol_client
  use checks
  implicit none
  double precision :: a(3, 2), b(3, 1), a2(2, 2), b2(2, 1)
  integer :: info

  ! [4 2; 2 3] in a leading dimension of 3, b = (2, 1): x = (0.5, 0).
  a = reshape([4d0, 2d0, -9d0, -7d0, 3d0, -9d0], [3, 2])
  b = reshape([2d0, 1d0, -9d0], [3, 1])
  info = -1
  call f07faf('Lower', 2, 1, a, 3, b, 3, info)
  call check(info == 0, 'f07faf info')
  call check(a(1, 1) == 2d0 .and. a(2, 1) == 1d0, 'f07faf factor')
  call check(a(1, 2) == -7d0 .and. a(3, 1) == -9d0, 'f07faf other triangle')
  call check(abs(a(2, 2) - sqrt(2d0)) < 1d-15, 'f07faf last pivot')
  call check(abs(b(1, 1) - 0.5d0) < 1d-15 .and. abs(b(2, 1)) < 1d-15, 'f07faf solution')
  call check(b(3, 1) == -9d0, 'f07faf rows beyond n')

  ! The published name: an indefinite matrix gives INFO = 2 and B untouched.
  a2 = reshape([1d0, 2d0, 2d0, 1d0], [2, 2])
  b2 = reshape([5d0, 6d0], [2, 1])
  call dposv('U', 2, 1, a2, 2, b2, 2, info)
  call check(info == 2, 'dposv info')
  call check(b2(1, 1) == 5d0 .and. b2(2, 1) == 6d0, 'dposv b untouched')
  a2 = reshape([4d0, 2d0, 2d0, 3d0], [2, 2])
  call dposv('Upper', 2, 1, a2, 2, b2, 2, info)
  call check(info == 0, 'dposv solves')
  call check(abs(4d0 * b2(1, 1) + 2d0 * b2(2, 1) - 5d0) < 1d-14, 'dposv residual 1')
  call check(abs(2d0 * b2(1, 1) + 3d0 * b2(2, 1) - 6d0) < 1d-14, 'dposv residual 2')

  call report()
end program
