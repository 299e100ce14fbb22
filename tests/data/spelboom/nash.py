#!/usr/bin/env python3
"""Independent brute force over the game-tree fixtures of the tests: builds
each game's payoff table from its leaves, finds every profile in which no
player gains by deviating alone (pure Nash equilibria), the reduced
strategies (actions at reachable information sets only) and what survives
iterated elimination of strictly dominated strategies.

Numbering as the program shows it: information sets of a player in
breadth-first order of their first node, the last one varying fastest;
profiles likewise with the last player fastest.
Run: /usr/bin/python3 nash.py
"""
from fractions import Fraction as F
from itertools import product


def leaf(*u):
    return {"u": list(u)}


def node(player, names, kids, info=None, probs=None):
    return {"p": player, "names": names, "kids": kids, "info": info, "probs": probs}


def default_tree():
    def p1(j):
        return node(1, ["a", "b"], [leaf(j * 100 + k * 10 + 1, j * 100 + k * 10 + 2) for k in range(2)])
    def p2():
        return node(2, ["1", "2"], [p1(0), p1(1)])
    return node(1, ["A", "B"], [p2(), p2()]), 2


def simultaneous(a, b, names1, names2, pay):
    kids = [node(2, names2, [leaf(*pay[i][j]) for j in range(2)], info="p2") for i in range(2)]
    return node(1, names1, kids), 2


GAMES = {
    "default": default_tree(),
    "prisoners": simultaneous(0, 0, ["C", "D"], ["C", "D"], [[(3, 3), (0, 5)], [(5, 0), (1, 1)]]),
    "sexes": simultaneous(0, 0, ["O", "F"], ["O", "F"], [[(2, 1), (0, 0)], [(0, 0), (1, 2)]]),
    "pennies": simultaneous(0, 0, ["H", "T"], ["H", "T"], [[(1, -1), (-1, 1)], [(-1, 1), (1, -1)]]),
    "entry": (node(1, ["In", "Out"], [node(2, ["F", "A"], [leaf(-1, -1), leaf(1, 1)]), leaf(0, 2)]), 2),
    "centipede": (node(1, ["T", "P"], [leaf(1, 0), node(2, ["t", "p"], [leaf(0, 2), node(1, ["T", "P"], [
        leaf(3, 1), node(2, ["t", "p"], [leaf(2, 4), leaf(4, 3)])])])]), 2),
    # Chance picks L (1/3) or H (2/3); player 1 does not see it; player 2 sees
    # only player 1's move.
    "chance": (node(0, ["L", "H"], [
        node(1, ["U", "D"], [node(2, ["l", "r"], [leaf(4, 0), leaf(0, 2)], info="u"),
                             node(2, ["l", "r"], [leaf(1, 1), leaf(2, 3)], info="d")], info="p1"),
        node(1, ["U", "D"], [node(2, ["l", "r"], [leaf(1, 3), leaf(3, 0)], info="u"),
                             node(2, ["l", "r"], [leaf(0, 0), leaf(5, 1)], info="d")], info="p1")],
        probs=[F(1, 3), F(2, 3)]), 2),
    # Three players moving without seeing each other.
    "three": (node(1, ["a", "b"], [node(2, ["c", "d"], [
        node(3, ["e", "f"], [leaf(*u) for u in pair], info="p3") for pair in half], info="p2")
        for half in [[[(1, 1, 1), (0, 2, 0)], [(2, 0, 0), (1, 1, 3)]],
                     [[(0, 0, 2), (3, 1, 1)], [(1, 3, 0), (2, 2, 2)]]]]), 3),
}


def bfs(root):
    order, queue = [], [root]
    while queue:
        n = queue.pop(0)
        order.append(n)
        queue.extend(n.get("kids", []))
    return order


def infosets(root, players):
    """Per player: list of (representative, branch names), first appearance in BFS."""
    sets = {p: [] for p in range(players + 1)}
    seen = {}
    for n in bfs(root):
        if "kids" not in n or len(n["kids"]) < 2:
            continue
        key = (n["p"], n["info"]) if n["info"] else id(n)
        if key in seen:
            n["k"] = seen[key]
            continue
        seen[key] = n["k"] = len(sets[n["p"]])
        sets[n["p"]].append(n)
    return sets


def payoff(n, acts, players):
    if "u" in n:
        return [F(x) for x in n["u"]]
    if n["p"] == 0:
        tot = [F(0)] * players
        for pr, k in zip(n["probs"], n["kids"]):
            tot = [t + pr * v for t, v in zip(tot, payoff(k, acts, players))]
        return tot
    a = acts[n["p"]][n["k"]] if len(n["kids"]) > 1 else 0
    return payoff(n["kids"][a], acts, players)


def reached(n, p, acts, out):
    if "u" in n:
        return
    if n["p"] == p and len(n["kids"]) > 1:
        out.add(n["k"])
        reached(n["kids"][acts[n["k"]]], p, acts, out)
    else:
        for k in n["kids"]:
            reached(k, p, acts, out)


def solve(name):
    root, players = GAMES[name]
    sets = infosets(root, players)
    strats = {p: list(product(*[range(len(s["kids"])) for s in sets[p]])) for p in range(1, players + 1)}
    table = {}
    for prof in product(*[range(len(strats[p])) for p in range(1, players + 1)]):
        acts = {p: strats[p][prof[p - 1]] for p in range(1, players + 1)}
        table[prof] = payoff(root, acts, players)
    nums = [len(strats[p]) for p in range(1, players + 1)]

    def number(prof):
        n = 0
        for i, s in enumerate(prof):
            n = n * nums[i] + s
        return n

    nash = []
    for prof, u in table.items():
        ok = True
        for i in range(players):
            for d in range(nums[i]):
                dev = list(prof)
                dev[i] = d
                if table[tuple(dev)][i] > u[i] + F(1, 10**10):
                    ok = False
        if ok:
            nash.append(number(prof))
    print(name, "strategies", nums, "profiles", len(table), "nash", sorted(nash))
    for p in range(1, players + 1):
        # Reduced: first strategy of each class of equal actions at reached sets.
        seen, red, labels = set(), [], []
        for s, acts in enumerate(strats[p]):
            r = set()
            reached(root, p, acts, r)
            r.add(0)
            key = tuple(a if k in r else None for k, a in enumerate(acts))
            if key in seen:
                continue
            seen.add(key)
            red.append(s)
            labels.append("".join("*" if key[k] is None else sets[p][k]["names"][acts[k]] for k in range(len(acts))))
        print("  player", p, "reduced", red, labels)
    # Iterated elimination of strictly dominated strategies on the reduced form.
    alive = {}
    for p in range(1, players + 1):
        seen, red = set(), []
        for s, acts in enumerate(strats[p]):
            r = set()
            reached(root, p, acts, r)
            r.add(0)
            key = tuple(a if k in r else None for k, a in enumerate(acts))
            if key not in seen:
                seen.add(key)
                red.append(s)
        alive[p] = red
    changed = True
    while changed:
        changed = False
        for p in range(1, players + 1):
            others = [alive[q] for q in range(1, players + 1) if q != p]
            for a in alive[p]:
                for b in alive[p]:
                    if a == b:
                        continue
                    def u(s, rest):
                        prof = list(rest)
                        prof.insert(p - 1, s)
                        return table[tuple(prof)][p - 1]
                    if all(u(a, rest) > u(b, rest) for rest in product(*others)):
                        alive[p] = [x for x in alive[p] if x != b]
                        changed = True
                        break
                if changed:
                    break
            if changed:
                break
    print("  surviving", {p: alive[p] for p in alive})
    if name == "chance":
        for prof in [(0, 0), (1, 3)]:
            print("  payoff", prof, [str(x) for x in table[prof]])


for g in GAMES:
    solve(g)
