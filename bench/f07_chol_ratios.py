#!/usr/bin/env python3
"""Runs the positive-definite benchmark and its vendor anchor program one
after the other and prints ours/vendor speed ratios (vendor time over ours:
above 1 means faster than the vendor).

    bench/f07_chol_ratios.py BUILD_DIR [extra benchmark flags]

The factorisations and full-storage solves pair with the anchor process (which does not load
this library); the thin engines pair with the vendor call timed in the same
process as them."""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    paired(f"{build}/bench/f07_chol_bench", f"{build}/bench/f07_chol_anchor", sys.argv[2:])


if __name__ == "__main__":
    main()
