#pragma once
// The "Verdelingen" page as plain code: a set of distributions of nine kinds
// drawn on one pair of axes, their table, the colour offered for the next
// one, the check a set passes before it replaces the one shown, and the set
// a ".dst" file named at start-up leaves for the window.
#include <memory>
#include <string>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "formula/functielijst.h"
#include "platform/canvas.h"

// What the entry pages allow of the whole-number parameters.
struct tverdelinggrenzen {
    int32_t binomiaalmax = 100;
    int32_t populatiemax = 1000;
    int32_t deelgroepmin = 1, deelgroepmax = 1000;
    int32_t steekproefmax = 1000;
    int32_t vrijheidsgradenmax = 1000;
    int32_t fvrijheidsgradenmax = 500;
};
inline constexpr tverdelinggrenzen verdelinggrenzen{};

// Why the set cannot be shown (kinds outside 0 to 8, a whole-number
// parameter beyond the entry pages, "x van" not below "x tot", a tick
// distance of 0 or less); empty when it can.
std::string verdelingensetweigering(const tfunctielijst& set);

// The colour offered after an addition: while the set holds fewer than 13,
// the first of the first 12 colours of `groepkleuren` that no distribution
// uses (none free: the choice stays); from 13 on, entry (count mod 13).
TColor verdelingvolgendekleur(const tfunctielijst& set, TColor huidig);

struct tverdelingenbeeld {
    bool balken = true;  // bars; otherwise sticks with a disc
    int regelhoogte = 13;
    TColor achtergrond = clWhite;
};

// What one drawing laid out: the range and the pixel mapping.
struct tverdelingenuitslag {
    ext xvan = 0, xtot = 0, ymax = 0;
    int links = 0, rechts = 0, boven = 0, onder = 0;
    ext xschaal = 0, xnul = 0, yschaal = 0;
    long staven = 0;  // bars visited, all distributions together

    int px(ext x) const;
    int py(ext y) const;
};

// Draws the axes and every distribution of the set, in order, on the canvas
// of the given size, which is the background already. A set that is empty on
// axes never laid out shows -3 to 3 and height 1.
tverdelingenuitslag tekenverdelingenset(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tfunctielijst& set,
                                        const tverdelingenbeeld& beeld);

// The table: header texts (column 1 shows the typed x), and the text of a
// cell of a distribution; `xgoed` false makes P(X <= x) "--".
std::string verdelingenkop(int kolom, const std::string& xtekst);
std::string verdelingencel(const tverdeling& v, int kolom, bool xgoed, ext x, int decimalen);

// The set a ".dst" file named at start-up left; the window takes it up.
std::unique_ptr<tfunctielijst>& startverdelingenset();
// Reads a set and checks it; null with the message when it cannot be shown.
std::unique_ptr<tfunctielijst> leesverdelingenset(MemoryStream& s, const std::string& naam, std::string& fout);
// The message a set read from `naam` gets when it cannot be shown; empty
// when it can.
std::string verdelingensetmelding(const tfunctielijst& set, const std::string& naam);

// The axis dialog's six fields: x from, x to, first tick, tick distance,
// y from (not editable) and y to; a missing bound is an empty field.
struct tasvelden {
    std::string xvan, xtot, eerste, afstand, yvan, ytot;
};
tasvelden asveldenvan(const tfunctielijst& set);
// The first field, in the dialog's order (x from, x to, y from, y to, first
// tick, tick distance), that keeps it open, or nullptr when all read: a
// field that is no number (only the last four may be empty), "x tot" not
// above "x van", a tick distance of 0 or less.
const std::string tasvelden::* asveldweigering(const tasvelden& v);
// Writes the fields into the set's bounds; false, leaving them, when a
// field refuses.
bool zetasvelden(const tasvelden& v, tfunctielijst& set);
