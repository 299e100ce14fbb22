// Counting values into the classes of a division, per group of a split data
// set, and into cross tables.
#include "core/frequenties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/setup.h"
#include "core/vars.h"

namespace {
// A value this close below a boundary already belongs to the class above it.
constexpr ext grenstolerantie = 1e-15L;
// Label values spanning at most this many integers are looked up in a table.
constexpr int64_t maxlabeltabel = 1 << 16;
constexpr int32_t geenklasse = ontbrekendint;

void controleerklassen(int32_t n)
{
    if (n < 0 || n > maxklassen)
        throw RangeError("Meer dan 1000 klassen");
}

int32_t plus(int32_t a, int64_t b)
{
    const int64_t s = a + b;
    if (s > std::numeric_limits<int32_t>::max())
        throw OverflowError("Te veel waarnemingen om te tellen");
    return static_cast<int32_t>(s);
}

// The group of a record with a split, or -1 when it belongs to none.
int64_t groepvan(const tsetup& d, const tpersoon& p)
{
    if (!d.gesplitst)
        return 0;
    if (p.groep1 == ontbrekendint)
        return -1;
    if (!d.heeftsplitsing2())
        return p.groep1;
    if (p.groep2 == ontbrekendint)
        return -1;
    return static_cast<int64_t>(p.groep1) * d.splitsklassen2() + p.groep2;
}

template <class L>
auto* groepitem(const L& lijst, int64_t g)
{
    if (g < 0 || g >= lijst.Count())
        throw RangeError("Groep buiten de tabel");
    return lijst.Items(static_cast<int>(g));
}
} // namespace

tset64 setleden(uint8_t code)
{
    static const std::array<tset64, 256> tabel = [] {
        std::array<tset64, 256> t{};
        for (int m = 0; m < 64; ++m)
            t[settabel[m]] |= tset64(1) << m;
        return t;
    }();
    return tabel[code];
}

// ---- holders ----

tfrekcolumn::tfrekcolumn(int32_t n)
{
    controleerklassen(n);
    aantal = n;
    frek.assign(static_cast<size_t>(n), 0);
    cumfrek.assign(static_cast<size_t>(n), 0);
}

void tfrekcolumn::verhoog(int32_t k)
{
    if (k < 0 || k >= aantal)
        throw RangeError("Klasse buiten de kolom");
    frek[static_cast<size_t>(k)] = plus(frek[static_cast<size_t>(k)], 1);
}

void tfrekcolumn::telmultipunt(const tindeling& d, tset64 set)
{
    if (set == 0)
        return;
    const auto& opties = d.opties->items();
    for (size_t i = 0; i < opties.size(); ++i)
        if (set & setleden(static_cast<uint8_t>(opties[i]->code)))
            verhoog(static_cast<int32_t>(i));
}

void tfrekcolumn::teltotaal()
{
    totaal = 0;
    for (int32_t i = 0; i < aantal; ++i) {
        totaal = plus(totaal, frek[static_cast<size_t>(i)]);
        cumfrek[static_cast<size_t>(i)] = totaal;
    }
}

void tfreklist::maaktotaal(tfrekcolumn& t) const
{
    std::fill(t.frek.begin(), t.frek.end(), 0);
    std::fill(t.cumfrek.begin(), t.cumfrek.end(), 0);
    for (const auto& k : items()) {
        const int32_t n = std::min(t.aantal, k->aantal);
        for (int32_t i = 0; i < n; ++i)
            t.frek[static_cast<size_t>(i)] = plus(t.frek[static_cast<size_t>(i)], k->frek[static_cast<size_t>(i)]);
    }
    t.teltotaal();
}

tcross::tcross(int32_t klassen, int32_t kolommen) : totaalkolom(std::make_unique<tfrekcolumn>(klassen))
{
    controleerklassen(kolommen);
    for (int32_t c = 0; c < kolommen; ++c)
        Add(std::make_unique<tfrekcolumn>(klassen));
}

void tcross::teltotalen()
{
    tfrekcolumn& t = *totaalkolom;
    std::fill(t.frek.begin(), t.frek.end(), 0);
    for (const auto& k : items()) {
        k->teltotaal();
        const int32_t n = std::min(t.aantal, k->aantal);
        for (int32_t i = 0; i < n; ++i)
            t.frek[static_cast<size_t>(i)] = plus(t.frek[static_cast<size_t>(i)], k->frek[static_cast<size_t>(i)]);
    }
    t.teltotaal();
}

// ---- class of a value ----

tklassezoeker::tklassezoeker(const tindeling& d)
{
    if (!d.variabele)
        return;
    soort_ = d.variabele->soort;
    if (soort_ == soortcategorie) {
        const auto& labels = d.labels->items();
        if (labels.empty())
            return;
        int64_t lo = labels[0]->waarde, hi = lo;
        for (const auto& l : labels) {
            lo = std::min<int64_t>(lo, l->waarde);
            hi = std::max<int64_t>(hi, l->waarde);
        }
        if (hi - lo < maxlabeltabel) {
            labelbasis_ = static_cast<int32_t>(lo);
            labeltabel_.assign(static_cast<size_t>(hi - lo + 1), geenklasse);
            for (size_t i = labels.size(); i-- > 0;)
                labeltabel_[static_cast<size_t>(labels[i]->waarde - lo)] = static_cast<int32_t>(i);
        } else {
            for (size_t i = 0; i < labels.size(); ++i)
                labelparen_.emplace_back(labels[i]->waarde, static_cast<int32_t>(i));
            // Stable, so the first label of a value comes first among equals.
            std::stable_sort(labelparen_.begin(), labelparen_.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        return;
    }
    if (soort_ != soortgeheel && soort_ != soortreal)
        return;
    const int64_t n = std::min<int64_t>(d.aantalklassen, static_cast<int64_t>(d.grenzen.size()) - 1);
    if (n < 1)
        return;
    grenzen_.assign(d.grenzen.begin(), d.grenzen.begin() + n + 1);
    drempels_.resize(static_cast<size_t>(n));
    for (int64_t i = 1; i <= n; ++i) {
        drempels_[static_cast<size_t>(i - 1)] = grenzen_[static_cast<size_t>(i)] - grenstolerantie;
        if (i > 1 && !(drempels_[static_cast<size_t>(i - 1)] >= drempels_[static_cast<size_t>(i - 2)]))
            oplopend_ = false;
    }
    const ext breedte = grenzen_.back() - grenzen_.front();
    if (oplopend_ && breedte > 0 && std::isfinite(breedte))
        perkeer_ = static_cast<ext>(n) / breedte;
}

int32_t tklassezoeker::klasselabel(int32_t w) const
{
    if (w == ontbrekendint)
        return geenklasse;
    if (!labeltabel_.empty()) {
        const int64_t k = static_cast<int64_t>(w) - labelbasis_;
        return k >= 0 && k < static_cast<int64_t>(labeltabel_.size()) ? labeltabel_[static_cast<size_t>(k)] : geenklasse;
    }
    const auto it = std::lower_bound(labelparen_.begin(), labelparen_.end(), w,
                                     [](const auto& p, int32_t v) { return p.first < v; });
    return it != labelparen_.end() && it->first == w ? it->second : geenklasse;
}

int32_t tklassezoeker::klassereal(ext x) const
{
    if (soort_ == soortcategorie || drempels_.empty() || x == ontbrekend || std::isnan(x))
        return geenklasse;
    if (x < grenzen_.front() || x >= grenzen_.back())
        return geenklasse;
    if (oplopend_) {
        // The class is the first threshold above x. Equal classes are found
        // by one division and a check of the thresholds on either side; other
        // ascending boundaries by bisection.
        const size_t n = drempels_.size();
        if (perkeer_ > 0) {
            // Only a guess, checked below: a double converts without the
            // slow change of the x87 rounding mode.
            const double q = static_cast<double>((x - grenzen_.front()) * perkeer_);
            const size_t k = q <= 0 ? 0 : (q >= static_cast<double>(n - 1) ? n - 1 : static_cast<size_t>(q));
            if (x < drempels_[k] && (k == 0 || !(x < drempels_[k - 1])))
                return static_cast<int32_t>(k);
            if (k + 1 < n && !(x < drempels_[k]) && x < drempels_[k + 1])
                return static_cast<int32_t>(k + 1);
        }
        const auto it = std::upper_bound(drempels_.begin(), drempels_.end(), x);
        return it == drempels_.end() ? geenklasse : static_cast<int32_t>(it - drempels_.begin());
    }
    for (size_t i = 0; i < drempels_.size(); ++i)
        if (x < drempels_[i])
            return static_cast<int32_t>(i);
    return geenklasse;
}

int32_t tklassezoeker::klasseint(int32_t w) const
{
    if (soort_ == soortcategorie)
        return klasselabel(w);
    if (w == ontbrekendint)
        return geenklasse;
    return klassereal(static_cast<ext>(w));
}

int32_t tklassezoeker::klasse(const tgegrecord& w) const
{
    switch (soort_) {
    case soortcategorie:
        return klasselabel(w.intwaarde);
    case soortgeheel:
        return klasseint(w.intwaarde);
    case soortreal:
        return klassereal(w.realwaarde);
    default:
        return geenklasse;
    }
}

// One value at a time, by the first-match rule itself; bulk counting uses
// tklassezoeker, which gives the same answers faster.
int32_t tsetup::geefklasse(const tgegrecord& w, const tindeling& d) const
{
    if (!d.variabele)
        return geenklasse;
    ext x;
    switch (d.variabele->soort) {
    case soortcategorie: {
        if (w.intwaarde == ontbrekendint)
            return geenklasse;
        const auto& labels = d.labels->items();
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i]->waarde == w.intwaarde)
                return static_cast<int32_t>(i);
        return geenklasse;
    }
    case soortgeheel:
        if (w.intwaarde == ontbrekendint)
            return geenklasse;
        x = w.intwaarde;
        break;
    case soortreal:
        x = w.realwaarde;
        if (x == ontbrekend)
            return geenklasse;
        break;
    default:
        return geenklasse;
    }
    const int64_t n = std::min<int64_t>(d.aantalklassen, static_cast<int64_t>(d.grenzen.size()) - 1);
    if (n < 1 || x < d.grenzen[0] || x >= d.grenzen[static_cast<size_t>(n)])
        return geenklasse;
    for (int64_t i = 1; i <= n; ++i)
        if (x < d.grenzen[static_cast<size_t>(i)] - grenstolerantie)
            return static_cast<int32_t>(i - 1);
    return geenklasse;
}

// ---- counting ----

void tsetup::telwaarde(const tgegrecord& w, const tindeling& d, tfrekcolumn& kolom) const
{
    if (!d.variabele)
        return;
    if (d.variabele->soort == soortmultipunt) {
        kolom.telmultipunt(d, w.setwaarde);
        return;
    }
    const int32_t k = geefklasse(w, d);
    if (k != geenklasse)
        kolom.verhoog(k);
}

namespace {
// Walks the included records with a group and lets `tel` add each record's
// value to its group's column; flattened, since it runs once per record.
template <class Tel>
[[gnu::flatten]] void telpergroep(const tsetup& d, tfreklist& kolommen, Tel tel)
{
    int64_t vorige = -1;
    tfrekcolumn* kolom = nullptr;
    for (const auto& p : d.personen->items()) {
        if (!p->meetellen)
            continue;
        const int64_t g = groepvan(d, *p);
        if (g < 0)
            continue;
        if (g != vorige) {
            kolom = groepitem(kolommen, g);
            vorige = g;
        }
        tel(*p, *kolom);
    }
}
} // namespace

void tsetup::telfrequenties(tfreklist& kolommen, const tindeling& d)
{
    if (!d.variabele)
        return;
    const tvariabele& v = *d.variabele;
    const tklassezoeker zoeker(d);
    const int o = v.positie - 1;
    auto tel = [](tfrekcolumn& kolom, int32_t k) {
        if (k != geenklasse)
            kolom.verhoog(k);
    };
    switch (v.soort) {
    case soortmultipunt:
        telpergroep(*this, kolommen, [&](const tpersoon& p, tfrekcolumn& k) { k.telmultipunt(d, p.geefset(o)); });
        break;
    case soortreal:
        telpergroep(*this, kolommen,
                    [&](const tpersoon& p, tfrekcolumn& k) { tel(k, zoeker.klassereal(p.geefreal(o))); });
        break;
    case soortgeheel:
    case soortcategorie:
        telpergroep(*this, kolommen,
                    [&](const tpersoon& p, tfrekcolumn& k) { tel(k, zoeker.klasseint(p.geefint(o))); });
        break;
    default:
        break;
    }
}

void tsetup::maakkruistabel(tcrosslist& tabellen, const tindeling& rij, const tindeling& kolom)
{
    if (!rij.variabele || !kolom.variabele)
        return;
    const bool rijmulti = rij.variabele->soort == soortmultipunt;
    const bool kolommulti = kolom.variabele->soort == soortmultipunt;
    const tklassezoeker rijzoeker(rij), kolomzoeker(kolom);
    std::vector<tset64> kolomleden;
    if (kolommulti)
        for (const auto& o : kolom.opties->items())
            kolomleden.push_back(setleden(static_cast<uint8_t>(o->code)));

    tgegrecord rw, kw;
    const tfrekcolumn* laatste = nullptr;
    auto telrij = [&](tfrekcolumn& c, int32_t r) {
        if (rijmulti)
            c.telmultipunt(rij, rw.setwaarde);
        else
            c.verhoog(r);
        laatste = &c;
    };
    for (const auto& p : personen->items()) {
        if (!p->meetellen)
            continue;
        const int64_t g = groepvan(*this, *p);
        if (g < 0)
            continue;
        tcross& tabel = *groepitem(tabellen, g);
        leeswaarde(*rij.variabele, p.get(), rw);
        leeswaarde(*kolom.variabele, p.get(), kw);
        int32_t r = 0;
        if (!rijmulti) {
            r = rijzoeker.klasse(rw);
            if (r == geenklasse)
                continue;
        }
        if (!kolommulti) {
            const int32_t c = kolomzoeker.klasse(kw);
            if (c != geenklasse)
                telrij(*groepitem(tabel, c), r);
        } else {
            for (size_t i = 0; i < kolomleden.size(); ++i)
                if (kw.setwaarde & kolomleden[i])
                    telrij(*groepitem(tabel, static_cast<int64_t>(i)), r);
        }
    }
    for (const auto& t : tabellen.items())
        t->teltotalen();
    if (!laatste || !tabellen.totaaltabel)
        return;
    tcross& totaal = *tabellen.totaaltabel;
    const int32_t rijen = laatste->aantal;
    for (const auto& t : tabellen.items())
        for (int i = 0; i < t->Count(); ++i) {
            const tfrekcolumn& bron = *t->Items(i);
            tfrekcolumn& doel = *groepitem(totaal, i);
            const int32_t n = std::min({rijen, bron.aantal, doel.aantal});
            for (int32_t k = 0; k < n; ++k)
                doel.frek[static_cast<size_t>(k)] = plus(doel.frek[static_cast<size_t>(k)], bron.frek[static_cast<size_t>(k)]);
        }
    totaal.teltotalen();
}
