! Matrix printing as a Fortran program uses it: character arrays of labels
! (one hidden length for the whole array), the advisory unit pointed at a
! unit this program opened, and IFAIL back from a bad format.
program print_client
  use checks
  implicit none
  double precision :: a(2, 4)
  character(len=6) :: rlabs(2)
  character(len=2) :: clabs(4)
  character(len=80) :: line
  integer :: ifail, iflag, nadv, k

  a = reshape([1d0, 5d0, 2d0, 6d0, 3d0, 7d0, 4d0, 8d0], [2, 4])
  rlabs = ['first ', 'second']
  clabs = ['c1', 'c2', 'c3', 'c4']

  open (unit=24, file='print_client_unit24.txt', status='replace', action='write')
  iflag = 1
  nadv = 24
  call x04abf(iflag, nadv)
  ifail = 0
  call x04cbf('G', 'N', 2, 4, a, 2, '1PE10.2', 'Character labels, indent 3, 30 columns', &
              'C', rlabs, 'C', clabs, 30, 3, ifail)
  if (ifail /= 0) call fail('x04cbf ifail')
  ! An integer format for real values: IFAIL 1 returns quietly with the
  ! error number and prints nothing.
  ifail = 1
  call x04cbf('G', 'N', 2, 4, a, 2, 'I5', 'Bad', 'N', rlabs, 'N', clabs, 80, 0, ifail)
  if (ifail == 0) call fail('x04cbf bad format accepted')
  nadv = 6
  call x04abf(iflag, nadv)
  close (24)

  open (unit=24, file='print_client_unit24.txt', status='old', action='read')
  read (24, '(A)') line
  if (line /= '    Character labels, indent 3') call fail('title line 1')
  read (24, '(A)') line
  if (line /= '    , 30 columns') call fail('title line 2')
  read (24, '(A)') line
  if (line /= '                   c1') call fail('column label')
  read (24, '(A)') line
  if (line /= '     first   1.00E+00') call fail('row label first')
  read (24, '(A)') line
  if (line /= '    second   5.00E+00') call fail('row label second')
  ! The last block ends with c4's column; nothing from the bad call follows.
  do k = 1, 12
    read (24, '(A)') line
  end do
  if (line /= '    second   8.00E+00') call fail('last line')
  read (24, '(A)', iostat=k) line
  if (k == 0) call fail('output after the last block')
  close (24)

  call report()
end program
