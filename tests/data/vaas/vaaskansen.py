# Reference probabilities for test_vaas.cpp, independent of the tree: exact
# enumeration of draw sequences (Fractions), the hypergeometric law through
# math.comb, and a brute-force count of pairings. Run with /usr/bin/python3.
from fractions import Fraction as F
from itertools import permutations
from math import comb

# Urn of 3 and 4 balls, 3 draws without replacement: every colour sequence.
def zonder(a, b, d, pad=""):
    if d == 0:
        yield pad, F(1)
        return
    t = a + b
    if a:
        for p, q in zonder(a - 1, b, d - 1, pad + "R"):
            yield p, q * F(a, t)
    if b:
        for p, q in zonder(a, b - 1, d - 1, pad + "G"):
            yield p, q * F(b, t)
print("zonder", sorted(zonder(3, 4, 3)))
print("hyper 3,4,3", [F(comb(3, k) * comb(4, 3 - k), comb(7, 3)) for k in range(4)])
print("hyper 5000,5000,18", [f"{comb(5000, k) * comb(5000, 18 - k) / comb(10000, 18):.17g}" for k in (0, 9, 18)])

# Pairings: teams drawn one by one, consecutive two form a pair; the chance
# that every pair holds one team of each kind.
def koppels(a, b, paren):
    teams = "A" * a + "B" * b
    goed = tot = 0
    for p in permutations(range(a + b), 2 * paren):
        tot += 1
        if all(teams[p[2 * i]] != teams[p[2 * i + 1]] for i in range(paren)):
            goed += 1
    return F(goed, tot)
print("koppels", koppels(4, 4, 2), koppels(3, 4, 3), koppels(5, 5, 5))
