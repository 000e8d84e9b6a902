# GSL (GPL) is the one-step suite's peer in its benchmark only, never linked
# into the library; without it the benchmark times this library alone.
find_library(QV_GSL_LIB gsl)
find_library(QV_GSLCBLAS_LIB gslcblas)
if(QV_GSL_LIB AND QV_GSLCBLAS_LIB)
  target_link_libraries(d02p_bench PRIVATE ${QV_GSL_LIB} ${QV_GSLCBLAS_LIB})
  target_compile_definitions(d02p_bench PRIVATE QV_HAVE_GSL)
endif()
