# The single-sequence transforms are compared with FFTW and GSL (both GPL:
# linked into this benchmark only). Without them the benchmark is not built.
find_library(QV_FFTW3 fftw3)
find_library(QV_GSL gsl)
find_library(QV_GSLCBLAS gslcblas)
if(QV_FFTW3 AND QV_GSL AND QV_GSLCBLAS)
  target_link_libraries(${name} PRIVATE ${QV_FFTW3} ${QV_GSL} ${QV_GSLCBLAS} OpenMP::OpenMP_CXX)
else()
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  message(STATUS "${name}: FFTW or GSL not found, not built")
endif()
