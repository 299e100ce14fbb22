#!/usr/bin/python3
"""Event-by-event reference for the snack-bar queue.

Fed the same random stream as the program (its 32-bit linear congruential
generator: seed := seed * 134775813 + 1 mod 2^32, a real is seed / 2^32, a
whole number in 0..n-1 is (seed * n) >> 32), it walks through arrivals and
service ends in time order with a heap and prints the totals after the given
number of minutes. Run: /usr/bin/python3 referentie.py seed per5 S N minutes
"""
import heapq
import math
import sys
from fractions import Fraction


class Lcg:
    def __init__(self, seed):
        self.seed = seed

    def stap(self):
        self.seed = (self.seed * 134775813 + 1) & 0xFFFFFFFF

    def uniform(self):
        self.stap()
        return self.seed / 4294967296.0

    def geheel(self, n):
        self.stap()
        return (self.seed * n) >> 32


def simuleer(seed, per5, S, N, minuten, P):
    g = Lcg(seed)
    rate = per5 / 5.0
    volgende = lambda: -math.log(1 - g.uniform()) / rate
    eind = [0.0] * N          # end of the current or last service
    vrij = [True] * N
    begin = [0.0] * N
    rij = []                  # arrival times of waiting customers
    einden = []               # heap of (end, staff)
    W = I = B = 0.0
    geholpen = doorgelopen = 0

    def afronden(t):
        nonlocal W, I, B, geholpen
        while einden and einden[0][0] <= t:
            e, i = heapq.heappop(einden)
            B += e - begin[i]
            geholpen += 1
            vrij[i] = True
            if rij:
                a = rij.pop(0)
                W += e - a
                vrij[i] = False
                begin[i] = e
                eind[i] = e + S
                heapq.heappush(einden, (eind[i], i))

    A = volgende()
    while A <= minuten:
        afronden(A)
        bediend = False
        if not rij:
            for i in range(N):
                if vrij[i]:
                    I += A - eind[i]
                    vrij[i] = False
                    begin[i] = A
                    eind[i] = A + S
                    heapq.heappush(einden, (eind[i], i))
                    bediend = True
                    break
        if not bediend:
            k = round(Fraction(len(rij) * S, N) + Fraction(S, 2))
            if g.geheel(100) < P[min(k, 20)]:
                doorgelopen += 1
            else:
                rij.append(A)
        A += volgende()
    afronden(minuten)
    bezig = sum(1 for i in range(N) if not vrij[i])
    print(f"geholpen={geholpen} doorgelopen={doorgelopen} wachtrij={len(rij)} bezig={bezig}")
    print(f"W={W!r} B={B!r} I={I!r}")


if __name__ == "__main__":
    seed, per5, S, N, minuten = (int(x) for x in sys.argv[1:6])
    simuleer(seed, per5, S, N, minuten, [5 * k for k in range(21)])
