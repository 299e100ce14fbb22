#!/usr/bin/python3
"""Reference values of the simulation, regression-to-the-mean and residual
pages of the regression-lines lesson (tests/modules/regression): the
program's generator (seed := seed * 134775813 + 1 mod 2^32, uniform =
seed / 2^32, Box-Muller mu + sigma cos(2 pi u2) sqrt(-2 ln u1)) redone here
in doubles, then the fits as R's lm and cor give them, computed with
statsmodels OLS and numpy; the counts and means by thirds computed directly
from the sorted scores; skewness and kurtosis with scipy's bias-corrected
estimators, Durbin-Watson from its definition.

    /usr/bin/python3 tests/data/regressie/regresptpaginas.py
"""
import math

import numpy as np
import statsmodels.api as sm
from scipy import stats


class Generator:
    def __init__(self, seed):
        self.seed = seed

    def uniform(self):
        self.seed = (self.seed * 134775813 + 1) % 2**32
        return self.seed / 4294967296.0

    def normal(self, mu, sigma):
        u1 = self.uniform()
        u2 = self.uniform()
        if u1 == 0:
            u1 = 1.0 / 8589934592.0
        return mu + sigma * math.cos(2 * math.pi * u2) * math.sqrt(-2 * math.log(u1))


def g(v):
    return f"{v:.15g}"


def ols(x, y):
    m = sm.OLS(np.array(y), sm.add_constant(np.array(x))).fit()
    r = np.corrcoef(x, y)[0, 1]
    return m, r


print("=== simulation, seed 12345, beta0 = beta1 = 0.6, sigma = 0.2, x = -2 .. 3")
gen = Generator(12345)
x = [-2, -1, 0, 1, 2, 3]
for k in range(3):
    y = [gen.normal(0.6 + 0.6 * xi, 0.2) for xi in x]
    m, r = ols(x, y)
    print(f"sample {k + 1}: y={[g(v) for v in y]}")
    print(f"  b0={g(m.params[0])} b1={g(m.params[1])} sb0={g(m.bse[0])} sb1={g(m.bse[1])} "
          f"r={g(r)} s={g(math.sqrt(m.scale))}")

print("=== simulation, seed 777, two x values -1 and 2")
gen = Generator(777)
x = [-1, 2]
y = [gen.normal(0.6 + 0.6 * xi, 0.2) for xi in x]
b1 = (y[1] - y[0]) / (x[1] - x[0])
print(f"  y={[g(v) for v in y]} b0={g(y[0] - b1 * x[0])} b1={g(b1)} (lm: a perfect fit, r = 1)")

print("=== regression to the mean")


def klas(seed, mut, sdt, mug, sdg):
    gen = Generator(seed)
    s1, s2 = [], []
    for _ in range(300):
        t = max(gen.normal(mut, sdt), 0)
        l1 = max(gen.normal(mug, sdg), 0)
        l2 = max(gen.normal(mug, sdg), 0)
        s1.append(t + l1)
        s2.append(t + l2)
    s1, s2 = np.array(s1), np.array(s2)
    m21, r = ols(s1, s2)
    m12, _ = ols(s2, s1)
    print(f"--- seed {seed}, model {mut} {sdt} {mug} {sdg}: ties score1 == score2: {int(np.sum(s1 == s2))}")
    print(f"  r={g(r)} b21={g(m21.params[1])} a21={g(m21.params[0])} b12={g(m12.params[1])} a12={g(m12.params[0])}")
    print(f"  highest={g(max(s1.max(), s2.max()))} person0 score1={g(s1[0])} score2={g(s2[0])}")
    for naam, op, ander, lager in (("by score 1", s1, s2, lambda a, o: a < o),
                                   ("by score 2", s2, s1, lambda a, o: a <= o)):
        orde = np.argsort(op, kind="stable")
        print(f"  {naam}:")
        for d in range(3):
            deel = orde[100 * d:100 * (d + 1)]
            n_lager = int(sum(lager(ander[p], op[p]) for p in deel))
            print(f"    third {d}: lower={n_lager} higher={100 - n_lager} "
                  f"mean1={g(s1[deel].mean())} mean2={g(s2[deel].mean())}")
        print(f"    total mean1={g(s1.mean())} mean2={g(s2.mean())}")


klas(4242, 40, 10, 40, 15)
klas(99, 40, 10, 0, 5)

print("=== residual patterns, fixed errors and phase 0.3")
fouten = np.random.default_rng(7).standard_normal(51)
print("errors", ", ".join(f"{v:.17g}" for v in fouten))
fase = 0.3


def parabool(h):
    a = (1 / h + h - 2) / 1250
    b = (h - 1 / h - 2500 * a) / 50
    c = 1 / h
    return lambda x: a * x * x + b * x + c


def yvan(b0, b1, sigma, p3, p4, p5, p6, p7):
    q = p3 / 350
    f1 = parabool(p5 / 20 + 1)
    f2 = parabool(1 / (p6 / 20 + 1))
    rho = p7 / 100
    reeks = []
    y = []
    for i in range(51):
        reeks.append(fouten[0] if i == 0 else rho * reeks[i - 1] + fouten[i])
        y.append(b0 + b1 * i + sigma * reeks[i] * f1(i) * f2(i) + q * (i - 25) ** 2
                 + p4 * math.sin(4 * math.pi * i / 50 - fase))
    return np.array(y)


for instelling in ((60, 3, 10, 0, 0, 0, 0, 0), (60, 3, 10, 70, 0, 0, 0, 0), (60, 3, 10, 0, 40, 0, 0, 0),
                   (60, 3, 10, 0, 0, 60, 0, 0), (60, 3, 10, 0, 0, 0, 60, 0), (60, 3, 10, 0, 0, 0, 0, 80),
                   (20, -1.5, 7, 30, 25, 40, 20, 50)):
    y = yvan(*instelling)
    print(f"--- settings {instelling}: y[0]={g(y[0])} y[13]={g(y[13])} y[37]={g(y[37])} y[50]={g(y[50])}")
    x = np.arange(51)
    m, r = ols(x, y)
    e = y - m.params[0] - m.params[1] * x
    dw = np.sum(np.diff(e) ** 2) / np.sum(e ** 2)
    print(f"  b0={g(m.params[0])} b1={g(m.params[1])} sb0={g(m.bse[0])} sb1={g(m.bse[1])} r={g(r)} "
          f"s={g(math.sqrt(m.scale))}")
    print(f"  dw={g(dw)} skew={g(stats.skew(e, bias=False))} kurt={g(stats.kurtosis(e, bias=False))}")
