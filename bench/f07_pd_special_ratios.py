#!/usr/bin/env python3
"""Runs the benchmark of the rectangular full packed, pivoted,
mixed-precision and many-right-hand-side positive-definite routines and its
vendor anchor program one after the other and prints ours/vendor speed ratios
(vendor time over ours: above 1 means faster than the vendor).

    bench/f07_pd_special_ratios.py BUILD_DIR [extra benchmark flags]

The case sposv_vs_posv carries its own pair: this library's double-precision
driver over its mixed-precision one, in one process."""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    paired(f"{build}/bench/f07_pd_special_bench", f"{build}/bench/f07_pd_special_anchor", sys.argv[2:])


if __name__ == "__main__":
    main()
