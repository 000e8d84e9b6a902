#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ gfortran make pkg-config binutils
  libopenblas-openmp-dev    # the vendor BLAS/LAPACK, OpenMP build
  libgtest-dev libgmock-dev # unit tests
  libbenchmark-dev          # bench/
  clang libclang-rt-14-dev  # tests/fuzz: clang and its libFuzzer (make fuzz)
  liblapack-test            # scripts/lapack-test: the reference LAPACK test programs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
