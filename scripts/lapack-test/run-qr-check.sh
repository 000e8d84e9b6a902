#!/bin/sh
# Runs Debian's LAPACK linear-equation test programs on the QR, LQ, pivoted
# QR, RZ and least-squares paths with this library's engines preloaded under
# the published names (error exits off: a bad argument stops the process
# here instead of returning to the test program's own error handler). One
# thread each: the test programs are small and the machine is shared.
#
# Exits 2 when liblapack-test is not installed, 1 when a path fails.
#
#     scripts/lapack-test/run-qr-check.sh BUILD_DIR [OUT_DIR]
set -eu
build=$(realpath "$1")
out=${2:-$build/outside}
here=$(dirname "$(realpath "$0")")
bin=/usr/lib/x86_64-linux-gnu/lapack
if [ ! -x "$bin/xlintstd" ] || [ ! -x "$bin/xlintstz" ]; then
    echo "liblapack-test is not installed: skipped"
    exit 2
fi
mkdir -p "$out"
g++ -O2 -shared -fPIC -I"$here/../../include" "$here/qr_shim.cpp" -L"$build" -lqorvex \
    -Wl,-rpath,"$build" -o "$out/libqrshim.so"
status=0
for p in d z; do
    OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 LD_PRELOAD="$out/libqrshim.so" "$bin/xlintst$p" <"$here/lin_qr_$p.in" >"$out/lin_qr_$p.out" 2>&1 || status=1
    grep -E "passed|failed|out of|threshold" "$out/lin_qr_$p.out" || true
    if grep -qE "failed|illegal|Error" "$out/lin_qr_$p.out"; then status=1; fi
    grep -q "passed the threshold" "$out/lin_qr_$p.out" || status=1
done
exit $status
