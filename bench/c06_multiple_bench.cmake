# The multiple-sequence transforms are compared with FFTW and its OpenMP
# threads (GPL: linked into this benchmark only). Without it the benchmark
# is not built.
find_library(QV_FFTW3 fftw3)
find_library(QV_FFTW3_OMP fftw3_omp)
if(QV_FFTW3 AND QV_FFTW3_OMP)
  target_link_libraries(${name} PRIVATE ${QV_FFTW3_OMP} ${QV_FFTW3} OpenMP::OpenMP_CXX)
else()
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  message(STATUS "${name}: FFTW with OpenMP not found, not built")
endif()
