#!/usr/bin/env python3
"""Runs the band and tridiagonal benchmark and its vendor anchor program one
after the other and prints ours/vendor speed ratios (vendor time over ours:
above 1 means faster than the vendor).

    bench/f07_band_ratios.py BUILD_DIR [extra benchmark flags]

The library's own algorithms (the band expert driver, the tridiagonal
routines) pair with the anchor process (which does not load this library); the
thin engines and the simple band driver pair with the vendor call timed in the
same process as them. Both programs run on one thread."""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    paired(f"{build}/bench/f07_band_bench", f"{build}/bench/f07_band_anchor", sys.argv[2:], one_thread=True)


if __name__ == "__main__":
    main()
