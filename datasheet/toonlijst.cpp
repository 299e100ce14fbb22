/*
 * Keeps the column order and widths of the data sheet and makes the texts for its caption and
 * status line. The order lives in the variables themselves as a shown position: zetinbeeld writes
 * positions, and maaktoonlijst turns them into the list of columns and renumbers it, so a changed
 * position shows only after the list is rebuilt. Widths are kept per variable and per view, in
 * pixels and in characters, and a stored zero makes kolompixels work the width out afresh.
 */
#include "datasheet/toonlijst.h"

#include <algorithm>

#include "core/setup.h"

int16_t toonpositie(const tvariabele& v) { return static_cast<int16_t>(v.kenmerk4); }

void zettoonpositie(tvariabele& v, int16_t p) { v.kenmerk4 = static_cast<uint16_t>(p); }

void maaktoonlijst(const tvarlist& lijst, ttoonlijst& toon)
{
    toon.clear();
    for (const auto& v : lijst.items()) {
        const int16_t p = toonpositie(*v);
        if (p == positieverborgen)
            continue;
        if (p < 0) {
            toon.push_back(v.get());
            continue;
        }
        // Entries of equal position keep data-set order, since only a larger one stops the search;
        // unplaced entries are negative and are passed over. With A at 3, B unplaced and C at 1
        // the list grows as A, then A B, then C A B.
        const auto plek = std::find_if(toon.begin(), toon.end(),
                                       [p](const tvariabele* w) { return toonpositie(*w) > p; });
        toon.insert(plek, v.get());
    }
    for (size_t i = 0; i < toon.size(); ++i)
        zettoonpositie(*toon[i], static_cast<int16_t>(i + 1));
}

namespace {
// The width pair of the view the variable is in: code view or label view.
uint16_t& breedteletters(tvariabele& v) { return v.toonlabels ? v.labelbreedte : v.kolombreedte; }
uint16_t& breedtepixels(tvariabele& v) { return v.toonlabels ? v.breedte4 : v.breedte3; }

// Widths are signed 16-bit on disk; 0 or less is none.
bool onthouden(uint16_t w) { return static_cast<int16_t>(w) > 0; }

// The upper limit keeps the number positive when it is read back as signed: 40000 would come back
// negative and count as no width.
uint16_t als16(int w) { return static_cast<uint16_t>(std::clamp(w, 0, 32767)); }
} // namespace

int kolompixels(tvariabele& v, int letterbreedte)
{
    uint16_t& px = breedtepixels(v);
    if (onthouden(px))
        return px;
    const int w = v.geefkolombreedte() * std::max(1, letterbreedte);
    px = als16(w);
    return w;
}

void bewaarlengte(tvariabele& v, int pixels, int letterbreedte)
{
    breedtepixels(v) = als16(pixels);
    breedteletters(v) = als16(pixels / std::max(1, letterbreedte));
}

int tekenlengte(const std::string& tekst)
{
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so an é of two bytes counts
    // once.
    for (const unsigned char c : tekst)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

int langstewaarde(const tsetup& d, const tvariabele& v, bool optietekst, int maxrecords)
{
    if (v.toonlabels && (v.soort == soortcategorie || v.soort == soortgeheel) && v.indeling->labels->Count() > 0)
        return std::max(2, v.indeling->labels->maxtekstlengte());
    if (optietekst && v.soort == soortmultipunt)
        return v.indeling->opties->maxtekstlengte();
    int langst = 0;
    const int n = d.personen->Count();
    // Rounded up: 50000 records with a maximum of 20000 give a step of 3, where rounding down
    // would give 2 and measure 25000.
    const int stap = maxrecords > 0 && n > maxrecords ? (n + maxrecords - 1) / maxrecords : 1;
    std::string tekst;
    bool isgetal = false, rechts = false;
    auto meet = [&](int i) {
        d.geefwaardetekst(&v, d.personen->Items(i), tekst, isgetal, rechts);
        langst = std::max(langst, tekenlengte(tekst));
    };
    for (int i = 0; i < n; i += stap)
        meet(i);
    // The last record too, where values typed last usually are.
    if (n > 0 && (n - 1) % stap != 0)
        meet(n - 1);
    return langst;
}

int autofitletters(const tsetup& d, const tvariabele& v, int naampixels, int letterbreedte, int maxrecords)
{
    letterbreedte = std::max(1, letterbreedte);
    int letters = langstewaarde(d, v, false, maxrecords) + 1;
    // A name of 100 pixels at 8 per character, over values of 5 characters, gives 110 / 8 + 1 = 14
    // characters, or 112 pixels.
    if (naampixels > letters * letterbreedte)
        letters = (naampixels + 10) / letterbreedte + 1;
    return letters;
}

void zetinbeeld(const tvarlist& lijst, tvariabele* vast, const ttoonlijst& gekozen)
{
    const int anders = lijst.Count() - (vast ? 1 : 0);
    // Hiding comes first because the positions written below must win over it.
    if (static_cast<int>(gekozen.size()) < anders)
        for (const auto& v : lijst.items())
            zettoonpositie(*v, positieverborgen);
    if (vast)
        zettoonpositie(*vast, 0);
    for (size_t i = 0; i < gekozen.size(); ++i)
        zettoonpositie(*gekozen[i], static_cast<int16_t>(i + 1));
}

int32_t telnietgeselecteerd(const tsetup& d)
{
    int32_t n = 0;
    for (const auto& p : d.personen->items())
        if (!p->meetellen)
            ++n;
    return n;
}

std::string statustekst(const tsetup& d, int32_t nietgeselecteerd)
{
    const int32_t n = d.personen->Count();
    std::string t = "Records: " + std::to_string(n);
    const int32_t uit = nietgeselecteerd >= 0 ? nietgeselecteerd : telnietgeselecteerd(d);
    if (uit > 0)
        t += "  Geselecteerd: " + std::to_string(n - uit);
    return t;
}

std::string databladcaption(bool zorovuze, const tsetup* d)
{
    std::string c = zorovuze ? "Zorovuze" : "Data analyse";
    if (d)
        c += " | " + d->geefcaption();
    return c;
}
