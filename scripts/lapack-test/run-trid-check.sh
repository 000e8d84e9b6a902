#!/usr/bin/env bash
# Outside check of the tridiagonal eigenproblem routines: the reference
# LAPACK test programs (Debian's liblapack-test, xeigtstd and xeigtstz) on the
# SEP path of sep.in, which exercises DSTERF, DSTEQR/ZSTEQR, DSTEBZ and
# DSTEIN/ZSTEIN beside the rest of the symmetric eigenproblem, with this
# library's routines preloaded under the published names (trid_shim.c).
# Four shims: the user routines; the library's own serial engines for
# DSTEQR, ZSTEQR, DSTEIN, ZSTEIN; the same with DSTEIN reorthogonalising by
# matrix-vector products; the own engines with the own auxiliaries (scaling,
# sorting, rotations, random numbers, DLAGTF/DLAGTS, DLAEBZ; DLARRD too,
# though sep.in never reaches it) in place of the vendor's everywhere.
# Error exits are not tested: the library's parameter-error reporter stops
# the process.
#   scripts/lapack-test/run-trid-check.sh [build-dir]
# Prints the test programs' summary line for each run and ends with
# "lapack-trid: N passed, N failed"; exits 1 on a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test matrices are at most 20 by 20: threads only add spinning. With
# OMP_NUM_THREADS=4 the vendor's reductions round differently; one driver test
# of xeigtstz there (order 20, type 10, result 107: a cluster of 19 eigenvalues
# near 0) caught the own inverse iteration accepting an iterate at the second
# norm check (62.12 against the threshold 50); it accepts at the third now, and
# CTest runs this check on 4 threads too.
export OMP_NUM_THREADS=${OMP_NUM_THREADS:-1} OPENBLAS_NUM_THREADS=${OPENBLAS_NUM_THREADS:-1}

find_file() { { dpkg -L liblapack-test 2>/dev/null || true; } | grep -E "/$1(\.gz)?\$" | head -1 || true; }
read_file() { case "$1" in *.gz) zcat "$1" ;; *) cat "$1" ;; esac; }

input=$(find_file sep.in)
if [[ -z "$input" || -z "$(find_file xeigtstd)" ]]; then
    echo "liblapack-test is not installed" >&2
    exit 2
fi
# sep.in as shipped, with error exits off (the threshold stays the file's).
read_file "$input" | awk '{ if ($0 ~ /error exits/) sub(/^T/, "F"); print }' > "$work/sep.in"
threshold=$(awk '/Threshold/ { print $1 }' "$work/sep.in")

declare -A flags=([user]="" [own]="-DQV_OWN_ENGINES" [own-blocked]="-DQV_OWN_ENGINES -DQV_LBLKGS=1"
                  [own-aux]="-DQV_OWN_ENGINES -DQV_OWN_AUX")
passed=0 failed=0
for shim in user own own-blocked own-aux; do
    # shellcheck disable=SC2086
    gcc -shared -fPIC ${flags[$shim]} -o "$work/libqv_trid_$shim.so" "$here/trid_shim.c" \
        -L"$build" -lqorvex -Wl,-rpath,"$build"
    for kind in d z; do
        prog=$(find_file "xeigtst${kind}")
        out="$work/${kind}sep-$shim.out"
        echo "xeigtst${kind} sep.in, shim $shim, threshold $threshold"
        rc=0
        (cd "$work" && LD_PRELOAD="$work/libqv_trid_$shim.so" "$prog" < sep.in > "$out" 2>&1) || rc=$?
        if [[ $rc -ne 0 ]] || grep -qE 'Error termination|Backtrace' "$out"; then
            echo "xeigtst${kind} stopped (exit $rc):" >&2
            tail -20 "$out" >&2
            failed=$((failed + 1))
            continue
        fi
        # Failures are reported as " ... matrix ..., test(..) = ratio" lines
        # and counted in the summary; info errors as " ... returned INFO=".
        bad=$(grep -E 'failed to pass|INFO=|returned INFO' "$out" || true)
        good=$(grep -E 'All tests for .*passed the threshold' "$out" | sed 's/^ *//' || true)
        # One routine line and one driver line for each block size.
        runs=$(grep -c 'SEP:  NB =' "$out" || true)
        if [[ -n "$bad" || -z "$good" || $(grep -c . <<< "$good") -ne $((2 * runs)) ]]; then
            echo "${bad:-missing summary lines}" | head -20
            failed=$((failed + 1))
        else
            echo "$good"
            passed=$((passed + 1))
        fi
    done
done
echo "lapack-trid: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
