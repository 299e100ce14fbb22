/*
 * Holds the rules of the reaction-time experiment: random places for the stimulus, the growing
 * disc, running statistics, the texts around them, and the conversion of scores into a data set.
 * Each answer goes through treactiestatistiek::voegtoe for the run's figures, which reactiecel
 * turns into grid text. maakreactieresultaat works from the full list of scores instead and uses
 * none of those figures. The random choices go through reactiewillekeurig, so they share the
 * program's one random generator.
 */
#include "modules/generators/reactie.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "modules/generators/spelercodes.h"
#include "platform/canvas.h"

namespace {

int32_t reactieafronden(ext x) { return rondaf(x); }

std::string reactieseconden(ext x)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(x));
    return buf;
}

} // namespace

// Selects the fields of the answer's kind by reference, so one pair of comparisons serves both
// kinds. The two tests are independent: a first mouse answer of 0.31 s replaces both the 1e100 and
// the -1 and becomes fastest and slowest at once.
void treactiestatistiek::voegtoe(const treactiescore& s)
{
    ++poging;
    ext& snelste = s.muis ? snelstemuis : snelstespatie;
    ext& langzaamste = s.muis ? langzaamstemuis : langzaamstespatie;
    ++(s.muis ? aantalmuis : aantalspatie);
    if (snelste > s.duur)
        snelste = s.duur;
    if (langzaamste < s.duur)
        langzaamste = s.duur;
}

// Row 0 and column 0 hold the headings and are settled first, so they show even without scores. A
// cell outside the grid gives an empty text.
std::string reactiecel(const treactiestatistiek& s, bool leeg, int kolom, int rij)
{
    if (rij == 0) {
        static const char* const koppen[] = {"", "Spatiebalk", "Muis"};
        return kolom >= 0 && kolom < 3 ? koppen[kolom] : "";
    }
    if (kolom == 0) {
        static const char* const regels[] = {"Snelste", "Langzaamste", "Aantal"};
        return rij >= 1 && rij <= 3 ? regels[rij - 1] : "";
    }
    if (leeg)
        return "...";
    const bool muis = kolom == 2;
    const ext snelste = muis ? s.snelstemuis : s.snelstespatie;
    switch (rij) {
    case 1: return snelste >= 1e100L ? "..." : reactieseconden(snelste);
    // The fastest value decides here too: while it is 1e100 the kind has no answer, and its
    // slowest value is still the meaningless -1.
    case 2: return snelste >= 1e100L ? "..." : reactieseconden(muis ? s.langzaamstemuis : s.langzaamstespatie);
    case 3: return std::to_string(muis ? s.aantalmuis : s.aantalspatie);
    default: return "";
    }
}

int32_t reactiewillekeurig(int32_t n) { return static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(std::max(n, 1)))); }

// Keeps the centre 30 pixels from each edge: a width of 400 gives 30 to 369. At 60 pixels or less
// the draw can only be 0, so the centre is 30.
void reactiemiddelpunt(int32_t w, int32_t h, int32_t& x, int32_t& y)
{
    x = reactiewillekeurig(w - 60) + 30;
    y = reactiewillekeurig(h - 60) + 30;
}

// After 2 seconds the radius is 10 + 8 = 18. The cap must come before the shifts: once the disc is
// no wider or higher than the area, moving it off one edge cannot push it over the other.
void reactieschijf(ext seconden, int32_t w, int32_t h, int32_t& x, int32_t& y, int32_t& straal)
{
    straal = reactieafronden(seconden * 5) + 8;
    if (2 * straal > h || 2 * straal > w)
        straal = std::max(std::min(w, h) / 2, 0);
    if (x - straal < 0)
        x = straal;
    else if (x + straal > w)
        x = w - straal;
    if (y - straal < 0)
        y = straal;
    else if (y + straal > h)
        y = h - straal;
}

// Draws a whole percentage from 0 to 99 of the free room in each direction. With a width of 500
// and a button of 100, a draw of 50 puts the left edge at 200.
void reactieknopplaats(int32_t w, int32_t h, int32_t knopbreedte, int32_t knophoogte, int32_t& links,
                       int32_t& boven)
{
    // A stage narrower than the button keeps it at the left or top edge.
    links = reactieafronden(static_cast<ext>(reactiewillekeurig(100)) * std::max(w - knopbreedte, 0) / 100);
    boven = reactieafronden(static_cast<ext>(reactiewillekeurig(100)) * std::max(h - knophoogte, 0) / 100);
}

// A random number is drawn only when both kinds are on; otherwise the generator's state is left
// alone.
bool reactiemuisproef(bool spatie, bool muis)
{
    if (spatie && muis)
        return reactiewillekeurig(2) == 1;
    return muis;
}

std::vector<treactieregel> reactieaanwijzingen(bool spatie, bool muis, int32_t w, int32_t h, int32_t regelhoogte)
{
    std::vector<treactieregel> regels;
    const int32_t x = w / 5;
    int32_t y = h / 3;
    if (!spatie && !muis)
        regels.push_back({x, y, "Kies spatiebalk of muis"});
    if (spatie) {
        regels.push_back({x, y, "Tik zo snel mogelijk op de spatiebalk na het verschijnen van de kogel."});
        // Two line heights leave the blank line: for h = 300 and a line of 16 the texts start at
        // 100 and 132.
        y += 2 * regelhoogte;
    }
    if (muis)
        regels.push_back(
            {x, y, "Klik zo snel mogelijk met de muis op de muis na het verschijnen van de muis."});
    return regels;
}

std::unique_ptr<tsetup> maakreactieresultaat(const std::vector<treactiescore>& scores)
{
    auto s = std::make_unique<tsetup>();
    tvarlist& vars = *s->variabelen;
    tvariabele* type = vars.voegtoe("Type", soortcategorie);
    static const char* const typen[] = {"Spatiebalk", "Spatiebalk (gemengd)", "Muis", "muis (gemengd)"};
    for (int32_t i = 0; i < 4; ++i)
        type->indeling->labels->voegtoe(i, typen[i]);
    tvariabele* duur = vars.voegtoe("Duur", soortreal);
    duur->decimalen = 2;
    tvariabele* speler = vars.voegtoe("Speler ", soortcategorie);
    tvariabele* nummer = vars.voegtoe("Nummer", soortgeheel);
    s->maaklegerecord();
    // Adds a label to the speler column for each new name, so it has to be built after that column
    // exists.
    tspelercodes spelers(*speler);
    bool gebruikt[4] = {};
    tgegrecord& w = *s->waarde;
    for (size_t i = 0; i < scores.size(); ++i) {
        const treactiescore& sc = scores[i];
        auto r = s->personen->nieuwitem();
        // The code is an index into typen: a mouse answer in a mixed run is 2 + 1 = 3.
        const int32_t code = (sc.muis ? 2 : 0) + (sc.gemengd ? 1 : 0);
        gebruikt[code] = true;
        w.intwaarde = code;
        s->zetwaarde(*type, *r, w);
        w.realwaarde = sc.duur;
        s->zetwaarde(*duur, *r, w);
        w.intwaarde = spelers.code(sc.speler);
        s->zetwaarde(*speler, *r, w);
        // Numbers the scores from 1 over the whole list, not per player or kind.
        w.intwaarde = static_cast<int32_t>(i) + 1;
        s->zetwaarde(*nummer, *r, w);
        s->personen->Add(std::move(r));
    }
    // Drops the labels of kinds that do not occur. Going from the highest code down leaves the
    // places of the labels still to be checked as they were.
    tlabellist& labels = *type->indeling->labels;
    for (int32_t code = 3; code >= 0; --code)
        if (!gebruikt[code])
            labels.Delete(code);
    return s;
}

// Cuts off to hundredths rather than rounding, so the clock does not run ahead: 75.509 s gives
// 7550 hundredths, hence 01:15.50. Negative times show as zero and the minutes start again at 0
// after 99.
std::string reactieklok(ext seconden)
{
    const int64_t honderdsten = std::max<int64_t>(static_cast<int64_t>(seconden * 100), 0);
    const int64_t minuten = honderdsten / 6000;
    return tweecijfers(static_cast<int32_t>(minuten % 100)) + ":" +
           tweecijfers(static_cast<int32_t>(honderdsten / 100 % 60)) + "." +
           tweecijfers(static_cast<int32_t>(honderdsten % 100));
}

void tekenreactievlak(TCanvas& c, int32_t w, int32_t h, bool schijf, int32_t x, int32_t y, int32_t straal)
{
    c.Brush.Color = 0xE5E5E5;
    c.Brush.Style = bsSolid;
    c.FillRect({0, 0, w, h});
    if (!schijf)
        return;
    c.Pen = TPen{clBlack, 1, psSolid};
    c.Brush.Color = 0x97FFFF; // RGB 255, 255, 151
    c.Ellipse(x - straal, y - straal, x + straal, y + straal);
}
