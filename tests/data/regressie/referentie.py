#!/usr/bin/python3
"""Reference values of tests/modules/regression: the least-squares fits as R's
lm would give them (summary, anova, predict with interval = "confidence" and
"prediction"), computed with statsmodels OLS, which follows the same
formulas; cor and the covariance with divisor n with numpy; skewness and
kurtosis of the residuals with the adjusted formulas on moments about 0.

    /usr/bin/python3 tests/data/regressie/referentie.py
"""
import numpy as np
import statsmodels.api as sm
from scipy import stats

# The fixture of test_regressie.cpp: usable pairs only (the excluded record
# and the records with a missing cell are left out).
X = [-2, -1, 0.5, 1, 2, 3, 4, 5, 6, 7.5, 8, 9]
Y = [3.1, 2.0, -0.5, 1.2, 2.9, 4.1, 6.3, 8.8, 12.0, 17.5, 19.1, 25.3]


def fit(naam, ontwerp, y, x0rij, niveaus):
    m = sm.OLS(y, ontwerp).fit()
    print(f"--- {naam}: n={len(y)} df={int(m.df_resid)}")
    print("  params", [f"{v:.15g}" for v in m.params])
    print("  bse   ", [f"{v:.15g}" for v in m.bse])
    print("  t     ", [f"{v:.15g}" for v in m.tvalues])
    print("  p     ", [f"{v:.15g}" for v in m.pvalues])
    sst = float(np.sum((y - np.mean(y)) ** 2))
    print(f"  SST={sst:.15g} SSE={m.ssr:.15g} SSM={m.ess:.15g} F={m.fvalue:.15g} pF={m.f_pvalue:.15g}")
    print(f"  R2={m.rsquared:.15g} s={np.sqrt(m.scale):.15g}")
    for niveau in niveaus:
        f = m.get_prediction(np.array([x0rij])).summary_frame(alpha=1 - niveau)
        print(f"  level {niveau}: fit={f['mean'][0]:.15g} ci=({f['mean_ci_lower'][0]:.15g}, "
              f"{f['mean_ci_upper'][0]:.15g}) pi=({f['obs_ci_lower'][0]:.15g}, {f['obs_ci_upper'][0]:.15g})")
    return m


def momenten(e):
    m = len(e)
    s2, s3, s4 = np.sum(e ** 2), np.sum(e ** 3), np.sum(e ** 4)
    g1 = np.sqrt(m * (m - 1)) / (m - 2) * np.sqrt(m) * s3 / s2 ** 1.5
    g2 = ((m + 1) * (m * s4 / s2 ** 2 - 3) + 6) * (m - 1) / ((m - 2) * (m - 3))
    sd = np.std(e, ddof=1)
    print(f"  skew={g1:.15g} kurt={g2:.15g} sd={sd:.15g}")


def alles(X, Y, x0, niveaus=(0.95,)):
    x = np.array(X, float)
    y = np.array(Y, float)
    print(f"cor={np.corrcoef(x, y)[0, 1]:.15g} cov_n={np.cov(x, y, bias=True)[0, 1]:.15g}")
    lin = fit("lineair", sm.add_constant(x), y, [1, x0], niveaus)
    momenten(lin.resid)
    kw = fit("kwadratisch", np.column_stack([np.ones_like(x), x, x * x]), y, [1, x0, x0 * x0], niveaus)
    momenten(kw.resid)
    pos = y > 0
    ex = fit("exponentieel (log y ~ x)", sm.add_constant(x[pos]), np.log(y[pos]), [1, x0], niveaus)
    print(f"  r={np.corrcoef(x[pos], np.log(y[pos]))[0, 1]:.15g}")
    # The points list residuals in Y units: y - exp(fit).
    momenten(y[pos] - np.exp(ex.fittedvalues))
    pp = (x > 0) & (y > 0)
    pw = fit("macht (log y ~ log x)", sm.add_constant(np.log(x[pp])), np.log(y[pp]), [1, np.log(x0)], niveaus)
    print(f"  r={np.corrcoef(np.log(x[pp]), np.log(y[pp]))[0, 1]:.15g}")
    momenten(y[pp] - np.exp(pw.fittedvalues))


print("==== hoofdfixture, x0 = 4")
alles(X, Y, 4.0, (0.95, 0.80, 0.9999))
print("t quantiles:", stats.t.isf(0.025, 10), stats.t.isf((1 - 0.9999) / 2, 10))

# Subgroups of the split fixture: group a = even positions, group b = odd.
print("==== groep a")
alles(X[0::2], Y[0::2], 4.0)
print("==== groep b")
alles(X[1::2], Y[1::2], 4.0)

# Years as X: the quadratic fit must survive the sums of X^4. Fitted on
# x - 2005 (well conditioned in double) and carried back to x.
print("==== jaren")
jx = np.arange(2000, 2011, dtype=float)
jy = np.array([3.2, 3.9, 5.1, 6.0, 7.7, 9.1, 11.2, 13.0, 15.8, 18.1, 21.0])
u = jx - 2005
kw = sm.OLS(jy, np.column_stack([np.ones_like(u), u, u * u])).fit()
a, b, c = kw.params
T = np.array([[1, -2005, 2005 ** 2], [0, 1, -2 * 2005], [0, 0, 1]], float)
se = np.sqrt(np.diag(T @ kw.cov_params() @ T.T))
print("  params", [f"{v:.15g}" for v in (a - b * 2005 + c * 2005 ** 2, b - 2 * c * 2005, c)],
      "bse", [f"{v:.15g}" for v in se])
