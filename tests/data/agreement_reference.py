#!/usr/bin/env python3
# Two meters' agreement over twelve tiles, computed apart from the program's code from the
# definitions alone: CIE 1976 ΔE*ab, CIEDE2000 after Sharma, Wu and Dalal (2005), and the mean
# bias B − A. The agreement tests check the figures it prints.
# Run: python3 tests/data/agreement_reference.py
import math

def de2000(p, q):
    L1, a1, b1 = p
    L2, a2, b2 = q
    C1, C2 = math.hypot(a1, b1), math.hypot(a2, b2)
    Cm = (C1 + C2) / 2
    G = 0.5 * (1 - math.sqrt(Cm ** 7 / (Cm ** 7 + 25 ** 7)))
    a1p, a2p = (1 + G) * a1, (1 + G) * a2
    C1p, C2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if (a1p or b1) else 0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if (a2p or b2) else 0
    dLp, dCp = L2 - L1, C2p - C1p
    if C1p * C2p == 0:
        dhp = 0
    elif abs(h2p - h1p) <= 180:
        dhp = h2p - h1p
    elif h2p - h1p > 180:
        dhp = h2p - h1p - 360
    else:
        dhp = h2p - h1p + 360
    dHp = 2 * math.sqrt(C1p * C2p) * math.sin(math.radians(dhp / 2))
    Lpm, Cpm = (L1 + L2) / 2, (C1p + C2p) / 2
    if C1p * C2p == 0:
        hpm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hpm = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hpm = (h1p + h2p + 360) / 2
    else:
        hpm = (h1p + h2p - 360) / 2
    T = (1 - 0.17 * math.cos(math.radians(hpm - 30)) + 0.24 * math.cos(math.radians(2 * hpm))
         + 0.32 * math.cos(math.radians(3 * hpm + 6)) - 0.20 * math.cos(math.radians(4 * hpm - 63)))
    dtheta = 30 * math.exp(-(((hpm - 275) / 25) ** 2))
    RC = 2 * math.sqrt(Cpm ** 7 / (Cpm ** 7 + 25 ** 7))
    SL = 1 + 0.015 * (Lpm - 50) ** 2 / math.sqrt(20 + (Lpm - 50) ** 2)
    SC, SH = 1 + 0.045 * Cpm, 1 + 0.015 * Cpm * T
    RT = -math.sin(math.radians(2 * dtheta)) * RC
    return math.sqrt((dLp / SL) ** 2 + (dCp / SC) ** 2 + (dHp / SH) ** 2
                     + RT * (dCp / SC) * (dHp / SH))

# Twelve tiles (a BCRA-like set: white, greys, deep and bright colours) on meter A and meter B.
A = [("白", (95.10, -0.60, 2.10)), ("浅灰", (82.40, -0.30, 0.80)), ("中灰", (61.20, 0.10, 0.40)),
     ("深灰", (34.80, 0.20, -0.30)), ("黑", (8.90, 0.40, -0.60)), ("深粉", (52.30, 41.20, 2.40)),
     ("红", (40.80, 57.60, 35.10)), ("橙", (62.70, 37.90, 66.20)), ("黄", (80.10, 3.40, 82.30)),
     ("绿", (52.40, -42.10, 18.60)), ("青", (53.90, -25.20, -27.70)), ("深蓝", (24.10, 12.80, -42.50))]
B = [("白", (95.02, -0.55, 2.22)), ("浅灰", (82.31, -0.28, 0.95)), ("中灰", (61.15, 0.16, 0.52)),
     ("深灰", (34.71, 0.26, -0.18)), ("黑", (8.95, 0.42, -0.49)), ("深粉", (52.10, 41.55, 2.61)),
     ("红", (40.55, 58.02, 35.44)), ("橙", (62.51, 38.21, 66.70)), ("黄", (79.98, 3.61, 82.95)),
     ("绿", (52.31, -41.80, 18.83)), ("青", (53.82, -24.98, -27.41)), ("深蓝", (23.95, 13.06, -42.10))]

pairs = []
for (name, p), (_, q) in zip(A, B):
    deab = math.sqrt(sum((x - y) ** 2 for x, y in zip(p, q)))
    pairs.append((name, deab, de2000(p, q), q[0] - p[0], q[1] - p[1], q[2] - p[2]))
    print("%s deab %.10f de00 %.10f" % (name, deab, pairs[-1][2]))
n = len(pairs)
print("mean_deab %.10f max_deab %.10f" % (sum(p[1] for p in pairs) / n, max(p[1] for p in pairs)))
print("mean_de00 %.10f max_de00 %.10f" % (sum(p[2] for p in pairs) / n, max(p[2] for p in pairs)))
print("bias_L %.10f bias_a %.10f bias_b %.10f" % tuple(sum(p[k] for p in pairs) / n for k in (3, 4, 5)))
