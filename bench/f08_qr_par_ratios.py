#!/usr/bin/env python3
"""Runs the threaded QR benchmark and prints ours/vendor speed ratios (vendor time
over ours: above 1 means faster than the vendor), the best time of each side
over a few repetitions, since ours and the vendor's alternate case by case.

    bench/f08_qr_par_ratios.py BUILD_DIR [extra benchmark flags]"""
import sys

from ratios import alternating

if __name__ == "__main__":
    alternating("f08_qr_par_bench", sys.argv)
