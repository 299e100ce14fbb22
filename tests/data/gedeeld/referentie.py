#!/usr/bin/python3
"""Reference values for the tests of the shared sampling layer, computed with
scipy and numpy (Debian's /usr/bin/python3), independently of the program.
Run: /usr/bin/python3 referentie.py"""
import numpy as np
from scipy import stats, optimize

A = [4.2, 1.7, 3.9, 6.1, 2.8, 5.5, 3.3, 7.4, 2.2]
B = [5.1, 6.3, 4.8, 7.7, 6.9, 5.6, 8.2, 6.0]


def helft(v):
    n = len(v)
    return (v[(n - 1) // 2] + v[n // 2]) / 2


def kwartielen(x, kwartned):
    """Medians of the lower and upper halves (Tukey's hinges with kwartned)."""
    v = sorted(x)
    n = len(v)
    if n % 2 == 0:
        lo, hi = v[: n // 2], v[n // 2:]
    elif kwartned:
        lo, hi = v[: n // 2 + 1], v[n // 2:]
    else:
        lo, hi = v[: n // 2], v[n // 2 + 1:]
    return helft(lo), helft(v), helft(hi)


for naam, x in (("A", A), ("B", B)):
    x = np.array(x)
    print(naam, "mean %.15g sd %.15g" % (x.mean(), x.std(ddof=1)))
    print(naam, "skew %.15g kurt %.15g" % (stats.skew(x, bias=False), stats.kurtosis(x, bias=False)))
    print(naam, "kwartned", kwartielen(x, True), "zonder", kwartielen(x, False))

print("pooled t %.15g" % stats.ttest_ind(A, B, equal_var=True).statistic)
print("welch t %.15g" % stats.ttest_ind(A, B, equal_var=False).statistic)
print("F ratio %.15g" % (np.var(A, ddof=1) / np.var(B, ddof=1)))
r = stats.rankdata(A + B)
print("rank sum A %.15g" % r[: len(A)].sum())
print("levene %.15g" % stats.levene(A, B, center="mean").statistic)
for klein in ([3.0], [2.0, 3.5]):
    print("levene", klein, "vs B %.15g" % stats.levene(klein, B, center="mean").statistic)
for t in ([[3, 7], [7, 3]], [[12, 18], [25, 15]]):
    print("chi2", t, "%.15g" % stats.chi2_contingency(t, correction=False)[0])

g = [[5.1, 4.9, 6.2, 5.8], [6.5, 7.1, 6.8, 7.4], [4.2, 5.0, 4.6, 5.3]]
f = stats.f_oneway(*g)
print("oneway F %.15g p %.15g" % (f.statistic, f.pvalue))

# Two-way, 2 rows x 3 columns, 2 per cell; balanced sums of squares.
cellen = np.array([[[3.1, 3.9], [4.4, 5.2], [6.0, 5.1]],
                   [[2.2, 2.9], [5.9, 6.6], [4.1, 4.8]]])
R, C, n = cellen.shape
G = cellen.mean()
rij = cellen.mean(axis=(1, 2))
kol = cellen.mean(axis=(0, 2))
cel = cellen.mean(axis=2)
ssr = n * C * ((rij - G) ** 2).sum()
ssc = n * R * ((kol - G) ** 2).sum()
ssi = n * ((cel - rij[:, None] - kol[None, :] + G) ** 2).sum()
sse = ((cellen - cel[:, :, None]) ** 2).sum()
dfr, dfc, dfi, dfe = R - 1, C - 1, (R - 1) * (C - 1), R * C * (n - 1)
for naam, ss, df in (("rijen", ssr, dfr), ("kolommen", ssc, dfc), ("interactie", ssi, dfi)):
    F = (ss / df) / (sse / dfe)
    print("twoway", naam, "F %.15g p %.15g" % (F, stats.f.sf(F, df, dfe)))
    if naam != "interactie":
        Fa = (ss / df) / ((ssi + sse) / (dfi + dfe))
        print("additief", naam, "F %.15g p %.15g" % (Fa, stats.f.sf(Fa, df, dfi + dfe)))

print("qnorm .975 %.15g" % stats.norm.ppf(0.975))
print("qt .975 9 %.15g" % stats.t.ppf(0.975, 9))
for n, ks in ((10, range(11)), (100, (5, 95)), (1, (0, 1))):
    for k in ks:
        lo = 0.0 if k == 0 else stats.beta.ppf(0.025, k, n - k + 1)
        hi = 1.0 if k == n else stats.beta.ppf(0.975, k + 1, n - k)
        print("exact n %d k %d: %.10f %.10f" % (n, k, lo, hi))


def wilson(k, n, z):
    """Roots of (k/n - p)^2 = z^2 p (1 - p) / n, found numerically."""
    m = k / n
    g = lambda p: (m - p) ** 2 - z * z * p * (1 - p) / n
    return optimize.brentq(g, 1e-12, m), optimize.brentq(g, m, 1 - 1e-12)


print("wilson 50/100 %.12f %.12f" % wilson(50, 100, stats.norm.ppf(0.975)))
print("wilson 30/70 %.12f %.12f" % wilson(30, 70, stats.norm.ppf(0.95)))


def dekking(n, p, c):
    """Exact coverage of the confidence window's proportion interval: exact
    bounds below 20 units or for fewer than 10 ones or zeros, else Wilson."""
    a = 1 - c
    z = stats.norm.ppf(1 - a / 2)

    def exact(k):
        lo = 0.0 if k == 0 else stats.beta.ppf(a / 2, k, n - k + 1)
        hi = 1.0 if k == n else stats.beta.ppf(1 - a / 2, k + 1, n - k)
        return lo, hi

    tot = 0.0
    for k in range(n + 1):
        if n < 20 or k < 10 or n - k < 10:
            lo, hi = exact(k)
        else:
            m = k / n
            h = z * np.sqrt(m * (1 - m) / n + z * z / (4 * n * n))
            lo, hi = (m + z * z / (2 * n) - h) / (1 + z * z / n), (m + z * z / (2 * n) + h) / (1 + z * z / n)
        if lo <= p <= hi:
            tot += stats.binom.pmf(k, n, p)
    return tot


for n in (10, 100):
    for p in (0.1, 0.5):
        print("dekking n %d p %.1f:" % (n, p), " ".join("%.6f" % dekking(n, p, c) for c in (0.90, 0.95, 0.99)))
