! The Bessel and Airy functions of complex argument as a Fortran caller
! uses them: complex arrays and scalars, the hidden lengths of SCAL and
! DERIV (longer than one character), and a soft failure in IFAIL.
program s_cbessel_client
  use checks
  implicit none
  complex(kind(1d0)) :: cy(3), ai, bi
  integer :: ifail, nz

  ifail = 1
  call s17def(0.5d0, (1d0, -2d0), 2, 'Scaled', cy, nz, ifail)
  call check(ifail == 0 .and. nz == 0, 's17def scaled')
  call check(abs(cy(1) - (0.2688588970557996d0, -0.00018688081629683606d0)) < 1d-15, 's17def J(0.5)')
  call check(abs(cy(2) - (0.044844611109622845d0, -0.1571333582349503d0)) < 1d-15, 's17def J(1.5)')

  ifail = 1
  call s17def(0d0, (0d0, 800d0), 1, 'U', cy, nz, ifail)
  call check(ifail == 2 .and. nz == 0, 's17def overflow soft failure')

  ifail = 1
  call s17dgf('Function', (0d0, 0d0), 'unscaled', ai, nz, ifail)
  call check(ifail == 0 .and. ai == (0.3550280538878172d0, 0d0), 's17dgf Ai(0)')

  ifail = 1
  call s17dhf('D', (0d0, 0d0), 'S', bi, ifail)
  call check(ifail == 0 .and. bi == (0.4482883573538264d0, 0d0), "s17dhf Bi'(0)")

  ifail = 1
  call s17dhf('X', (1d0, 0d0), 'X', bi, ifail)
  call check(ifail == 1, 's17dhf DERIV error')

  call report()
end program
