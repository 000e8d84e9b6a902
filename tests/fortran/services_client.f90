! The frame services as a Fortran caller uses them: a file connected by
! x04acf and written both by the library and by the caller's own WRITE
! statements, character and complex arguments, character-, integer- and
! real-valued functions, logicals and IFAIL.
program services_client
  use checks
  implicit none
  character(len=30), external :: x05abf
  integer, external :: x05acf
  double precision, external :: a02abf, x05baf
  character(len=*), parameter :: fname = 'services_client_unit41.txt'
  character(len=40) :: line
  character(len=30) :: stamp
  integer :: ifail, itime(7), itime2(7), days
  double precision :: a(3), b(3), d1, d2, yr, yi, secs
  complex(kind(1d0)) :: ca(2), cb(2), dx
  character(len=80) :: title, prec, hw, os, comp, vend
  character(len=4) :: code
  integer :: major, minor

  ! Connect for writing, then the library and this program take turns.
  ifail = 0
  call x04acf(41, fname, 1, ifail)
  if (ifail /= 0) call fail('x04acf write')
  call x04baf(41, 'one, from the library')
  write (41, '(A)') 'two, from Fortran'
  call x04baf(41, 'three, from the library     ')
  ifail = 0
  call x04adf(41, ifail)
  if (ifail /= 0) call fail('x04adf')

  ! Appending through the library, then the caller's own WRITE.
  ifail = 0
  call x04acf(41, fname, 2, ifail)
  if (ifail /= 0) call fail('x04acf append')
  write (41, '(A)') 'four, appended by Fortran'
  call x04adf(41, ifail)

  ! Read back through the library, and with the caller's READ on the same unit.
  ifail = 0
  call x04acf(41, fname, 0, ifail)
  if (ifail /= 0) call fail('x04acf read')
  call x04bbf(41, line, ifail)
  if (ifail /= 0 .or. line /= 'one, from the library') call fail('read 1')
  read (41, '(A)') line
  if (line /= 'two, from Fortran') call fail('read 2')
  call x04bbf(41, line, ifail)
  if (line /= 'three, from the library') call fail('read 3')
  call x04bbf(41, line, ifail)
  if (line /= 'four, appended by Fortran') call fail('read 4')
  ifail = 1
  call x04bbf(41, line, ifail)
  if (ifail /= 1) call fail('end of file')
  call x04adf(41, ifail)

  ! Failures come back through IFAIL, never as a crash.
  ifail = 1
  call x04acf(6, fname, 1, ifail)
  if (ifail /= 3) call fail('unit 6 is connected')
  ifail = 1
  call x04acf(42, 'services_client_no_such_file.txt', 0, ifail)
  if (ifail /= 2) call fail('missing file')
  ifail = 1
  call x04acf(42, fname, 5, ifail)
  if (ifail /= 1) call fail('illegal mode')
  ifail = 1
  call x04adf(0, ifail)
  if (ifail /= 1) call fail('x04adf unit 0')

  ! Doubled precision keeps the 1 that plain double arithmetic loses.
  a = (/ 1d16, 1d0, -1d16 /)
  b = (/ 1d0, 1d0, 1d0 /)
  ifail = 0
  call x03aaf(a, 3, b, 3, 3, 1, 1, 0d0, 0d0, d1, d2, .true., ifail)
  if (ifail /= 0 .or. d1 /= 1d0 .or. d2 /= 0d0) call fail('x03aaf doubled')
  call x03aaf(a, 3, b, 3, 3, 1, 1, 0d0, 0d0, d1, d2, .false., ifail)
  if (d1 /= 0d0) call fail('x03aaf plain')
  ifail = 1
  call x03aaf(a, 3, b, 3, 3, 2, 1, 0d0, 0d0, d1, d2, .true., ifail)
  if (ifail /= 2) call fail('x03aaf ISIZEA')
  ca = (/ (1d0, 2d0), (3d0, -1d0) /)
  cb = (/ (2d0, 0d0), (0d0, 1d0) /)
  ifail = 0
  call x03abf(ca, 2, cb, 2, 2, 1, 1, (0.5d0, 0d0), dx, .true., ifail)
  if (ifail /= 0 .or. dx /= (3.5d0, 7d0)) call fail('x03abf')

  ! Complex helpers.
  if (a02abf(3d0, 4d0) /= 5d0) call fail('a02abf')
  call a02aaf(-3d0, -4d0, yr, yi)
  if (yr /= 1d0 .or. yi /= -2d0) call fail('a02aaf')

  ! Dates: a character-valued function and character arguments.
  itime = (/ 2024, 1, 1, 13, 5, 9, 123 /)
  stamp = x05abf(itime)
  if (stamp /= 'Mon  1st Jan 2024 13:05:09.123') call fail('x05abf')
  if (x05acf(stamp, '1 jan 2024 13:05:09.124') /= -1) call fail('x05acf')
  itime2 = (/ 2024, 3, 1, 13, 5, 9, 123 /)
  ifail = 0
  call x05adf(itime, itime2, days, secs, ifail)
  if (ifail /= 0 .or. days /= 60 .or. secs /= 0d0) call fail('x05adf')
  call x05aaf(itime)
  if (x05abf(itime) == '** Illegal date **') call fail('x05aaf')
  if (x05baf() < 0d0) call fail('x05baf')

  ! Identification: seven character arguments around two integers.
  call a00adf(title, prec, code, major, minor, hw, os, comp, vend)
  if (code /= 'KVX4') call fail('a00adf product code')
  if (vend /= 'the vendor library 4.4.0') call fail('a00adf vendor')
  if (major < 0 .or. minor < 0 .or. len_trim(title) == 0) call fail('a00adf release')

  call report()

end program
