#!/usr/bin/env bash
# Outside check of the symmetric indefinite chapter: the reference LAPACK
# test programs (Debian's liblapack-test, xlintstd and xlintstz) on the DSY,
# DSP, ZHE, ZHP, ZSY and ZSP paths, with this library's routines preloaded
# under the published names (sym_shim.c). Error exits are not tested: the
# library's parameter-error reporter stops the process.
#   scripts/lapack-test/run-sym-check.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gcc -shared -fPIC -o "$work/libqv_sym_shim.so" "$here/sym_shim.c" -L"$build" -lqorvex -Wl,-rpath,"$build"

find_file() { { dpkg -L liblapack-test 2>/dev/null || true; } | grep -E "/$1(\.gz)?\$" | head -1 || true; }
read_file() { case "$1" in *.gz) zcat "$1" ;; *) cat "$1" ;; esac; }

status=0
for kind in d z; do
    prog=$(find_file "xlintst${kind}")
    input=$(find_file "${kind}test.in")
    if [[ -z "$prog" || -z "$input" ]]; then
        echo "liblapack-test is not installed (xlintst${kind}, ${kind}test.in)" >&2
        exit 2
    fi
    if [[ $kind == d ]]; then paths='^DS[YP] '; else paths='^Z(HE|HP|SY|SP) '; fi
    # The header with error exits off, then the chosen paths (each asks for
    # all of its matrix types, so no type list follows a path line).
    read_file "$input" | awk -v paths="$paths" '
        NR <= 14 { print; next }
        NR == 15 { sub(/^T/, "F"); print; next }
        $0 ~ paths { print }
    ' > "$work/${kind}test.in"
    (cd "$work" && LD_PRELOAD="$work/libqv_sym_shim.so" "$prog" < "${kind}test.in" > "${kind}test.out" 2>&1) || status=1
    grep -E 'failed to pass|illegal|Error' "$work/${kind}test.out" && status=1
    grep -E 'tests passed|All tests' "$work/${kind}test.out" || true
done
exit $status
