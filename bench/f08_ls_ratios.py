#!/usr/bin/env python3
"""Runs the pivoted QR, RZ and least-squares benchmark and its vendor anchor
program one after the other and prints ours/vendor speed ratios (vendor time
over ours: above 1 means faster than the vendor).

    bench/f08_ls_ratios.py BUILD_DIR [extra benchmark flags]"""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    paired(f"{build}/bench/f08_ls_bench", f"{build}/bench/f08_ls_anchor", sys.argv[2:])


if __name__ == "__main__":
    main()
