#!/bin/sh
# Runs a reference LAPACK test program on the QL and RQ paths with the shim
# preloaded; passes when every path reports that all its tests passed.
# One thread: the problems are small.
# Usage: lapack_testers.sh TESTER INPUT SHIM LIBRARY
tester=$1 input=$2 shim=$3 lib=$4
if [ ! -x "$tester" ]; then
    echo "no $tester (liblapack-test): skipped"
    exit 2
fi
out=$(OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 LD_PRELOAD="$shim:$lib" "$tester" < "$input" 2>&1) || { echo "$out"; exit 1; }
echo "$out" | grep -E "tests for|failed|illegal" 
paths=$(echo "$out" | grep -c "All tests for .* passed the threshold")
if echo "$out" | grep -qiE "fail|illegal"; then exit 1; fi
[ "$paths" -eq 2 ]
