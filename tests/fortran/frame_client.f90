! A Fortran program using the library the way a Fortran caller does: hidden
! character lengths, character and real function results, logicals, and
! units shared with the library.
program frame_client
  use checks
  implicit none
  double precision, external :: x02ajf, x02amf
  integer, external :: x02bbf, p01abf
  logical, external :: x02daf
  character(len=16), external :: p01abvn
  character(len=80) :: rec(2), line
  integer :: ifail, nerr, iflag, ios

  if (x02ajf() /= 2d0**(-53)) call fail('x02ajf')
  if (x02amf() <= tiny(1d0)) call fail('x02amf')
  if (x02bbf() /= huge(1)) call fail('x02bbf')
  if (.not. x02daf()) call fail('x02daf')

  ! A character-valued function: result buffer and length first.
  if (p01abvn('A B') /= 'A_B') call fail('p01abvn A B')
  if (p01abvn('123') /= '123_') call fail('p01abvn 123')

  ! The error unit, read and set.
  iflag = 0
  call x04aaf(iflag, nerr)
  if (nerr /= 6) call fail('x04aaf get')

  ! The library writes on a unit this program opened itself.
  open (unit=21, file='frame_client_unit21.txt', status='replace', action='write')
  write (21, '(A)') 'first, from Fortran'
  call x04baf(21, 'second, from the library        ')
  write (21, '(A)') 'third, from Fortran'
  close (21)
  open (unit=21, file='frame_client_unit21.txt', status='old', action='read')
  read (21, '(A)') line
  if (line /= 'first, from Fortran') call fail('unit 21 line 1')
  read (21, '(A)') line
  if (line /= 'second, from the library') call fail('unit 21 line 2')
  read (21, '(A)') line
  if (line /= 'third, from Fortran') call fail('unit 21 line 3')
  close (21)

  ! The library reads a unit this program opened: end of file, soft and quiet.
  open (unit=22, file='frame_client_unit21.txt', status='old', action='read')
  ifail = 1
  call x04bbf(22, line, ifail)
  if (ifail /= 0 .or. line /= 'first, from Fortran') call fail('x04bbf read')
  call x04bbf(22, line, ifail)
  call x04bbf(22, line, ifail)
  ifail = 1
  call x04bbf(22, line, ifail)
  if (ifail /= 1) call fail('x04bbf end of file')
  close (22)

  ! The error exit: soft and quiet returns the error number.
  rec(1) = ' ** A message.'
  rec(2) = ' ** Another line.'
  ifail = 1
  ifail = p01abf(ifail, 4, 'FRAMEC', 2, rec)
  if (ifail /= 4) call fail('p01abf soft quiet')
  ! Soft and noisy: the records and the exit lines go to the error unit,
  ! here a file this program opened.
  open (unit=23, file='frame_client_unit23.txt', status='replace', action='write')
  iflag = 1
  nerr = 23
  call x04aaf(iflag, nerr)
  ifail = -1
  ifail = p01abf(ifail, 4, 'FRAMEC', 2, rec)
  nerr = 6
  call x04aaf(iflag, nerr)
  close (23)
  open (unit=23, file='frame_client_unit23.txt', status='old', action='read')
  read (23, '(A)') line
  if (line /= ' ** A message.') call fail('error unit line 1')
  read (23, '(A)') line
  read (23, '(A)') line
  if (line /= ' ** ABNORMAL EXIT from QEV Library routine FRAMEC: IFAIL =     4') call fail('exit line')
  read (23, '(A)', iostat=ios) line
  if (line /= ' ** QEV soft failure - control returned') call fail('soft line')
  close (23)

  call report()

end program
