#!/usr/bin/python3
"""Writes the county table of the law-of-small-numbers window:
modules/simulations/data/counties.dat, one county a line, "state;county;population",
in Windows-1252, ascending by population.

No census file is at hand where this is built, so the populations and most
names are generated: the number of counties per state is the real one (3143
in all), the smallest six and the largest three counties are the real ones,
and the rest follow a log-normal spread like the real one (median about
26 000 inhabitants). A fixed seed makes the file the same on every run.

Run from the repository's root: /usr/bin/python3 tools/counties/maakcounties.py
"""
import math
import os
import random

STATEN = {
    "Alabama": 67, "Alaska": 29, "Arizona": 15, "Arkansas": 75, "California": 58,
    "Colorado": 64, "Connecticut": 8, "Delaware": 3, "District of Columbia": 1,
    "Florida": 67, "Georgia": 159, "Hawaii": 5, "Idaho": 44, "Illinois": 102,
    "Indiana": 92, "Iowa": 99, "Kansas": 105, "Kentucky": 120, "Louisiana": 64,
    "Maine": 16, "Maryland": 24, "Massachusetts": 14, "Michigan": 83, "Minnesota": 87,
    "Mississippi": 82, "Missouri": 115, "Montana": 56, "Nebraska": 93, "Nevada": 17,
    "New Hampshire": 10, "New Jersey": 21, "New Mexico": 33, "New York": 62,
    "North Carolina": 100, "North Dakota": 53, "Ohio": 88, "Oklahoma": 77, "Oregon": 36,
    "Pennsylvania": 67, "Rhode Island": 5, "South Carolina": 46, "South Dakota": 66,
    "Tennessee": 95, "Texas": 254, "Utah": 29, "Vermont": 14, "Virginia": 134,
    "Washington": 39, "West Virginia": 55, "Wisconsin": 72, "Wyoming": 23,
}

# The rows whose place in the table is fixed: the six smallest and the three largest.
KLEINSTE = [
    ("Texas", "Loving County", 45), ("Hawaii", "Kalawao County", 83),
    ("Texas", "King County", 286), ("Nebraska", "Arthur County", 339),
    ("Texas", "Kenedy County", 369), ("Montana", "Petroleum County", 440),
]
GROOTSTE = [
    ("Texas", "Harris County", 4070989), ("Illinois", "Cook County", 5287037),
    ("California", "Los Angeles County", 9848011),
]
# Further real rows: the one name outside ASCII, and the District.
VASTE = [
    ("New Mexico", "Do\u00f1a Ana County", 209233),
    ("District of Columbia", "District of Columbia", 591833),
]

STAMMEN = """Adams Allen Baker Barton Bell Benton Blaine Boone Bradley Brown Butler Calhoun
Campbell Carroll Carter Cass Cedar Chase Cherokee Clark Clay Clinton Cole Crawford
Custer Dallas Davis Decatur Dodge Douglas Elk Fayette Fillmore Franklin Fulton
Garfield Grant Greene Hall Hamilton Hancock Hardin Harrison Henry Holt Howard Hudson
Jackson Jasper Jefferson Johnson Jones Kearny Knox Lake Lamar Lawrence Lee Lewis
Lincoln Logan Madison Marion Marshall Mason Meade Mercer Miller Mitchell Monroe
Montgomery Morgan Morris Nelson Newton Noble Ogden Osage Owen Page Perry Pierce Pike
Polk Porter Putnam Randolph Rice Ripley Roberts Rock Ross Rush Russell Saline Scott
Sevier Shelby Sheridan Sherman Smith Stanton Stark Stevens Stone Sullivan Taylor
Thomas Todd Trego Union Van_Buren Wabash Walker Warren Washington Wayne Webster
Wells White Wilson Wood Worth Wright Yates York""".split()
STAMMEN = [s.replace("_", " ") for s in STAMMEN]
VOORVOEGSELS = ["", "North ", "South ", "East ", "West ", "New ", "Upper ", "Lower "]
ACHTERVOEGSEL = {"Louisiana": " Parish", "Alaska": " Borough"}


def namen(rnd, staat, aantal, bezet):
    achter = ACHTERVOEGSEL.get(staat, " County")
    kandidaten = [v + s + achter for v in VOORVOEGSELS for s in STAMMEN]
    # Plain names first: most real counties carry no compass word.
    gewoon = [k for k in kandidaten if not any(k.startswith(v) for v in VOORVOEGSELS if v)]
    rest = [k for k in kandidaten if k not in gewoon]
    rnd.shuffle(gewoon)
    rnd.shuffle(rest)
    uit = [k for k in gewoon + rest if k not in bezet]
    return uit[:aantal]


def bevolking(rnd):
    while True:
        p = int(round(math.exp(rnd.gauss(math.log(26000), 1.15))))
        if 440 < p < 4070989:
            return p


def main():
    rnd = random.Random(3143)
    vast = KLEINSTE + GROOTSTE + VASTE
    rijen = list(vast)
    for staat, aantal in STATEN.items():
        eigen = [r for r in vast if r[0] == staat]
        bezet = {r[1] for r in eigen}
        for naam in namen(rnd, staat, aantal - len(eigen), bezet):
            rijen.append((staat, naam, bevolking(rnd)))
    assert len(rijen) == 3143, len(rijen)
    assert len({(s, c) for s, c, _ in rijen}) == 3143
    # The generated populations lie strictly between the fixed ones, so the
    # first and last rows are the fixed ones whatever the order of ties.
    rijen.sort(key=lambda r: (r[2], r[0], r[1]))
    doel = os.path.join("modules", "simulations", "data", "counties.dat")
    os.makedirs(os.path.dirname(doel), exist_ok=True)
    with open(doel, "wb") as f:
        for s, c, p in rijen:
            f.write(f"{s};{c};{p}\n".encode("cp1252"))


if __name__ == "__main__":
    main()
