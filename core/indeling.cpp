/*
 * Turns a division of a variable's values into class boundaries, a class count and class titles.
 * The kind of the variable decides the source: kinds 1 and 2 use the fixed or the free division
 * according to keuze, kind 4 the options and kind 16 the labels. Making titles first checks
 * validity, which may choose a start and width from the data or fall back to the fixed division,
 * then builds the boundaries and last the texts. That order matters, because the later steps read
 * what the check has filled in.
 */
#include "core/indeling.h"

#include <algorithm>
#include <cmath>

#include "core/base/codepage.h"
#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/canvas.h"

namespace {
// n counts boundaries, including the closing one. The list builders call this before they clear
// the output, so a refusal leaves the vector they were given untouched.
void controleeraantal(size_t n)
{
    if (n > static_cast<size_t>(maxgrenzen))
        throw RangeError("Meer dan 1000 klassen");
}

// Powers of ten beyond the table are exact enough in 80 bits for class widths.
ext indelingtienmacht(int k)
{
    if (k >= -20 && k <= 20)
        return machtvantien(k);
    return std::pow(10.0L, static_cast<ext>(k));
}
} // namespace

// ---- value labels ----

tlabelrec* tlabellist::voegtoe(int32_t waarde, const std::string& tekst)
{
    return Add(std::make_unique<tlabelrec>(waarde, tekst));
}

std::unique_ptr<tlabellist> tlabellist::Createkopie(const tlabellist& l)
{
    auto k = std::make_unique<tlabellist>();
    for (const auto& item : l.items())
        k->Add(tlabelrec::Createkopie(*item));
    return k;
}

bool tlabellist::isleeg(int index) const
{
    // The largest 32-bit integer marks a row without a value. An index outside the list is not
    // empty, while isgoed accepts an index past the end.
    return index < Count() && index >= 0 && Items(index)->waarde == 2147483647;
}

bool tlabellist::isgoed(int index) const
{
    if (index >= Count())
        return true;
    const tlabelrec* l = Items(index);
    return l->waarde != 2147483647 && !l->tekst.empty();
}

std::string tlabellist::geeflabel(int32_t waarde) const
{
    // With duplicate values the first in list order wins; a value without a label is shown as its
    // number.
    for (const auto& l : items())
        if (l->waarde == waarde)
            return l->tekst;
    return std::to_string(waarde);
}

int tlabellist::maxtekstlengte() const
{
    size_t m = 2;
    for (const auto& l : items())
        m = std::max(m, cplengte(l->tekst));
    return static_cast<int>(m);
}

std::string tlabellist::geeftekst() const
{
    std::string s;
    for (const auto& l : items())
        s += std::to_string(l->waarde) + " " + l->tekst + "  ";
    return s;
}

void tlabellist::vultitels(tstrings& titels) const
{
    titels.clear();
    for (const auto& l : items())
        titels.push_back(l->tekst);
}

void tlabellist::sorteer()
{
    if (Count() < 2)
        return;
    // The sort is not stable: labels with equal values may change places, and with them the text
    // that geeflabel finds.
    std::sort(items_.begin(), items_.end(), [](const ptr& a, const ptr& b) { return a->waarde < b->waarde; });
}

void tlabellist::maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const
{
    controleeraantal(items().size() + 1);
    grenzen.clear();
    for (const auto& l : items())
        grenzen.push_back(l->waarde);
    // A closing boundary gives the last label an upper end. Labels 1, 2 and 5 yield 1, 2, 5,
    // 2147483647: four boundaries for three classes.
    grenzen.push_back(2147483647);
    aantal = static_cast<int32_t>(grenzen.size());
}

// ---- multipoint options ----

std::unique_ptr<tmultipuntlist> tmultipuntlist::Createkopie(const tmultipuntlist& l)
{
    auto k = std::make_unique<tmultipuntlist>();
    for (const auto& item : l.items())
        k->Add(tmultipunt::Createkopie(*item));
    return k;
}

bool tmultipuntlist::isleeg(int index) const
{
    const tmultipunt* m = Items(index);
    // Empty needs both a blank code and no text, good needs both filled in; a half-filled option
    // is neither.
    return m->code == ' ' && m->tekst.empty();
}

bool tmultipuntlist::isgoed(int index) const
{
    const tmultipunt* m = Items(index);
    return m->code != ' ' && !m->tekst.empty();
}

int tmultipuntlist::maxtekstlengte() const
{
    size_t m = 0;
    for (const auto& o : items())
        m = std::max(m, cplengte(o->tekst));
    return static_cast<int>(m);
}

std::string tmultipuntlist::geeftekst() const
{
    std::string s;
    for (const auto& o : items())
        s += cpnaarutf8(std::string(1, o->code)) + " " + o->tekst + "  ";
    return s;
}

void tmultipuntlist::vultitels(tstrings& titels) const
{
    titels.clear();
    for (const auto& o : items())
        titels.push_back(o->tekst);
}

void tmultipuntlist::maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const
{
    controleeraantal(items().size() + 1);
    grenzen.clear();
    // The cast matters where char is signed: code byte 0xE9 must become 233, not -23.
    for (const auto& o : items())
        grenzen.push_back(static_cast<uint8_t>(o->code));
    grenzen.push_back(2147483647);
    aantal = static_cast<int32_t>(grenzen.size());
}

// ---- fixed division ----

std::string tfixedIndeling::geeftekst(int d) const
{
    std::string s;
    for (int i = 0; i <= klassen; ++i) {
        ext g = i * breedte + start;
        if (i == klassen && machtvantien(std::clamp(d, -20, 20)) < breedte)
            g = afrondenmin(d, g);
        s += vastetekst(d, g) + " ";
    }
    return s;
}

void tfixedIndeling::maaktitels(tstrings& titels, int d) const
{
    titels.clear();
    // With a positive width the outer boundaries are the extremes, so the longer of their two
    // texts sets the width for all titles. Both are measured because a negative start can be
    // longer than the end.
    const size_t w = std::max(vastetekst(d, start, 1).size(), vastetekst(d, start + klassen * breedte, 1).size());
    for (int i = 0; i < klassen; ++i)
        titels.push_back(klassegrenstekst(static_cast<int>(w), d, static_cast<double>(i * breedte + start),
                                          static_cast<double>((i + 1) * breedte + start)));
}

void tfixedIndeling::maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const
{
    // Checked before the cast to size_t below, where a negative count would turn into a huge one.
    if (klassen < 1)
        throw RangeError("Klassenindeling zonder klassen");
    controleeraantal(static_cast<size_t>(klassen) + 1);
    grenzen.clear();
    // Each boundary is computed from the start instead of by repeated adding, so rounding errors
    // do not pile up. Start 10, width 5 and 3 classes give 10, 15, 20, 25.
    for (int i = 0; i <= klassen; ++i)
        grenzen.push_back(i * breedte + start);
    aantal = static_cast<int32_t>(grenzen.size());
}

bool tfixedIndeling::isgeldig(const tvariabele& v)
{
    // The check has a side effect: a missing start or width is filled in from the data. If the
    // data have no usable range they stay missing and the result is false.
    if (start == ontbrekend || breedte == ontbrekend)
        automatisch(v);
    // A damaged division (no classes, no positive width) counts nothing.
    const bool bruikbaar = klassen >= 1 && start != ontbrekend && breedte != ontbrekend && breedte > 0;
    return v.aantalwaarden > 0 && bruikbaar;
}

void tfixedIndeling::automatisch(const tvariabele& v)
{
    ext lo, hi;
    int d;
    if (v.soort == 1 || v.soort == 16) {
        lo = v.minint;
        hi = v.maxint;
        d = 0;
    } else {
        lo = v.minreal;
        hi = v.maxreal;
        d = v.geefdecimalen();
    }
    // Without a finite range start and breedte keep their values, which isgeldig then judges.
    if (lo == ontbrekend || !std::isfinite(lo) || !std::isfinite(hi))
        return;
    if (klassen < 1)
        klassen = 1;
    bepaalklasseindeling(d, lo, hi, klassen, start, breedte);
    // Drops classes at the top that lie wholly above the data. With 12..47 in 5 classes the width
    // becomes 10 from 10; 47 is below 50, the start of the fifth class, so 4 classes remain.
    while (klassen >= 1 && hi < start + (klassen - 1) * breedte)
        --klassen;
}

// Nice equal classes: the width is 1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 300
// or 500 times a power of ten, the smallest that covers lo..hi in n classes
// from a start that is a multiple of the width.
void bepaalklasseindeling(int d, ext lo, ext hi, int n, ext& start, ext& breedte)
{
    static constexpr int veelvouden[] = {1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 300, 500};
    if (n < 1)
        n = 1;
    d = std::clamp(d, 0, 18);
    const ext r = hi - lo;
    const ext stap = machtvantien(-d);
    // The range is smaller than n steps of the last decimal, so one step is wide enough. This also
    // catches a range of zero, for which the search for a power below would run on to its limit.
    // With d = 0, 3..6 in 5 classes gives start 3 and width 1.
    if (r < n * stap) {
        start = afronden(d, lo);
        breedte = stap;
        return;
    }
    int k = 0;
    // Finds the power of ten that fits the range: the largest not above r when r is at most 1,
    // otherwise the largest below r. The widths tried start at a tenth of it: r = 35 gives k = 1
    // and a first width of 1, r = 0.3 gives k = -1 and 0.01.
    if (r <= 1) {
        while (k > -20 && indelingtienmacht(k) > r)
            --k;
    } else {
        while (indelingtienmacht(k + 1) < r)
            ++k;
    }
    for (const int m : veelvouden) {
        const ext w = m * indelingtienmacht(k - 1);
        // Rounding to the nearest multiple can land above lo, which would leave the smallest value
        // outside the classes; hence the step back.
        start = w * std::nearbyint(lo / w);
        if (start > lo)
            start -= w;
        // Bounded: when w is below the resolution of lo the sum cannot move.
        for (int i = 0; i < 4 && start + w < lo; ++i)
            start += w;
        // Strictly below, because the upper boundary is not part of the last class. For 12..47 and
        // n = 5, width 5 from 10 reaches only 35, and width 10 from 10 reaches 60 and is taken.
        if (hi < start + n * w) {
            breedte = w;
            return;
        }
    }
    // No width fitted. The largest is used, and start still holds the value computed for that same
    // width in the last pass.
    breedte = veelvouden[11] * indelingtienmacht(k - 1);
}

// ---- free division ----

std::unique_ptr<tfreeindeling> tfreeindeling::Createkopie(const tfreeindeling& f)
{
    auto k = std::make_unique<tfreeindeling>();
    for (const auto& g : f.grenzen_) {
        grens n{g.tekst, nullptr};
        // The number is duplicated, so the copy and the source never share one; a boundary without
        // a number stays without.
        if (g.object)
            n.object = std::make_unique<trealobject>(*g.object);
        k->grenzen_.push_back(std::move(n));
    }
    return k;
}

void tfreeindeling::Insert(int i, const std::string& t)
{
    // i equal to Count() is allowed and appends. The new boundary has no number until maakobjects
    // reads its text.
    if (i < 0 || i > Count())
        throw RangeError("lijstindex buiten bereik");
    grenzen_.insert(grenzen_.begin() + i, grens{t, nullptr});
}

void tfreeindeling::Delete(int i)
{
    if (i < 0 || i >= Count())
        throw RangeError("lijstindex buiten bereik");
    grenzen_.erase(grenzen_.begin() + i);
}

std::string tfreeindeling::geefall_tekst() const
{
    std::string s;
    for (const auto& g : grenzen_)
        s += g.tekst + " ";
    return s;
}

void tfreeindeling::maakobjects()
{
    for (auto& g : grenzen_) {
        if (!g.object)
            g.object = std::make_unique<trealobject>();
        ext x;
        std::string melding;
        // Text that cannot be read leaves the number already in the object.
        if (leesgetal(g.tekst, x, melding))
            g.object->getal = x;
    }
}

void tfreeindeling::maaktitels(tstrings& titels, int d)
{
    // Needed first: the loops below use each object without a null check.
    maakobjects();
    titels.clear();
    size_t w = 0;
    for (size_t i = 0; i < grenzen_.size(); ++i) {
        const ext b = grenzen_[i].object->getal;
        w = std::max(w, vastetekst(d, b, 1).size());
        // Every boundary after the first also closes a class, and its text after afrondenmin can
        // be longer than the plain one, so both are measured.
        if (i > 0)
            w = std::max(w, vastetekst(d, afrondenmin(d, b), 1).size());
    }
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Boundaries
    // 0, 10 and 20 give two titles.
    for (size_t i = 0; i + 1 < grenzen_.size(); ++i)
        titels.push_back(klassegrenstekst(static_cast<int>(w), d, static_cast<double>(grenzen_[i].object->getal),
                                          static_cast<double>(grenzen_[i + 1].object->getal)));
}

void tfreeindeling::maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal)
{
    // Blank boundaries are removed from the list itself, so Count() can shrink. Going backwards
    // keeps the indexes still to be visited valid.
    for (int i = Count() - 1; i >= 0; --i) {
        grenzen_[i].tekst = trimmen(grenzen_[i].tekst);
        if (grenzen_[i].tekst.empty())
            grenzen_.erase(grenzen_.begin() + i);
    }
    controleeraantal(grenzen_.size());
    grenzen.clear();
    for (const auto& g : grenzen_) {
        // A number already made takes precedence over the text. The boundaries keep the order of
        // the list; nothing is sorted here.
        if (g.object) {
            grenzen.push_back(g.object->getal);
        } else {
            ext x = ontbrekend;
            std::string melding;
            leesgetal(g.tekst, x, melding);
            grenzen.push_back(x);
        }
    }
    aantal = static_cast<int32_t>(grenzen.size());
}

// ---- division ----

tindeling::tindeling()
    : vast(std::make_unique<tfixedIndeling>()),
      vrij(std::make_unique<tfreeindeling>()),
      labels(std::make_unique<tlabellist>()),
      opties(std::make_unique<tmultipuntlist>())
{
}

std::unique_ptr<tindeling> tindeling::Createkopie(const tindeling& d)
{
    auto k = std::make_unique<tindeling>();
    // The copy points to the same variable; the four division parts are duplicated.
    k->variabele = d.variabele;
    k->keuze = d.keuze;
    if (d.vrij)
        k->vrij = tfreeindeling::Createkopie(*d.vrij);
    if (d.opties)
        k->opties = tmultipuntlist::Createkopie(*d.opties);
    if (d.labels)
        k->labels = tlabellist::Createkopie(*d.labels);
    if (d.vast)
        k->vast = tfixedIndeling::Createkopie(*d.vast);
    k->titels = d.titels;
    k->grenzen = d.grenzen;
    k->aantalgrenzen = d.aantalgrenzen;
    k->aantalklassen = d.aantalklassen;
    k->eerstegrens = d.eerstegrens;
    k->laatstegrens = d.laatstegrens;
    // Without free boundaries the copy is put on the fixed division, whatever the source had
    // chosen.
    if (k->vrij->Count() == 0)
        k->keuze = 0;
    return k;
}

bool tindeling::maaktitels()
{
    if (!variabele)
        return false;
    tvariabele& v = *variabele;
    // This changes the variable itself, so everything else that uses it sees kind 1 from now on.
    if (v.soort == 16 && labels->Count() == 0)
        v.soort = 1;
    // Options need no boundaries for their titles, so grenzen and aantalklassen are not refreshed
    // on this path.
    if (v.soort == 4) {
        opties->vultitels(titels);
        return opties->Count() > 0;
    }
    // Must come before maakgrenzen: it may fill in start and width and may set keuze to 0, which
    // the branches below read.
    if (isgeldig()) {
        maakgrenzen();
        switch (v.soort) {
        case 1:
            if (keuze == 0)
                vast->maaktitels(titels, 0);
            else
                vrij->maaktitels(titels, 0);
            break;
        case 2:
            if (keuze == 0)
                vast->maaktitels(titels, v.geefdecimalen());
            else
                vrij->maaktitels(titels, v.geefdecimalen());
            break;
        case 16:
            labels->vultitels(titels);
            break;
        default:
            break;
        }
    }
    return true;
}

bool tindeling::isgeldig()
{
    if (!variabele)
        return false;
    const tvariabele& v = *variabele;
    if (v.soort == 16) {
        if (labels->Count() >= 2)
            return true;
        keuze = 0;
        return vast->isgeldig(v);
    }
    switch (keuze) {
    case 0:
        return vast->isgeldig(v);
    case 1:
        // Two boundaries are the least that enclose a class. With fewer, the switch to the fixed
        // division is kept in keuze, so later calls follow it too.
        if (vrij->Count() >= 2)
            return true;
        keuze = 0;
        return vast->isgeldig(v);
    default:
        return false;
    }
}

void tindeling::maakgrenzen()
{
    grenzen.clear();
    aantalgrenzen = 0;
    if (!variabele)
        return;
    const int soort = variabele->soort;
    if (soort == 16) {
        labels->maakgrensmat(grenzen, aantalgrenzen);
    } else if (soort == 4) {
        opties->maakgrensmat(grenzen, aantalgrenzen);
    } else if (soort == 1 || soort == 2) {
        if (keuze == 0)
            vast->maakgrensmat(grenzen, aantalgrenzen);
        else
            vrij->maakgrensmat(grenzen, aantalgrenzen);
        // Only kinds 1 and 2 update the outer boundaries; for labels and options the previous
        // values remain. The free list can turn out empty once its blank lines are gone.
        if (!grenzen.empty()) {
            eerstegrens = grenzen.front();
            laatstegrens = grenzen.back();
        }
    }
    // Comes last because building the free boundaries can remove entries, and the class count is
    // taken from what is left.
    telklassen();
}

void tindeling::telklassen()
{
    if (!variabele)
        return;
    switch (variabele->soort) {
    case 4:
        aantalklassen = opties->Count() > 0 ? opties->Count() : 65;
        break;
    case 16:
        aantalklassen = labels->Count();
        break;
    default:
        // n boundaries enclose n - 1 classes; the lower limit turns an empty list into 0 instead
        // of -1.
        if (keuze == 0)
            aantalklassen = vast->klassen;
        else
            aantalklassen = std::max(0, vrij->Count() - 1);
        break;
    }
}

std::string tindeling::geefgrenzentekst() const
{
    if (!variabele)
        return {};
    switch (variabele->soort) {
    case 1:
        return keuze == 0 ? vast->geeftekst(0) : vrij->geefall_tekst();
    case 2:
        return keuze != 0 ? vrij->geefall_tekst() : vast->geeftekst(variabele->geefdecimalen());
    case 4:
        return opties->geeftekst();
    case 16:
        return labels->geeftekst();
    default:
        return {};
    }
}

std::string tindeling::geefsplitstekst() const
{
    if (!variabele)
        return "Gesplitst";
    return "Gesplitst op variabele " + variabele->naam;
}

int tindeling::maxtitelbreedte(const std::function<int(const std::string&)>& tekstbreedte) const
{
    // Five wide letters set a minimum, so short titles or none at all still get a usable column.
    int breedste = tekstbreedte("WWWWW");
    for (const auto& t : titels)
        breedste = std::max(breedste, tekstbreedte(t));
    return breedste;
}

int tindeling::maxtitelbreedte(TCanvas& canvas) const
{
    return maxtitelbreedte([&canvas](const std::string& t) { return canvas.TextWidth(t); });
}

void tindeling::titelsmetnaam()
{
    if (!variabele || (variabele->soort != 1 && variabele->soort != 2))
        return;
    // The name is put in front on every call, so a second call without a new maaktitels in between
    // would show it twice.
    for (auto& t : titels)
        t = variabele->naam + " " + t;
}
