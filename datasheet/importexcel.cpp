/*
 * Turns the cells of a worksheet into a data set, with row 0 as the headings and each later row as
 * a record. vertaalkolommen examines every column and records a proposed type and the texts found
 * in a Tpoll; bouwexcelsetup creates the variables from those polls and then converts the cells.
 * The two stages are tied together by position: poll k belongs to column k, and the index of a
 * text in waarden or opties determines its label number or option code. The polls must therefore
 * keep their order between the stages.
 */
#include "datasheet/importexcel.h"

#include <algorithm>

#include "core/base/codepage.h"
#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/streamtext.h"
#include "core/vars.h"
#include "datasheet/multipunt.h"

namespace {

// A whole number as the integer conversion reads it: a sign and digits,
// and room in an integer cell (the largest value is the missing mark).
bool leesexcelgeheel(const std::string& t, int32_t& w)
{
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    // Rejects an empty text and a lone sign.
    if (i >= t.size())
        return false;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
        // Checked after every digit, so v cannot overflow however long the text is.
        if (v > int64_t{ontbrekendint})
            return false;
    }
    if (t[0] == '-')
        v = -v;
    // Only after the sign is applied can the cell's range be tested; the missing mark itself is
    // refused as a value.
    if (v < minmaxint || v >= ontbrekendint)
        return false;
    w = static_cast<int32_t>(v);
    return true;
}

bool leesexcelgetal(const std::string& t, ext& x)
{
    std::string melding;
    return leesgetal(t, x, melding);
}

// Cuts at every comma and trims the parts: "a, b" gives "a" and "b", and "a,,b" gives an empty
// middle part. A text without commas gives one part.
std::vector<std::string> splitskomma(const std::string& t)
{
    std::vector<std::string> delen;
    size_t b = 0;
    for (;;) {
        const size_t k = t.find(',', b);
        delen.push_back(trimmen(t.substr(b, k == std::string::npos ? std::string::npos : k - b)));
        if (k == std::string::npos)
            break;
        b = k + 1;
    }
    return delen;
}

// Counts what follows the first point, or the first comma if there is no point: "3.25" gives 2 and
// "12" gives 0.
int getoondeexceldecimalen(const std::string& t)
{
    size_t s = t.find('.');
    if (s == std::string::npos)
        s = t.find(',');
    return s == std::string::npos ? 0 : static_cast<int>(t.size() - s - 1);
}

constexpr size_t maxexceltekst = 500;

} // namespace

// Narrows the possible types cell by cell. A single filled cell that does not read as a whole
// number or as a decimal number rules that type out for the whole column, whereas a single comma
// is enough to make multipoint possible.
Tpoll onderzoekkolom(const texcelcellen& c, int32_t kolom)
{
    Tpoll p;
    const int32_t rijen = c.rijen();
    if (rijen > 0)
        p.naam = c.cel(0, kolom);
    int32_t gevuld = 0;
    for (int32_t r = 1; r < rijen; ++r) {
        const std::string& t = c.cel(r, kolom);
        // Empty cells say nothing about the type and do not count as filled.
        if (t.empty())
            continue;
        ++gevuld;
        int32_t g;
        ext x;
        if ((p.kandidaten & soortgeheel) && !leesexcelgeheel(t, g))
            p.kandidaten &= ~int32_t{soortgeheel};
        if ((p.kandidaten & soortreal) && !leesexcelgetal(t, x))
            p.kandidaten &= ~int32_t{soortreal};
        const bool komma = t.find(',') != std::string::npos;
        // A comma adds multipoint even if the cell also reads as a number; the choice after the
        // loop lets the numeric types win.
        if (komma) {
            p.kandidaten |= soortmultipunt;
            for (const std::string& deel : splitskomma(t))
                p.opties.voegtoe(deel);
        } else if (!leesexcelgeheel(t, g) && !leesexcelgetal(t, x)) {
            // A text without a comma counts as one option, so cells with a single choice fit in a
            // multipoint column.
            p.opties.voegtoe(t);
        }
        p.waarden.voegtoe(t);
    }
    // The first type that fits wins, from strict to loose. With no numeric or multipoint type
    // left, 40 filled cells with 6 different texts become categorical. If all texts differ, or
    // there are 15 or more of them, the column becomes text.
    if (p.kandidaten & soortgeheel)
        p.type = soortgeheel;
    else if (p.kandidaten & soortreal)
        p.type = soortreal;
    else if ((p.kandidaten & soortmultipunt) && p.opties.Count() < 30)
        p.type = soortmultipunt;
    else if (p.waarden.Count() < 15 && p.waarden.Count() < gevuld)
        p.type = soortcategorie;
    else
        p.type = soorttekst;
    // This order fixes the label numbers and option codes that bouwexcelsetup hands out.
    p.waarden.sorteer();
    p.opties.sorteer();
    return p;
}

std::vector<Tpoll> vertaalkolommen(const texcelcellen& c)
{
    std::vector<Tpoll> uit;
    uit.reserve(static_cast<size_t>(std::max(c.kolommen, 0)));
    for (int32_t k = 0; k < c.kolommen; ++k)
        uit.push_back(onderzoekkolom(c, k));
    return uit;
}

// Gives the usable option characters in the order in which options receive them: capitals, small
// letters, digits, then whatever else settabel holds. Characters refused by isoptieteken or
// already present are skipped, so each code is unique.
std::string excelmultipuntcodes()
{
    std::string codes;
    auto voeg = [&codes](char c) {
        if (isoptieteken(c) && codes.find(c) == std::string::npos)
            codes += c;
    };
    for (char c = 'A'; c <= 'Z'; ++c)
        voeg(c);
    for (char c = 'a'; c <= 'z'; ++c)
        voeg(c);
    for (char c = '0'; c <= '9'; ++c)
        voeg(c);
    for (int m = 0; m < 63; ++m)
        voeg(static_cast<char>(settabel[static_cast<size_t>(m)]));
    return codes;
}

// Only multipoint has a limit, because each option needs a code of its own. The message is written
// only on refusal.
bool kanexceltype(const Tpoll& kolom, int32_t type, std::string& melding)
{
    if (type != soortmultipunt)
        return true;
    const int kan = static_cast<int>(excelmultipuntcodes().size());
    if (kolom.opties.Count() <= kan)
        return true;
    melding = "Kolom " + kolom.naam + " heeft " + std::to_string(kolom.opties.Count()) +
              " verschillende items; een multipunt variabele kan er hoogstens " + std::to_string(kan) + " bevatten.";
    return false;
}

// For categorical and multipoint columns this is the list of different texts, not one entry per
// row. The other types give one entry per data row, where a cell that does not read as the chosen
// number type, an empty one included, shows as "*".
std::vector<std::string> excelkolomlijst(const texcelcellen& c, int32_t kolom, const Tpoll& p)
{
    std::vector<std::string> lijst;
    switch (p.type) {
    case soortcategorie:
        return p.waarden.items();
    case soortmultipunt:
        return p.opties.items();
    default:
        break;
    }
    for (int32_t r = 1; r < c.rijen(); ++r) {
        const std::string& t = c.cel(r, kolom);
        int32_t g;
        ext x;
        if (p.type == soortreal)
            lijst.push_back(leesexcelgetal(t, x) ? t : "*");
        else if (p.type == soortgeheel)
            lijst.push_back(leesexcelgeheel(t, g) ? t : "*");
        else
            lijst.push_back(t);
    }
    return lijst;
}

// Returns null with a message when a column has too many options or the record would be too large;
// the partly built data set is then released by its unique_ptr.
std::unique_ptr<tsetup> bouwexcelsetup(const texcelcellen& c, const std::vector<Tpoll>& kolommen, std::string& melding)
{
    auto d = std::make_unique<tsetup>();
    const std::string codes = excelmultipuntcodes();
    const int32_t rijen = c.rijen();
    for (size_t k = 0; k < kolommen.size(); ++k) {
        const Tpoll& p = kolommen[k];
        // Also guarantees that the index into codes below stays within the string.
        if (!kanexceltype(p, p.type, melding))
            return nullptr;
        // A third column without a heading is named "V3".
        std::string naam = p.naam.empty() ? "V" + std::to_string(k + 1) : p.naam;
        auto v = std::make_unique<tvariabele>(std::move(naam), static_cast<uint16_t>(p.type));
        v->decimalen = 0;
        if (p.type == soortmultipunt)
            for (int i = 0; i < p.opties.Count(); ++i)
                v->indeling->opties->Add(std::make_unique<tmultipunt>(codes[static_cast<size_t>(i)], p.opties[i]));
        // Labels are numbered from 1 in the order of waarden; the categorical case below computes
        // the same number when it stores a cell.
        if (p.type == soortcategorie)
            for (int i = 0; i < p.waarden.Count(); ++i)
                v->indeling->labels->voegtoe(i + 1, p.waarden[i]);
        if (p.type == soortreal) {
            // As many decimals as the cells show.
            int dec = 0;
            for (int32_t r = 1; r < rijen; ++r) {
                ext x;
                const std::string& t = c.cel(r, static_cast<int32_t>(k));
                // Cells showing "12.5" and "3.125" give 3 decimals; cells that do not read as a
                // number have no influence.
                if (!t.empty() && leesexcelgetal(t, x))
                    dec = std::max(dec, getoondeexceldecimalen(t));
            }
            v->decimalen = static_cast<int16_t>(std::min(dec, 18));
        }
        d->variabelen->Add(std::move(v));
    }
    // A quick bound of 16 per column avoids adding up the sizes for ordinary sheets; 10 columns
    // give 161. It relies on no variable needing more than 16. Only when the bound is exceeded
    // does the exact sum decide.
    if (1 + 16 * kolommen.size() > static_cast<size_t>(maxwaardepositie)) {
        size_t grootte = 1;
        for (const auto& v : d->variabelen->items())
            grootte += static_cast<size_t>(v->waardegrootte());
        if (grootte > static_cast<size_t>(maxwaardepositie)) {
            melding = "Het werkblad heeft meer kolommen dan een record kan bevatten.";
            return nullptr;
        }
    }
    // The layout of the variables must be settled before the first record is added.
    d->variabelen->berekenposities();
    d->maaklegerecord();
    tgegrecord w;
    std::string tekst;
    for (int32_t r = 1; r < rijen; ++r) {
        tpersoon& p = *d->voegrecordtoe();
        for (size_t k = 0; k < kolommen.size(); ++k) {
            tvariabele& v = *d->variabelen->Items(static_cast<int>(k));
            const std::string& t = c.cel(r, static_cast<int32_t>(k));
            const Tpoll& kol = kolommen[k];
            switch (v.soort) {
            case soortgeheel:
                if (!leesexcelgeheel(t, w.intwaarde))
                    w.intwaarde = ontbrekendint;
                break;
            case soortreal:
                if (t.empty() || !leesexcelgetal(t, w.realwaarde))
                    w.realwaarde = ontbrekend;
                break;
            case soortmultipunt: {
                std::string set;
                // Splits exactly as onderzoekkolom did. A cell without a comma is looked up whole
                // and untrimmed, because that is how it was collected.
                const std::vector<std::string> delen = t.find(',') != std::string::npos
                                                           ? splitskomma(t)
                                                           : std::vector<std::string>{t};
                for (const std::string& deel : delen) {
                    const int i = kol.opties.indexvan(deel);
                    // A part that is not among the options is left out of the set. With options
                    // "blauw" and "rood", the cell "rood, blauw" gives codes[1] followed by
                    // codes[0].
                    if (i >= 0)
                        set += codes[static_cast<size_t>(i)];
                }
                w.setwaarde = 0;
                tekstnaarset(cpnaarutf8(set), w.setwaarde);
                break;
            }
            case soorttekst:
                tekst = cplengte(t) > maxexceltekst ? cplinks(t, maxexceltekst) : t;
                // Points to the string declared outside the loop, so it is still alive when
                // zetwaarde reads it.
                w.tekst = &tekst;
                break;
            case soortcategorie: {
                const int i = t.empty() ? -1 : kol.waarden.indexvan(t);
                // The index counts from 0 and the labels from 1, so the first text in waarden is
                // stored as 1.
                w.intwaarde = i >= 0 ? i + 1 : ontbrekendint;
                break;
            }
            default:
                // Skips zetwaarde, since w may still hold the value of the previous column.
                continue;
            }
            d->zetwaarde(v, p, w);
        }
    }
    d->wisextremen();
    // Filling the cells is part of the import, so the new data set starts out as unchanged.
    d->gewijzigd = false;
    return d;
}
