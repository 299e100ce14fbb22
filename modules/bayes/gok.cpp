/*
 * Keeps the settings of a guessing game with two distributions and derives from them what the game
 * and its pictures need. leeslijsten turns the typed lists into numbers, maaktabel turns those
 * into one table of distinct values, and wissimulaties is then given that table's width, so the
 * three run in that order. Box-plot numbers come from sorting sample indexes in the shared array
 * volgorde. Loading and saving handle the settings alone, so a loaded document must be parsed
 * again before its derived tables mean anything.
 */
#include "modules/bayes/gok.h"

#include <algorithm>
#include <cmath>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/benoemddocument.h"
#include "platform/taal.h"

// Null until something is assigned, so a user must fill it before dereferencing.
std::unique_ptr<tgok> huidigegok;

tgok::tgok()
{
    lijst1 = {"Eerlijke dobbelsteen", "1 2 3 4 5 6"};
    lijst2 = {"Valse dobbelsteen", "1 1 1", "2 2", "3 3 3", "4 4 4", "5 5", "6 6 6"};
    simbak1.assign(goksimulaties, {});
    simbak2.assign(goksimulaties, {});
    simwaarde1.assign(goksimulaties, 0);
    simwaarde2.assign(goksimulaties, 0);
    if (actiefprofiel) {
        goedbak = actiefprofiel->selbol_goedbak;
        foutbak = actiefprofiel->selbol_foutbak;
        goednorm = actiefprofiel->selbol_goednorm;
        foutnorm = actiefprofiel->selbol_foutnorm;
        goedprop = actiefprofiel->selbol_goedprop;
        foutprop = actiefprofiel->selbol_foutprop;
    }
}

namespace {

// One list into its words and numbers; false at the first word of a kept
// line that is no number, after the words before it.
bool gok_leeslijst(const tstrings& lijst, tstrings& teksten, std::vector<ext>& waarden, ext& minimum,
                   ext& maximum, int32_t& decimalen)
{
    teksten.clear();
    tstrings regels;
    size_t verwacht = 0;
    for (const auto& r : lijst) {
        std::string s = schoonlijst(r);
        if (s.empty())
            continue;
        // A kept line counts one word more than it has spaces: "1 1 1" adds 3.
        verwacht += 1 + static_cast<size_t>(std::count(s.begin(), s.end(), ' '));
        regels.push_back(std::move(s));
    }
    waarden.assign(verwacht, 0);
    size_t gelezen = 0;
    for (const auto& s : regels) {
        int positie = 1;
        const int laatste = static_cast<int>(s.size());
        while (positie <= laatste) {
            std::string woord;
            int dec = 0;
            ext v = 0;
            // The break leaves only this line; later lines are still read. The words left over
            // keep gelezen below verwacht, and that makes the result false.
            if (!leesvolgendgetal(laatste, s, woord, dec, positie, v) || !std::isfinite(v))
                break;
            teksten.push_back(woord);
            waarden[gelezen++] = v;
            // Both lists pass the same three variables through here, so the range and the decimals
            // end up covering the two together.
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
            decimalen = std::max(decimalen, static_cast<int32_t>(dec));
        }
    }
    waarden.resize(gelezen);
    return gelezen == verwacht;
}

} // namespace

bool tgok::leeslijsten(std::string& fout)
{
    // Reversed extremes, so the first number read sets both. Two lists without numbers leave them
    // reversed and still give true, which is why speelbaar is a separate test.
    minimum = 1e100L;
    maximum = -1e100L;
    decimalen = 0;
    if (!gok_leeslijst(lijst1, teksten1, waarden1, minimum, maximum, decimalen)) {
        fout = "Verkeerd getal in lijst";
        return false;
    }
    if (!gok_leeslijst(lijst2, teksten2, waarden2, minimum, maximum, decimalen)) {
        fout = "Verkeerd getal in lijst";
        return false;
    }
    return true;
}

// Both lists share one table, so index k means the same value in aantallen1, aantallen2 and the
// columns of the simulated samples. Call it after leeslijsten.
void tgok::maaktabel()
{
    aantal1 = static_cast<int32_t>(waarden1.size());
    aantal2 = static_cast<int32_t>(waarden2.size());
    const size_t n = waarden1.size() + waarden2.size();
    uniekewaarden.clear();
    uniekewaarden.reserve(n);
    // Sized for the worst case, all numbers different, and cut to the real number of distinct
    // values at the end.
    aantallen1.assign(n, 0);
    aantallen2.assign(n, 0);
    // The tail past aantal1 stays -1, so a random draw from this array must stay below aantal1.
    waardeindex1.assign(n, -1);
    waardeindex2.assign(waarden2.size(), -1);
    // Linear search with exact equality. Values are numbered in order of first appearance, not by
    // size.
    auto index = [this](ext v) {
        for (size_t i = 0; i < uniekewaarden.size(); ++i)
            if (uniekewaarden[i] == v)
                return static_cast<int32_t>(i);
        uniekewaarden.push_back(v);
        return static_cast<int32_t>(uniekewaarden.size() - 1);
    };
    for (size_t i = 0; i < waarden1.size(); ++i) {
        const int32_t k = index(waarden1[i]);
        waardeindex1[i] = k;
        ++aantallen1[k];
    }
    for (size_t i = 0; i < waarden2.size(); ++i) {
        const int32_t k = index(waarden2[i]);
        waardeindex2[i] = k;
        ++aantallen2[k];
    }
    const size_t u = uniekewaarden.size();
    aantallen1.resize(u);
    aantallen2.resize(u);
    // The highest relative frequency in either list, which lets both histograms use one scale. For
    // 1 to 6 against the 16 numbers of the loaded die it is max(1/6, 3/16) = 0.1875.
    maxfractie = 0;
    if (aantal1 > 0)
        maxfractie = static_cast<ext>(*std::max_element(aantallen1.begin(), aantallen1.end())) / aantal1;
    if (aantal2 > 0)
        maxfractie =
            std::max(maxfractie, static_cast<ext>(*std::max_element(aantallen2.begin(), aantallen2.end())) / aantal2);
}

void tgok::wissimulaties(size_t kolommen)
{
    for (auto* bak : {&simbak1, &simbak2}) {
        bak->resize(goksimulaties);
        for (auto& rij : *bak)
            rij.assign(kolommen, 0);
    }
    simwaarde1.assign(goksimulaties, 0);
    simwaarde2.assign(goksimulaties, 0);
}

// Hoare's partition around the middle key; equal keys stop both indexes, so
// 100 equal keys split evenly and the recursion ends.
void tgok::sorteer(int onder, int boven, const std::vector<ext>& sleutel)
{
    int i = onder, j = boven;
    // The key itself stays untouched; only the indexes in volgorde move. The pivot is copied as a
    // value, so swapping cannot change it.
    const ext spil = sleutel[volgorde[(onder + boven) / 2]];
    do {
        while (sleutel[volgorde[i]] < spil)
            ++i;
        while (sleutel[volgorde[j]] > spil)
            --j;
        if (i <= j) {
            std::swap(volgorde[i], volgorde[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (onder < j)
        sorteer(onder, j, sleutel);
    if (i < boven)
        sorteer(i, boven, sleutel);
}

// Needs a key of at least 100 entries. Each quartile is the median of one half of the sorted
// samples: positions 24 and 25 for 0..49, 74 and 75 for 50..99. Keys 0 to 99 give 0, 24.5, 49.5,
// 74.5 and 99. The fixed positions hold only while goksimulaties is 100.
tvijfgetallen tgok::vijf(const std::vector<ext>& sleutel)
{
    // Earlier calls leave their own order behind, so every call starts from the identity.
    for (int i = 0; i < goksimulaties; ++i)
        volgorde[i] = i;
    sorteer(0, goksimulaties - 1, sleutel);
    auto x = [&](int k) { return sleutel[volgorde[k]]; };
    return {x(0), (x(24) + x(25)) / 2, (x(49) + x(50)) / 2, (x(74) + x(75)) / 2, x(99)};
}

tvijfgetallen tgok::vijfgetallen(bool lijst1gekozen, int waarde)
{
    const auto& bak = lijst1gekozen ? simbak1 : simbak2;
    std::vector<ext> sleutel(goksimulaties, 0);
    // A missing row or column counts as 0, so an index outside the table gives five zeros.
    for (int k = 0; k < goksimulaties && k < static_cast<int>(bak.size()); ++k)
        if (waarde >= 0 && waarde < static_cast<int>(bak[k].size()))
            sleutel[k] = bak[k][waarde];
    return vijf(sleutel);
}

tvijfgetallen tgok::vijfgetallensim(bool lijst1gekozen)
{
    std::vector<ext> sleutel = lijst1gekozen ? simwaarde1 : simwaarde2;
    sleutel.resize(goksimulaties, 0);
    return vijf(sleutel);
}

namespace {

// A list of lines. A negative line length would read as an empty line and
// write back as another: refused, looked at before the list is read.
tstrings gok_leesregels(MemoryStream& s)
{
    const size_t p = s.position();
    const int32_t n = s.leesaantal(2, INT32_MAX, "regels");
    for (int32_t i = 0; i < n; ++i) {
        const int16_t lengte = s.readI16();
        if (lengte < 0)
            throw ReadError("negatieve regellengte");
        s.take(static_cast<size_t>(lengte));
    }
    // The first pass only checks the lengths; leesstrings needs the stream back at the count.
    s.seek(p);
    tstrings lijst;
    leesstrings(s, lijst);
    return lijst;
}

} // namespace

bool tgok::leesstream(MemoryStream& s)
{
    const int32_t versie = s.readI32();
    if (versie > gokversie)
        return false;
    // Everything goes into a separate document first, so an exception halfway leaves this one
    // unchanged.
    tgok d;
    d.lijst1 = gok_leesregels(s);
    d.lijst2 = gok_leesregels(s);
    // The order of these fields and of the integers below must match alsstream.
    for (ext* v : {&d.mu1, &d.sigma1, &d.mu2, &d.sigma2, &d.p1, &d.p2})
        *v = s.leeseindig();
    // A spread that is not positive or a proportion outside 0..1 would give
    // no distribution to draw from.
    if (!(d.sigma1 > 0) || !(d.sigma2 > 0) || d.p1 < 0 || d.p1 > 1 || d.p2 < 0 || d.p2 > 1)
        throw ReadError("parameter buiten bereik");
    for (int32_t* v : {&d.goedbak, &d.foutbak, &d.reserve1, &d.goednorm, &d.foutnorm, &d.reserve2, &d.goedprop,
                       &d.foutprop, &d.reserve3})
        *v = s.readI32();
    // The name is not part of the stream, so it is carried over before the move replaces the whole
    // object.
    d.bestandsnaam = bestandsnaam;
    *this = std::move(d);
    return true;
}

MemoryStream tgok::alsstream() const
{
    MemoryStream s;
    s.writeI32(gokversie);
    schrijfstrings(lijst1, s);
    schrijfstrings(lijst2, s);
    for (ext v : {mu1, sigma1, mu2, sigma2, p1, p2})
        s.writeExt(v);
    // The reserve fields are written back as they were read, so saving a loaded document keeps
    // them.
    for (int32_t v : {goedbak, foutbak, reserve1, goednorm, foutnorm, reserve2, goedprop, foutprop, reserve3})
        s.writeI32(v);
    return s;
}

bool tgok::bewaar(const std::string& naam)
{
    MemoryStream s;
    try {
        // Built in memory first: a line too long to store is reported before the file is touched.
        s = alsstream();
    } catch (const RangeError&) {
        TaalMessageDlg("Een regel van een lijst is te lang om te bewaren", "", mtError, {mbOK});
        return false;
    }
    if (!bewaardocumentbytes(naam, s))
        return false;
    // Only a successful write changes the name.
    bestandsnaam = naam;
    return true;
}

std::unique_ptr<tgok> tgok::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"spel \"Kies de verdeling\"", tnieuwereversie::waarschuwing, gokversie,
                                          INT32_MIN, goknieuwermelding};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tgok>(),
                               [](MemoryStream& s, tgok& d) { return d.leesstream(s); });
}

std::unique_ptr<tgok> tgok::laad(const std::string& naam, std::string& fout)
{
    // No name means a new default document, not an error; fout is left alone.
    if (naam.empty())
        return std::make_unique<tgok>();
    return haaldocument<tgok>(naam, fout);
}
