#pragma once
// What the means plot of the one-way analysis computes: the scale of its
// value axis and where the columns, the mean lines and the dots go. The
// window measures the texts, draws the axis and the shapes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analyses/anova.h"
#include "core/base/ext80.h"

// The value axis from the smallest to the largest observation, with the
// dependent variable's display decimals: start, end and intervals (about 5).
struct tanovaschaal {
    ext begin = 0, einde = 1;
    int intervallen = 5;
};
tanovaschaal bepaalanovaschaal(const tanovauitslag& u, int weergavedecimalen);

// The radius of a dot.
inline constexpr int anovastipstraal = 3;

// Pixel geometry for a paint box of W x H with text height h, the axis's
// label width and the width of "W".
struct tanovagrafiek {
    int breedte = 0, hoogte = 0, teksthoogte = 0;
    int as = 0;            // x of the axis: label width + 10
    int kolom = 0;         // width w of a group's column
    ext stap = 0;          // s = w / m between the dots of a group
    int aantalgroepen = 0;
    tanovaschaal schaal;

    // y of value v: the axis maximum at h, its minimum at H - 2h.
    int y(ext v) const;
    // The n-th dot (from 1) of group g.
    int xpunt(int groep, int n) const;
    // The blue mean line of group g and the dashed grand-mean line.
    int gemiddeldebegin(int groep) const;
    int gemiddeldeeinde(int groep) const;
    int totaalbegin() const;
    int totaaleinde() const;
    // Left x of a title of the given width, centred under column g, and its
    // top, under the dots of the lowest value.
    int titelx(int groep, int titelbreedte) const;
    int titely() const;
};

// False when there is nothing to draw (no group with observations).
bool bepaalanovagrafiek(const tanovauitslag& u, const tanovaschaal& schaal, int breedte, int hoogte, int teksthoogte,
                        int labelbreedte, int letterbreedte, tanovagrafiek& g);

// A text as it fits in `ruimte` pixels, `breedte` measuring: whole, or cut
// in the middle ("de groep...klas 1") keeping at least two characters at
// each end; empty when not even that fits.
std::string anovapasin(const std::string& tekst, int ruimte, const std::function<int(const std::string&)>& breedte);

// The group titles under the columns, none over another or outside the
// picture: a title too wide for its column is cut in the middle, then
// replaced by the group's number; when the numbers do not fit either only
// every k-th group is titled, from the left of its column. An empty name
// (an empty group) has no title.
struct tanovatitel {
    int groep = 0;
    std::string tekst;
    int x = 0;
};
std::vector<tanovatitel> plaatsanovatitels(const tanovagrafiek& g, const std::vector<std::string>& namen,
                                           const std::function<int(const std::string&)>& breedte);
