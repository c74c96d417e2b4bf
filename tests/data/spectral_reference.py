#!/usr/bin/env python3
"""X, Y, Z of the test spectra by the rule alone, from the CIE tables as published (the shared
1 nm observer and 5 nm D65 files, not the program's copy): reflectance interpolated linearly onto
380, 385, ..., 780 nm with its end values held, weighted by D65 and the 10° functions, scaled
so that the perfect diffuser has Y = 100. Prints the values the spectral tests expect.

    python3 tests/data/spectral_reference.py ../shared/data
"""
import bisect
import csv
import math
import sys

data = sys.argv[1] if len(sys.argv) > 1 else "../shared/data"
cmf = {int(r["wavelength_nm"]): (float(r["xbar10"]), float(r["ybar10"]), float(r["zbar10"]))
       for r in csv.DictReader(open(f"{data}/cie1964_10deg_cmfs.csv"))}
d65 = {int(r["wavelength_nm"]): float(r["relative_power"])
       for r in csv.DictReader(open(f"{data}/cie_d65_spd.csv"))}


def at(wavelengths, values, w):
    if w <= wavelengths[0]:
        return values[0]
    if w >= wavelengths[-1]:
        return values[-1]
    i = bisect.bisect_right(wavelengths, w) - 1
    t = (w - wavelengths[i]) / (wavelengths[i + 1] - wavelengths[i])
    return values[i] + t * (values[i + 1] - values[i])


def xyz(wavelengths, values):
    sums = [0.0, 0.0, 0.0]
    white = 0.0
    for w in range(380, 781, 5):
        r = at(wavelengths, values, w)
        for k in range(3):
            sums[k] += d65[w] * cmf[w][k] * r
        white += d65[w] * cmf[w][1]
    return [100.0 * s / white for s in sums]


# The spectra of the tests (tests/exchange/spectral_fixtures.h builds the same ones).
def orange(w):  # 400-700 nm at 10 nm
    return 0.05 + 0.80 / (1.0 + math.exp(-(w - 585.0) / 18.0))


def blue(w):  # 380-780 nm at 20 nm
    return 0.08 + 0.45 * math.exp(-((w - 460.0) / 45.0) ** 2)


cases = {
    "white": ([380.0, 780.0], [1.0, 1.0]),
    "orange": ([400.0 + 10 * i for i in range(31)], [orange(400 + 10 * i) for i in range(31)]),
    "blue": ([380.0 + 20 * i for i in range(21)], [blue(380 + 20 * i) for i in range(21)]),
}
for name, (w, v) in cases.items():
    X, Y, Z = xyz(w, v)
    print(f"{name}: {X:.4f} {Y:.4f} {Z:.4f}")
