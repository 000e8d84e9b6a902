! What every Fortran client program uses to count and report failed checks.
module checks
  implicit none
  integer, save :: failures = 0
contains
  subroutine fail(what)
    character(len=*), intent(in) :: what
    print '(2A)', 'FAILED: ', what
    failures = failures + 1
  end subroutine

  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) call fail(what)
  end subroutine

  subroutine report()
    if (failures == 0) then
      print '(A)', 'ALL CHECKS PASSED'
    else
      print '(A,I0,A)', 'FAILED: ', failures, ' checks'
    end if
  end subroutine
end module
