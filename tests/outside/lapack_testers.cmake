# The reference LAPACK test programs (Debian's liblapack-test) on the QL and
# RQ paths, the published names served by this library through a preload
# shim, error exits off. Skipped where the testers are not installed.
add_library(qv_lapack_qlrq_shim SHARED ${CMAKE_CURRENT_LIST_DIR}/lapack_qlrq_shim.cpp)
target_link_libraries(qv_lapack_qlrq_shim PRIVATE qorvex)
foreach(p d z)
  add_test(NAME outside.xlintst${p}_qlrq
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/lapack_testers.sh
                   /usr/lib/x86_64-linux-gnu/lapack/xlintst${p} ${CMAKE_CURRENT_LIST_DIR}/${p}test_qlrq.in
                   $<TARGET_FILE:qv_lapack_qlrq_shim> $<TARGET_FILE:qorvex>
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(outside.xlintst${p}_qlrq PROPERTIES SKIP_RETURN_CODE 2)
endforeach()
