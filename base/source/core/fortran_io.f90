! Bridge to the Fortran run time's formatted record I/O on numbered units.
! Units are the run time's own, so they are shared with Fortran callers.
! Every routine reports a status (the IOSTAT value) instead of stopping,
! except qvio_read_record, whose read errors other than end of file end the
! process through the run time's own error handling.
! Calling convention: the gfortran one (arguments by address, character
! lengths as size_t after the last argument).

subroutine qvio_write_record(unit, rec, ios)
  implicit none
  integer, intent(in) :: unit
  character(len=*), intent(in) :: rec
  integer, intent(out) :: ios
  write (unit, '(A)', iostat=ios) rec
  if (ios == 0) flush (unit, iostat=ios)
end subroutine

subroutine qvio_flush(unit, ios)
  implicit none
  integer, intent(in) :: unit
  integer, intent(out) :: ios
  flush (unit, iostat=ios)
end subroutine

! Reads one record into rec (padded with blanks, or cut). ios: 0 or -1 at
! end of file.
subroutine qvio_read_record(unit, rec, ios)
  implicit none
  integer, intent(in) :: unit
  character(len=*), intent(out) :: rec
  integer, intent(out) :: ios
  ios = 0
  read (unit, '(A)', end=10) rec
  return
10 ios = -1
end subroutine

! connected = 1 when the unit is connected to a file; exists = 1 when the
! unit number is valid for the run time.
subroutine qvio_inquire(unit, connected, exists, ios)
  implicit none
  integer, intent(in) :: unit
  integer, intent(out) :: connected, exists, ios
  logical :: op, ex
  op = .false.
  ex = .false.
  inquire (unit=unit, opened=op, exist=ex, iostat=ios)
  connected = merge(1, 0, op)
  exists = merge(1, 0, ex)
end subroutine

! Sequential formatted connection. mode 0: existing file, read; 1: unknown,
! write from the start (the first write ends the old contents); 2: unknown,
! append.
subroutine qvio_open(unit, file, mode, ios)
  implicit none
  integer, intent(in) :: unit, mode
  character(len=*), intent(in) :: file
  integer, intent(out) :: ios
  select case (mode)
  case (0)
    open (unit=unit, file=file, status='OLD', action='READ', access='SEQUENTIAL', &
          form='FORMATTED', position='REWIND', iostat=ios)
  case (1)
    open (unit=unit, file=file, status='UNKNOWN', action='WRITE', access='SEQUENTIAL', &
          form='FORMATTED', position='REWIND', iostat=ios)
  case default
    open (unit=unit, file=file, status='UNKNOWN', action='WRITE', access='SEQUENTIAL', &
          form='FORMATTED', position='APPEND', iostat=ios)
  end select
end subroutine

! Direct unformatted connection. mode 0: existing file, read, recl 1;
! mode 1: unknown, write, recl given.
subroutine qvio_open_direct(unit, file, mode, recl, ios)
  implicit none
  integer, intent(in) :: unit, mode, recl
  character(len=*), intent(in) :: file
  integer, intent(out) :: ios
  if (mode == 0) then
    open (unit=unit, file=file, status='OLD', action='READ', access='DIRECT', &
          form='UNFORMATTED', recl=1, iostat=ios)
  else
    open (unit=unit, file=file, status='UNKNOWN', action='WRITE', access='DIRECT', &
          form='UNFORMATTED', recl=recl, iostat=ios)
  end if
end subroutine

subroutine qvio_close(unit, ios)
  implicit none
  integer, intent(in) :: unit
  integer, intent(out) :: ios
  close (unit=unit, status='KEEP', iostat=ios)
end subroutine

! Formats n values with the run-time format fmt into buf (blank-filled).
! A format the run time cannot parse or apply comes back as ios /= 0.
subroutine qvio_format_reals(fmt, vals, n, buf, ios)
  implicit none
  character(len=*), intent(in) :: fmt
  integer, intent(in) :: n
  double precision, intent(in) :: vals(*)
  character(len=*), intent(out) :: buf
  integer, intent(out) :: ios
  integer :: i
  character(len=512) :: msg
  buf = ' '
  write (buf, fmt, iostat=ios, iomsg=msg) (vals(i), i = 1, n)
end subroutine

subroutine qvio_format_complex(fmt, vals, n, buf, ios)
  implicit none
  character(len=*), intent(in) :: fmt
  integer, intent(in) :: n
  complex(kind(1.0d0)), intent(in) :: vals(*)
  character(len=*), intent(out) :: buf
  integer, intent(out) :: ios
  integer :: i
  character(len=512) :: msg
  buf = ' '
  write (buf, fmt, iostat=ios, iomsg=msg) (vals(i), i = 1, n)
end subroutine

subroutine qvio_format_ints(fmt, vals, n, buf, ios)
  implicit none
  character(len=*), intent(in) :: fmt
  integer, intent(in) :: n
  integer, intent(in) :: vals(*)
  character(len=*), intent(out) :: buf
  integer, intent(out) :: ios
  integer :: i
  character(len=512) :: msg
  buf = ' '
  write (buf, fmt, iostat=ios, iomsg=msg) (vals(i), i = 1, n)
end subroutine

! Reads a real from buf by list-directed input.
subroutine qvio_read_real(buf, x, ios)
  implicit none
  character(len=*), intent(in) :: buf
  double precision, intent(out) :: x
  integer, intent(out) :: ios
  read (buf, *, iostat=ios) x
end subroutine

! Local date and time: year, month, day, offset from UTC (minutes), hour,
! minute, second, millisecond.
subroutine qvio_date_time(values)
  implicit none
  integer, intent(out) :: values(8)
  call date_and_time(values=values)
end subroutine

subroutine qvio_cpu_time(t)
  implicit none
  double precision, intent(out) :: t
  call cpu_time(t)
end subroutine
