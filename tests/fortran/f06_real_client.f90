! The real vector kernels from Fortran: published argument lists, real
! function results, negative increments, and the test pseudo-environment
! set through character arguments.
program f06_real_client
  use checks
  implicit none
  double precision, external :: f06eaf, f06ejf
  double precision :: x(4), y(4), z(3)
  character(len=24) :: record

  x = [1d0, 2d0, 3d0, 4d0]
  y = [10d0, 20d0, 30d0, 40d0]
  if (f06eaf(4, x, 1, y, 1) /= 300d0) call fail('f06eaf')
  ! A negative increment walks y backwards: 1*40 + 2*30 + 3*20 + 4*10.
  if (f06eaf(4, x, 1, y, -1) /= 200d0) call fail('f06eaf negative increment')
  if (f06ejf(2, [3d0, 4d0], 1) /= 5d0) call fail('f06ejf')

  call f06ecf(4, 2d0, x, 1, y, 1)
  if (any(y /= [12d0, 24d0, 36d0, 48d0])) call fail('f06ecf')
  z = -1d0
  call f06fbf(3, 0d0, z, 1)
  if (any(z /= 0d0)) call fail('f06fbf')

  ! The pseudo-environment: character arguments with hidden lengths.
  call f06aatn('QEVTESTBLASENV', '     6     3     1     0')
  call f06aaun('QEVTESTBLASENV', record)
  if (record /= '     6     3     1     0') call fail('f06aaun')

  call report()
end program
