// Writes difference_cases.csv: CMC(2:1), CMC(1:1), CIE94 (graphic arts and textiles), CIEDE2000
// and CIE 1976 for standard/sample pairs, computed by an independent implementation (the npm
// package culori, version 4) to check ours against. Run once by hand, the output is committed:
//   npm install culori@4 && node generate_cases.mjs > difference_cases.csv
import {
    differenceCie76, differenceCie94, differenceCiede2000, differenceCmc,
} from 'culori';

const lab = (l, a, b) => ({ mode: 'lab65', l, a, b });
const pairs = [
    // neutral colours, a zero difference, and L* below 16 (CMC's lightness weight changes there)
    [50, 0, 0, 52, 0.5, -0.3], [90, 0, 0, 90, 0, 0], [10, 0, 0, 12, 0, 0], [12, 0.2, 0.1, 14, -0.3, 0.2],
    // hue across 0/360
    [50, 10, -0.5, 50, 10, 0.5], [60, 20, 1, 61, 19, -2], [40, 30, -0.01, 41, 29, 0.01],
    // the hue bands of CMC's T (164..345 degrees) at their edges
    [55, -30, 8.6, 56, -29, 9], [55, 30, -8.1, 54, 31, -8], [70, -20, 0, 71, -21, 1],
    // large differences
    [20, 60, -40, 80, -50, 70], [95, -2, 5, 5, 1, -3], [50, 80, 80, 50, -80, -80],
    // near-white textile samples as the meter measures them
    [93.1, -0.79, 0.31, 93.16, -1.16, 0.46], [93.1, -0.79, 0.31, 92.91, -0.8, 0.2],
];
// Pseudo-random pairs from a fixed seed: small and large differences over the whole space.
let seed = 20261217;
const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
for (let i = 0; i < 40; ++i) {
    const L = 5 + 90 * next(), a = -80 + 160 * next(), b = -80 + 160 * next();
    const scale = i % 2 ? 3 : 40;
    pairs.push([L, a, b, L + scale * (next() - 0.5), a + scale * (next() - 0.5),
                b + scale * (next() - 0.5)]);
}
const formulas = [
    ['cmc21', differenceCmc(2, 1)], ['cmc11', differenceCmc(1, 1)],
    ['de94_graphic', differenceCie94(1, 0.045, 0.015)], ['de94_textiles', differenceCie94(2, 0.048, 0.014)],
    ['de00', differenceCiede2000(1, 1, 1)], ['de76', differenceCie76()],
];
const digits = (x) => x.toPrecision(17);
console.log(['L1', 'a1', 'b1', 'L2', 'a2', 'b2', ...formulas.map(([name]) => name)].join(','));
for (const [L1, a1, b1, L2, a2, b2] of pairs) {
    const standard = lab(L1, a1, b1), sample = lab(L2, a2, b2);
    const values = formulas.map(([, f]) => digits(f(standard, sample)));
    console.log([L1, a1, b1, L2, a2, b2].map(digits).concat(values).join(','));
}
