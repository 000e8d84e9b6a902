# The coordinate-storage products and sorters are compared with Eigen's
# sparse matrices (header-only, linked into this benchmark only). Without
# Eigen the benchmark times this library alone.
find_path(QV_EIGEN3_INCLUDE Eigen/SparseCore PATH_SUFFIXES eigen3)
if(QV_EIGEN3_INCLUDE)
  target_include_directories(${name} SYSTEM PRIVATE ${QV_EIGEN3_INCLUDE})
  target_compile_definitions(${name} PRIVATE QV_HAVE_EIGEN)
endif()
