! The storage conversions as a Fortran caller uses them: the published
! names dtrttf, dtfttr and ztrttp with their hidden lengths, and the entry
! f01vef with lower-case letters.
program f01_conversions_client
  use checks
  implicit none
  integer, parameter :: n = 5
  double precision :: a(n, n), back(n, n), arf(n*(n+1)/2), arf2(n*(n+1)/2)
  complex(8) :: ca(3, 3), cap(6)
  integer :: info, i, j

  do j = 1, n
    do i = 1, n
      a(i, j) = 10*i + j
    end do
  end do
  call dtrttf('T', 'L', n, a, n, arf, info)
  call check(info == 0, 'dtrttf info')
  call f01vef('t', 'l', n, a, n, arf2, info)
  call check(info == 0 .and. all(arf == arf2), 'f01vef with lower-case letters gives the same')
  back = -1d0
  call dtfttr('T', 'L', n, arf, back, n, info)
  do j = 1, n
    do i = 1, n
      if (i >= j) then
        call check(back(i, j) == a(i, j), 'dtfttr triangle')
      else
        call check(back(i, j) == -1d0, 'dtfttr leaves the other triangle')
      end if
    end do
  end do
  do j = 1, 3
    do i = 1, 3
      ca(i, j) = cmplx(i, j, kind=8)
    end do
  end do
  call ztrttp('U', 3, ca, 3, cap, info)
  call check(info == 0 .and. cap(2) == ca(1, 2) .and. cap(6) == ca(3, 3), 'ztrttp packs the upper triangle')
  call report()
end program
