#!/usr/bin/env bash
# Outside check of the symmetric indefinite chapter: the reference LAPACK
# test programs (Debian's liblapack-test, xlintstd and xlintstz) on the DSY,
# DSP, ZHE, ZHP, ZSY and ZSP paths, with this library's routines preloaded
# under the published names (sym_shim.c): once with the user routines, once
# with the library's own refinement routines under the refinement names
# (shim own-refinement). Error exits are not tested: the
# library's parameter-error reporter stops the process.
#   scripts/lapack-test/run-sym-check.sh [build-dir]
# Prints the test programs' summary line for each path and ends with
# "lapack-sym: N passed, N failed" (one count per path); exits 1 on a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test matrices are at most 50 by 50: threads only add spinning.
export OMP_NUM_THREADS=${OMP_NUM_THREADS:-1} OPENBLAS_NUM_THREADS=${OPENBLAS_NUM_THREADS:-1}

find_file() { { dpkg -L liblapack-test 2>/dev/null || true; } | grep -E "/$1(\.gz)?\$" | head -1 || true; }
read_file() { case "$1" in *.gz) zcat "$1" ;; *) cat "$1" ;; esac; }

if [[ -z "$(find_file xlintstd)" ]]; then
    echo "liblapack-test is not installed" >&2
    exit 2
fi

declare -A flags=([user]="" [own-refinement]="-DQV_OWN_REFINEMENT")
passed=0 failed=0
for shim in user own-refinement; do
# shellcheck disable=SC2086
gcc -shared -fPIC ${flags[$shim]} -o "$work/libqv_sym_$shim.so" "$here/sym_shim.c" \
    -L"$build" -lqorvex -Wl,-rpath,"$build"
for kind in d z; do
    prog=$(find_file "xlintst${kind}")
    input=$(find_file "${kind}test.in")
    if [[ $kind == d ]]; then paths='DSY DSP'; else paths='ZHE ZHP ZSY ZSP'; fi
    # The 16-line header (the threshold stays the file's own) with error
    # exits off, then the chosen paths with all of their matrix types, so no
    # type list follows a path line.
    read_file "$input" | awk -v paths=" $paths " '
        NR <= 16 { if ($0 ~ /error exits/) sub(/^T/, "F"); print; next }
        index(paths, " " $1 " ") { print }
    ' > "$work/${kind}test.in"
    threshold=$(awk '/Threshold/ { print $1 }' "$work/${kind}test.in")
    echo "xlintst${kind}: paths $paths, shim $shim, threshold $threshold"
    rc=0
    (cd "$work" && LD_PRELOAD="$work/libqv_sym_$shim.so" "$prog" < "${kind}test.in" > "${kind}test.out" 2>&1) || rc=$?
    if [[ $rc -ne 0 ]] || grep -qE 'Error termination|Backtrace' "$work/${kind}test.out"; then
        echo "xlintst${kind} stopped (exit $rc):" >&2
        tail -20 "$work/${kind}test.out" >&2
        failed=$((failed + 1))
        continue
    fi
    for p in $paths; do
        bad=$(grep -E "^ *${p}[: ].*(out of|failed)" "$work/${kind}test.out" || true)
        good=$(grep -E "All tests for ${p} " "$work/${kind}test.out" | sed 's/^ *//' || true)
        # One line for the routines and one for the drivers.
        if [[ -n "$bad" || $(grep -c . <<< "$good") -ne 2 ]]; then
            echo "${bad:-${p}: missing summary lines}"
            failed=$((failed + 1))
        else
            echo "$good"
            passed=$((passed + 1))
        fi
    done
done
done
echo "lapack-sym: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
