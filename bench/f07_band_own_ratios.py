#!/usr/bin/env python3
"""Runs the benchmark of the library's own band LU and band solves and its
vendor anchor program alternately and prints ours/vendor speed ratios (vendor
time over ours: above 1 means faster than the vendor).

    bench/f07_band_own_ratios.py BUILD_DIR [extra benchmark flags]

Cases under "all/" run with every thread, cases under "one/" on one thread.
The library's routines pair with the anchor process, which does not load this
library; "one/dgbtrf/vendor_same_process" is the vendor's GBTRF in the
library's process (its DTRSM calls land in this library), beside the thin
engine "one/dgbtrf/engine", which shows the wrapper's own cost."""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    bench, anchor = f"{build}/bench/f07_band_own_bench", f"{build}/bench/f07_band_own_anchor"
    print("all threads")
    paired(bench, anchor, ["--benchmark_filter=^all/"] + sys.argv[2:], rounds=2)
    print("one thread")
    paired(bench, anchor, ["--benchmark_filter=^one/"] + sys.argv[2:], rounds=2, one_thread=True)


if __name__ == "__main__":
    main()
