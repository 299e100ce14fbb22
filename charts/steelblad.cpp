/*
 * Builds stem-and-leaf displays of a whole-number variable, one per group, and turns them into
 * tables for text, screen and printer. The model's maakuitvoer reads the values, fixes one range
 * of stems for all groups, counts each value per group and writes the counts out as leaf digits.
 * The tables it fills are shared by the output methods, so it has to run before them. The screen
 * path measures the tables in naarcanvas and then paints them with teken, while printplekken
 * measures the same tables again for the printer.
 */
#include "charts/steelblad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "core/setup.h"
#include "core/variabele.h"

namespace {

constexpr int32_t steelbladmeetpen = 2;   // thick pen when measured for the screen
constexpr int32_t steelbladtekenpen = 3;  // and when drawn there
constexpr int32_t steelbladprintpen = 4;
// The largest value an int32_t holds; rounded values are stored in that type.
constexpr ext steelbladgrootste = 2147483647.0L;
// Below this size llrintl rounds as nearbyintl does, in the same mode.
constexpr ext steelbladafrondgrens = 4611686018427387904.0L;  // 2^62

const char* const steelbladnietpassend =
    "Een stengel-blad diagram kan alleen waarden van 0 of meer tonen, met ten hoogste 21 stengels "
    "(een bereik tot 200)";

// Spacing after a table on the picture: two lines under a title, else one.
int32_t steelbladtussenruimte(const tsteelbladtabel& t) { return t.titel.empty() ? t.regelhoogte : 2 * t.regelhoogte; }

} // namespace

// Accepts integers and reals shown without decimals, with at least 5 values, none negative, and a
// range of 3 to 200. A range of 200 can touch 21 stems: 5 to 205 runs from stem 0 to stem 20. The
// extremes are determined first, as the count, minimum and maximum are read from the variable
// after that.
bool steelbladgeschikt(tsetup& setup, tvariabele& v)
{
    if (v.soort != soortgeheel && !(v.soort == soortreal && v.decimalen == 0))
        return false;
    setup.bepaalextremen(v);
    if (v.aantalwaarden < 5)
        return false;
    const ext lo = v.geefmin(), hi = v.geefmax();
    return lo >= 0 && hi - lo >= 3 && hi - lo <= 200;
}

tkeuzelijst steelbladkandidaten(tsetup& setup)
{
    tkeuzelijst lijst;
    for (const auto& v : setup.variabelen->items())
        if (steelbladgeschikt(setup, *v))
            lijst.push_back({v->naam, v.get()});
    return lijst;
}

// Holds one string of leaves per stem, and none when hoogste is below laagste.
tsteelblad::tsteelblad(int32_t laagste, int32_t hoogste) : bladeren(size_t(std::max(0, hoogste - laagste + 1))) {}

// Mirrors the leaves for the left side of a double display, so that they ascend outward from the
// stem: "0135" becomes "5310".
void tsteelblad::draaiom()
{
    for (std::string& b : bladeren)
        std::reverse(b.begin(), b.end());
}

// Gives "variable: class" for the first split and, after two spaces, the same for the second. A
// group number outside the titles leaves the class part blank; an unsplit data set has no heading.
std::string tsteelbladmodel::groepkop(int32_t g1, int32_t g2) const
{
    if (!setup || !setup->gesplitst || !setup->splitsing1)
        return {};
    auto deel = [](const tindeling& d, int32_t g) {
        const std::string naam = d.variabele ? d.variabele->naam : std::string();
        const std::string klas = g >= 0 && size_t(g) < d.titels.size() ? d.titels[size_t(g)] : std::string();
        return naam + ": " + klas;
    };
    std::string kop = deel(*setup->splitsing1, g1);
    if (setup->heeftsplitsing2())
        kop += "  " + deel(*setup->splitsing2, g2);
    return kop;
}

void tsteelbladmodel::maakuitvoer()
{
    // All earlier results go first, so that each early return leaves no tables behind, at most a
    // message.
    melding_.clear();
    stengels_.clear();
    bladen_.clear();
    tabellen_.clear();
    dubbelzichtbaar_ = dubbel_ = false;
    if (!setup || !variabele)
        return;

    // The values in record order: each display's leaves are counted, not
    // sorted, and written out digit by digit, ascending.
    std::vector<tsort> lijst;
    setup->maakwaardelijst(lijst, *variabele);
    std::vector<int32_t> heel(lijst.size());
    for (size_t i = 0; i < lijst.size(); ++i) {
        // Decimal values are first rounded to whole numbers, halves to even.
        const ext x = lijst[i].waarde;
        // A NaN or a number too large for llrintl becomes -1, which the next test refuses. A value
        // of -0.4 rounds to 0 and is accepted.
        const int64_t w = fabsl(x) < steelbladafrondgrens ? llrintl(x) : -1;
        if (!(w >= 0 && w <= int64_t(steelbladgrootste))) {
            melding_ = steelbladnietpassend;
            return;
        }
        heel[i] = int32_t(w);
    }
    const bool gesplitst = setup->gesplitst;
    const bool tweede = setup->heeftsplitsing2();

    // The stems of the variable's extremes, and of every value shown.
    setup->bepaalextremen(*variabele);
    // hoog below laag marks a range that is still empty.
    int64_t laag = 0, hoog = -1;
    if (variabele->aantalwaarden > 0) {
        const ext lo = nearbyintl(variabele->geefmin()), hi = nearbyintl(variabele->geefmax());
        if (lo >= -steelbladgrootste && hi <= steelbladgrootste && lo <= hi) {
            laag = int64_t(std::max<ext>(lo, 0)) / 10;
            hoog = int64_t(std::max<ext>(hi, 0)) / 10;
        }
    }
    // Every value must lie within the stems, since the counting below uses its distance from the
    // first stem as an index without a further check.
    for (const int32_t w : heel) {
        const int64_t s = w / 10;
        if (hoog < laag) {
            laag = hoog = s;
        } else {
            laag = std::min(laag, s);
            hoog = std::max(hoog, s);
        }
    }
    if (hoog < laag) {
        melding_ = "Geen waarden";
        return;
    }
    if (hoog - laag + 1 > maxstengels) {
        melding_ = steelbladnietpassend;
        return;
    }
    const int32_t lo = int32_t(laag), hi = int32_t(hoog);
    // Stems without leaves are listed too, so gaps in the data stay visible.
    for (int32_t s = lo; s <= hi; ++s)
        stengels_.push_back(std::to_string(s));

    // How often each value occurs in each group, the groups in the order of
    // their numbers (the second split's within the first's).
    const size_t plaatsen = size_t(hi - lo + 1) * 10;
    struct tgroeptelling {
        int32_t groep1, groep2;
        std::vector<uint32_t> aantal;
    };
    std::vector<tgroeptelling> groepen;
    std::unordered_map<uint64_t, size_t> groepindex;
    uint64_t vorigesleutel = 0;
    size_t vorige = SIZE_MAX;
    for (size_t i = 0; i < lijst.size(); ++i) {
        const int32_t g1 = gesplitst ? lijst[i].groep1 : 0, g2 = gesplitst && tweede ? lijst[i].groep2 : 0;
        // Both group numbers are packed into one key. The cast to uint32_t keeps a negative second
        // number from spilling into the upper half.
        const uint64_t sleutel = uint64_t(uint32_t(g1)) << 32 | uint32_t(g2);
        // The lookup is skipped while successive records belong to the same group. An index is
        // remembered rather than a pointer, because groepen may move its elements when it grows.
        if (vorige == SIZE_MAX || sleutel != vorigesleutel) {
            const auto [plek, nieuw] = groepindex.try_emplace(sleutel, groepen.size());
            if (nieuw)
                groepen.push_back({g1, g2, std::vector<uint32_t>(plaatsen, 0)});
            vorige = plek->second;
            vorigesleutel = sleutel;
        }
        ++groepen[vorige].aantal[size_t(heel[i] - int64_t(lo) * 10)];
    }
    // Sorting makes the positions in groepindex stale, so all counting has to be finished here.
    std::sort(groepen.begin(), groepen.end(), [](const tgroeptelling& a, const tgroeptelling& b) {
        return a.groep1 != b.groep1 ? a.groep1 < b.groep1 : a.groep2 < b.groep2;
    });

    // The first display is that of groups (0, 0); every other group opens one.
    bladen_.emplace_back(lo, hi);
    bladen_.back().kop = groepkop(0, 0);
    int32_t huidig1 = 0, huidig2 = 0;
    // When no value falls in groups (0, 0), the first display stays in the list with empty leaves.
    for (const tgroeptelling& g : groepen) {
        if (gesplitst && (g.groep1 != huidig1 || (tweede && g.groep2 != huidig2))) {
            huidig1 = g.groep1;
            huidig2 = g.groep2;
            bladen_.emplace_back(lo, hi);
            bladen_.back().kop = groepkop(huidig1, huidig2);
        }
        // Digits are appended in ascending order, as often as they were counted: two values 23 and
        // one 25 give stem 2 the leaves "335".
        std::vector<std::string>& bladeren = bladen_.back().bladeren;
        for (size_t s = 0; s < bladeren.size(); ++s)
            for (size_t c = 0; c < 10; ++c)
                bladeren[s].append(g.aantal[s * 10 + c], char('0' + c));
    }

    // Displays can only be set back to back in pairs, so an odd number of them rules out the
    // double form.
    dubbelzichtbaar_ = gesplitst && bladen_.size() % 2 == 0;
    dubbel_ = dubbelzichtbaar_ && dubbelblad;
    if (dubbel_) {
        for (size_t i = 0; i + 1 < bladen_.size(); i += 2) {
            // The turn has to precede vultabel, which copies the leaves into the cells.
            bladen_[i].draaiom();
            tabellen_.push_back(vultabel(bladen_[i], &bladen_[i + 1]));
        }
    } else {
        for (const tsteelblad& b : bladen_)
            tabellen_.push_back(vultabel(b, nullptr));
    }
}

// One display gives the columns stem and leaves; with b there are three: the leaves of a, the
// stems, the leaves of b. Both displays must have a row for every stem in stengels_.
tsteelbladtabel tsteelbladmodel::vultabel(const tsteelblad& a, const tsteelblad* b) const
{
    const int32_t stengels = int32_t(stengels_.size());
    const int32_t rijen = stengels + 1, kolommen = b ? 3 : 2;
    tsteelbladtabel t(rijen, kolommen);
    const int32_t stengelkolom = b ? 1 : 0;
    for (int32_t r = 0; r < rijen; ++r) {
        auto& rij = t.cellen[size_t(r)];
        rij.front().uitlijning = 1;
        rij.back().uitlijning = 0;
        if (b)
            rij[1].uitlijning = 2;
        if (r == 0)
            continue;
        const size_t s = size_t(r - 1);
        rij[size_t(stengelkolom)].tekst = stengels_[s];
        if (b) {
            rij[0].tekst = a.bladeren[s];
            rij[2].tekst = b->bladeren[s];
        } else {
            rij[1].tekst = a.bladeren[s];
        }
    }
    auto& kop = t.cellen.front();
    if (b) {
        kop[0].tekst = a.kop;
        kop[1].tekst = variabele->naam;
        kop[2].tekst = b->kop;
    } else {
        kop[0].tekst = variabele->naam;
        if (setup->gesplitst)
            kop[1].tekst = a.kop;
    }
    // Under the header, and on both sides of the stems.
    t.lijnen.push_back({0, 1, kolommen - 1, 1, 3});
    t.lijnen.push_back({1, 0, 1, rijen - 1, 1});
    // kolommen - 2 is column 1 in a table of three columns and column 0 in one of two.
    t.lijnen.push_back({kolommen - 2, 0, kolommen - 2, rijen - 1, 0});
    return t;
}

std::string tsteelbladmodel::caption() const
{
    return "Stengel-blad | " + (setup ? setup->geefcaption() : std::string());
}

// Puts a blank line before each table. When maakuitvoer ended with a message, only the caption is
// left.
std::vector<std::string> tsteelbladmodel::tekstuitvoer() const
{
    std::vector<std::string> regels;
    if (setup)
        regels.push_back(setup->geefcaption());
    for (const tsteelbladtabel& t : tabellen_) {
        regels.emplace_back();
        for (std::string& r : t.maaklijst())
            regels.push_back(std::move(r));
    }
    return regels;
}

tsteelbladplaatsing tsteelbladmodel::naarcanvas(TCanvas& canvas, int clientbreedte, int clienthoogte,
                                                int boxbreedte, int boxhoogte)
{
    tsteelbladplaatsing p;
    int32_t H = 0, W = 0, lh = 0;
    for (tsteelbladtabel& t : tabellen_) {
        t.dikkepen = steelbladmeetpen;
        t.berekenmaten(canvas);
        H += t.totalehoogte + steelbladtussenruimte(t);
        W = std::max(W, t.totalebreedte);
        lh = t.regelhoogte;
    }
    // A width exactly equal to the client area counts as not fitting and gets a scroll bar; the
    // height is treated likewise.
    if (clientbreedte > W) {
        p.breedte = clientbreedte;
        p.x = (boxbreedte - W) / 2;
    } else {
        p.breedte = W;
        p.horizontalebalk = true;
    }
    if (clienthoogte > H) {
        // With more than four lines to spare the tables start two lines down, otherwise they are
        // centred in the box. For H = 300 and lh = 20, a client height of 400 gives y = 40, while
        // 370 leads to centring.
        if (clienthoogte - 4 * lh > H) {
            p.y = 2 * lh;
            p.hoogte = clienthoogte;
        } else {
            p.y = (boxhoogte - H) / 2;
            p.hoogte = boxhoogte;
        }
    } else {
        p.hoogte = H;
        p.verticalebalk = true;
    }
    return p;
}

void tsteelbladmodel::teken(TCanvas& canvas, const tsteelbladplaatsing& plaats)
{
    canvas.Brush = {clWhite, bsSolid};
    canvas.FillRect({0, 0, plaats.breedte, plaats.hoogte});
    int32_t y = plaats.y;
    for (tsteelbladtabel& t : tabellen_) {
        t.dikkepen = steelbladtekenpen;
        t.teken(plaats.x, y, canvas);
        // Steps by the heights last measured. As printplekken replaces those with printer sizes,
        // naarcanvas should run again before the next drawing on screen.
        y += t.totalehoogte + steelbladtussenruimte(t);
    }
}

std::vector<tsteelbladprintplek> tsteelbladmodel::printplekken(TCanvas& printer, int paginahoogte)
{
    std::vector<tsteelbladprintplek> plekken;
    int32_t pagina = 0, y = 0;
    for (size_t i = 0; i < tabellen_.size(); ++i) {
        tsteelbladtabel& t = tabellen_[i];
        t.dikkepen = steelbladprintpen;
        t.berekenmaten(printer);
        // A table that does not fit moves to a new page, except the first, which would leave a
        // blank page. On a page of 1000, heights 400, 500 and 300 are placed at 0 and 400 on page
        // 0 and at 0 on page 1. A table taller than a page still gets only one position.
        if (i > 0 && paginahoogte < y + t.totalehoogte) {
            ++pagina;
            y = 0;
        }
        plekken.push_back({pagina, y});
        y += t.totalehoogte;
    }
    return plekken;
}
