#!/usr/bin/env python3
# A computation of the averaging figures apart from the program's own code, from the definitions
# alone: L*a*b* with the meter's constants (D65/10° white 94.83, 100, 107.38; the cube root taken
# as the power 0.3333; the linear branch 7.778 t + 16/116), quartiles as a spreadsheet's
# QUARTILE.INC, the fence Q3 + 1.5 (Q3 - Q1), standard deviations over n - 1. The averaging tests
# check the figures it prints. Run: python3 tests/data/averaging_reference.py
import math

def f(t):
    return t ** 0.3333 if t >= 0.008856 else 7.778 * t + 16 / 116

def lab(X, Y, Z):
    fx, fy, fz = f(X / 94.83), f(Y / 100.0), f(Z / 107.38)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))

def de(p, q):
    return math.sqrt(sum((a - b) ** 2 for a, b in zip(p, q)))

def quartile_inc(values, q):
    s = sorted(values)
    pos = q * (len(s) - 1)
    lo = math.floor(pos)
    if lo + 1 >= len(s):
        return s[-1]
    return s[lo] + (pos - lo) * (s[lo + 1] - s[lo])

def mean_xyz(rs):
    return tuple(sum(r[i] for r in rs) / len(rs) for i in range(3))

def sd(v):
    m = sum(v) / len(v)
    return math.sqrt(sum((x - m) ** 2 for x in v) / (len(v) - 1))

def average(readings, pass_limit=0.15, fraction=0.1):
    used = list(range(len(readings)))
    outliers = []
    if len(readings) >= 4:
        centre = lab(*mean_xyz(readings))
        d = [de(centre, lab(*r)) for r in readings]
        q1, q3 = quartile_inc(d, 0.25), quartile_inc(d, 0.75)
        fence = q3 + 1.5 * (q3 - q1)
        print("  distances", ["%.6f" % x for x in d], "fence %.6f" % fence)
        used = [i for i in range(len(readings)) if d[i] <= fence]
        outliers = [i for i in range(len(readings)) if d[i] > fence]
    kept = [readings[i] for i in used]
    m = mean_xyz(kept)
    L = lab(*m)
    labs = [lab(*r) for r in kept]
    mcdm = sum(de(L, x) for x in labs) / len(labs)
    s = [sd([x[k] for x in labs]) for k in range(3)]
    spread, allowed = max(s), fraction * pass_limit
    n = 1
    while spread / math.sqrt(n) > allowed:
        n += 1
    return dict(used=used, outliers=outliers, X=m[0], Y=m[1], Z=m[2], L=L[0], a=L[1], b=L[2],
                mcdm=mcdm, s_L=s[0], s_a=s[1], s_b=s[2], needed=n)

BASE = [(78.50, 83.20, 88.90), (78.52, 83.22, 88.86), (78.47, 83.18, 88.93),
        (78.55, 83.25, 88.88), (78.49, 83.21, 88.91)]
SETS = {
    "just above the fence": BASE + [(78.65, 83.32, 88.77)],
    "just below the fence": BASE + [(78.64, 83.32, 88.77)],
    "far above the fence": BASE + [(79.60, 84.10, 87.90)],
    "two readings": [(45.12, 47.80, 50.33), (45.20, 47.91, 50.29)],
    "equal readings": [(60.0, 62.5, 70.1)] * 3,
}

for name, readings in SETS.items():
    print(name)
    for k, v in average(readings).items():
        print("  %s %s" % (k, ("%.10f" % v) if isinstance(v, float) else v))
