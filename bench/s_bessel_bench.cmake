# GSL (GPL) is a peer of this benchmark only, never linked into the library;
# without it those cases drop out.
find_library(QV_GSL_LIB gsl)
find_library(QV_GSLCBLAS_LIB gslcblas)
if(QV_GSL_LIB AND QV_GSLCBLAS_LIB)
  target_link_libraries(s_bessel_bench PRIVATE ${QV_GSL_LIB} ${QV_GSLCBLAS_LIB})
  target_compile_definitions(s_bessel_bench PRIVATE QV_HAVE_GSL)
endif()
