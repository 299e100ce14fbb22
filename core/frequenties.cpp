// Counting values into the classes of a division, per group of a split data
// set, and into cross tables.
#include "core/frequenties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/setup.h"
#include "core/vars.h"

namespace {
// A value this close below a boundary already belongs to the class above it.
constexpr ext grenstolerantie = 1e-15L;
// Label values spanning at most this many integers are looked up in a table.
constexpr int64_t maxlabeltabel = 1 << 16;
// The missing-integer marker doubles as "no class", so a class must be compared with it before it
// serves as an index.
constexpr int32_t geenklasse = ontbrekendint;

// Guards numbers of classes and of columns alike. It must run before a count is cast to size_t,
// where a negative one would turn into a huge size.
void controleerklassen(int32_t n)
{
    if (n < 0 || n > maxklassen)
        throw RangeError("Meer dan 1000 klassen");
}

int32_t plus(int32_t a, int64_t b)
{
    // Summed in 64 bits so that the overflow is seen before it happens: 2147483647 plus 1 throws
    // instead of turning negative.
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
    // The second split runs fastest: with 3 classes in the second split, groep1 2 and groep2 1
    // give group 2 * 3 + 1 = 7.
    return static_cast<int64_t>(p.groep1) * d.splitsklassen2() + p.groep2;
}

template <class L>
auto* groepitem(const L& lijst, int64_t g)
{
    // Checked while g is still 64 bits wide, so a large product from groepvan cannot be cut to a
    // valid-looking index. It also turns the -1 of groepvan into an error, so callers skip that
    // value first.
    if (g < 0 || g >= lijst.Count())
        throw RangeError("Groep buiten de tabel");
    return lijst.Items(static_cast<int>(g));
}
} // namespace

// Gives the mask of all set bits that stand for a code. The table turns settabel round: bit m is
// added to the entry of settabel[m], so several bits may share a code, and a code that does not
// occur there gives 0 and matches no set. It is built once, at the first call.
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

// The class is the position of the option in d.opties. One set may raise several classes, so the
// column's total counts chosen options rather than records; an empty set counts nowhere.
void tfrekcolumn::telmultipunt(const tindeling& d, tset64 set)
{
    if (set == 0)
        return;
    const auto& opties = d.opties->items();
    for (size_t i = 0; i < opties.size(); ++i)
        if (set & setleden(static_cast<uint8_t>(opties[i]->code)))
            verhoog(static_cast<int32_t>(i));
}

// Starts again from zero, so it may be called after every change of frek. Frequencies 2, 0, 3 give
// cumfrek 2, 2, 5 and totaal 5.
void tfrekcolumn::teltotaal()
{
    totaal = 0;
    for (int32_t i = 0; i < aantal; ++i) {
        totaal = plus(totaal, frek[static_cast<size_t>(i)]);
        cumfrek[static_cast<size_t>(i)] = totaal;
    }
}

// Clears t before adding, so t must not itself be a column of this list: its own counts would be
// lost. Classes beyond the end of the shorter column are left out of the sum.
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

// Finishes a table after counting: first the totals down each column, then the sum across the
// columns in totaalkolom. Everything is derived afresh from the columns' frek, so calling it again
// does not count double.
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
        wijze_ = twijze::labels;
        // 64 bits, since the distance between the lowest and highest label may not fit in 32.
        int64_t lo = labels[0]->waarde, hi = lo;
        for (const auto& l : labels) {
            lo = std::min<int64_t>(lo, l->waarde);
            hi = std::max<int64_t>(hi, l->waarde);
        }
        // Labels 1, 2 and 9 give basis 1 and a table of 9 entries, in which places 0, 1 and 8 hold
        // classes 0, 1 and 2 and the others hold geenklasse.
        if (hi - lo < maxlabeltabel) {
            labelbasis_ = static_cast<int32_t>(lo);
            labeltabel_.assign(static_cast<size_t>(hi - lo + 1), geenklasse);
            // Runs backwards so that, when labels share a value, the first one is written last and
            // wins, as in geefklasse.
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
    // n classes need n + 1 boundaries, and the shorter of the two limits counts. The size is cast
    // before the subtraction, so an empty list gives -1 and not a huge unsigned number.
    const int64_t n = std::min<int64_t>(d.aantalklassen, static_cast<int64_t>(d.grenzen.size()) - 1);
    if (n < 1)
        return;
    eerste_ = d.grenzen.front();
    laatste_ = d.grenzen[static_cast<size_t>(n)];
    // Tells whether the missing marker itself lies between the outer boundaries; if so, the range
    // test alone does not keep missing values out.
    ontbrekendbinnen_ = !(ontbrekend < eerste_) && ontbrekend < laatste_;
    drempels_.resize(static_cast<size_t>(n));
    bool oplopend = true;
    for (int64_t i = 1; i <= n; ++i) {
        // Threshold i - 1 is the upper limit of class i - 1, lowered by the same tolerance as in
        // geefklasse.
        drempels_[static_cast<size_t>(i - 1)] = d.grenzen[static_cast<size_t>(i)] - grenstolerantie;
        // Written as a negated >= so that a NaN threshold also counts as out of order. Equal
        // neighbours are allowed: they make a class that stays empty.
        if (i > 1 && !(drempels_[static_cast<size_t>(i - 1)] >= drempels_[static_cast<size_t>(i - 2)]))
            oplopend = false;
    }
    // Bisection needs thresholds in order; otherwise they are tried one by one, which keeps the
    // first-match rule.
    wijze_ = oplopend ? twijze::bisectie : twijze::lineair;
    // The boundaries of a fixed division lie one width apart, so a division
    // gives the class but for rounding, which the thresholds then settle.
    const ext breedte = laatste_ - eerste_;
    if (oplopend && d.keuze == 0 && breedte > 0 && std::isfinite(breedte)) {
        // Classes per unit of the variable: 5 classes from 0 to 50 give 0.1, so 23 lands at 2.3,
        // in class 2. The test on breedte prevents a division by zero or by infinity.
        perkeer_ = static_cast<ext>(n) / breedte;
        wijze_ = twijze::gelijk;
    }
    // The same thresholds cut to doubles, when all of them fit.
    kort_ = !ontbrekendbinnen_ && kortnaardouble(eerste_, eerstekort_) && kortnaardouble(laatste_, laatstekort_);
    drempelskort_.resize(drempels_.size());
    // Stops at the first threshold that does not fit. kort_ is then false and drempelskort_ is
    // only partly filled.
    for (size_t i = 0; kort_ && i < drempels_.size(); ++i)
        kort_ = kortnaardouble(drempels_[i], drempelskort_[i]);
    perkeerkort_ = static_cast<double>(perkeer_);
}

// Looks only at the field of w that belongs to the kind given at construction. A multiple-choice
// set gets geenklasse here because it can belong to several classes at once; it is counted by its
// options instead.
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
        // Tested before the labels, so a missing value gets no class even if a label carries that
        // same number.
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
    // The first boundary belongs to the division and the last does not: with 0, 10, 20 the value 0
    // is in class 0, 10 in class 1 and 20 in none.
    if (n < 1 || x < d.grenzen[0] || x >= d.grenzen[static_cast<size_t>(n)])
        return geenklasse;
    for (int64_t i = 1; i <= n; ++i)
        if (x < d.grenzen[static_cast<size_t>(i)] - grenstolerantie)
            return static_cast<int32_t>(i - 1);
    // Reached by a value less than the tolerance below the last boundary, for which there is no
    // higher class, and by NaN, which passes the range test because its comparisons are false.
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
    // A value without a class is passed over silently; only a class beyond the column makes
    // verhoog throw.
    if (k != geenklasse)
        kolom.verhoog(k);
}

namespace {
// Counts gathered per column apart from the columns and added to them at the
// end: the loop over the records then needs no overflow check (a tally never
// exceeds the number of records), and a range error leaves the columns as
// they were.
class ttussentelling {
public:
    // Keeps a reference to the list and sizes the tallies by it, so the list must outlive this
    // object and keep its columns while counting runs.
    explicit ttussentelling(tfreklist& kolommen)
        : kolommen_(kolommen), tellers_(static_cast<size_t>(kolommen.Count()))
    {
    }
    // The tally of group g's column and its number of classes.
    uint32_t* kolom(int64_t g, int32_t& aantal)
    {
        // Throws for a group outside the list before tellers_ is indexed with it.
        tfrekcolumn& k = *groepitem(kolommen_, g);
        auto& t = tellers_[static_cast<size_t>(g)];
        // Made at a group's first record. Later calls do not resize it, so pointers handed out
        // earlier stay valid.
        if (t.empty())
            t.assign(static_cast<size_t>(k.aantal), 0);
        aantal = k.aantal;
        return t.data();
    }
    // Call it once, after the last record: the tallies are not cleared, so a second call would add
    // them again. The overflow check left out of the record loop happens here, in plus.
    void voegtoe()
    {
        for (size_t g = 0; g < tellers_.size(); ++g) {
            tfrekcolumn& k = *kolommen_.Items(static_cast<int>(g));
            for (size_t i = 0; i < tellers_[g].size(); ++i)
                if (tellers_[g][i] != 0)
                    k.frek[i] = plus(k.frek[i], tellers_[g][i]);
        }
    }

private:
    tfreklist& kolommen_;
    std::vector<std::vector<uint32_t>> tellers_;
};

// One more in class k of a tally of `aantal` classes; no class adds nothing.
inline void telklasse(uint32_t* teller, int32_t aantal, int32_t k)
{
    // The cast turns a negative k into a very large number, so one comparison covers both ends.
    // geenklasse fails it too and is sorted out inside, which keeps the usual path to a single
    // test.
    if (static_cast<uint32_t>(k) >= static_cast<uint32_t>(aantal)) {
        if (k == geenklasse)
            return;
        throw RangeError("Klasse buiten de kolom");
    }
    ++teller[k];
}

// Walks the included records with a group and lets `tel` add the cell of
// `breedte` bytes at offset o to its group's tally; flattened, since it runs
// once per record.
template <class Tel>
[[gnu::flatten]] void telcellen(const tsetup& d, ttussentelling& tellingen, int o, int breedte, Tel tel)
{
    // The offset is the same for all records, so it is tested once; the error still comes only
    // when an included record with a group is reached.
    const bool buiten = o < 0 || o >= maxwaardepositie;
    int64_t vorige = -1;
    uint32_t* teller = nullptr;
    int32_t aantal = 0;
    for (const auto& pp : d.personen->items()) {
        const tpersoon& p = *pp;
        if (!p.meetellen)
            continue;
        const int64_t g = groepvan(d, p);
        if (g < 0)
            continue;
        // Successive records of one group reuse the tally without looking it up again. The
        // starting value -1 never equals a group that gets this far, so teller is set before its
        // first use.
        if (g != vorige) {
            teller = tellingen.kolom(g, aantal);
            vorige = g;
        }
        // Each record has its own size, so the end of the cell is checked against every one of
        // them.
        if (buiten || o + breedte > p.grootte)
            throw RangeError("Waarde buiten het record");
        tel(p.waarden + o, teller, aantal);
    }
}
} // namespace

// Adds to frek only; cumfrek and totaal are not brought up to date here. A record that is not
// included or has no group is skipped.
void tsetup::telfrequenties(tfreklist& kolommen, const tindeling& d)
{
    if (!d.variabele)
        return;
    const tvariabele& v = *d.variabele;
    const tklassezoeker zoeker(d);
    // Positions count from 1, offsets in the record from 0.
    const int o = v.positie - 1;
    ttussentelling tellingen(kolommen);
    switch (v.soort) {
    case soortmultipunt: {
        std::vector<tset64> leden;
        // Masks are looked up once per option, in option order, so that index i is the class.
        for (const auto& optie : d.opties->items())
            leden.push_back(setleden(static_cast<uint8_t>(optie->code)));
        telcellen(*this, tellingen, o, 8, [&](const uint8_t* cel, uint32_t* teller, int32_t aantal) {
            tset64 set;
            std::memcpy(&set, cel, 8);
            if (set == 0)
                return;
            for (size_t i = 0; i < leden.size(); ++i)
                if (set & leden[i])
                    telklasse(teller, aantal, static_cast<int32_t>(i));
        });
        break;
    }
    case soortreal:
        telcellen(*this, tellingen, o, Ext80Size, [&](const uint8_t* cel, uint32_t* teller, int32_t aantal) {
            telklasse(teller, aantal, zoeker.klassecel(cel));
        });
        break;
    case soortgeheel:
    case soortcategorie:
        telcellen(*this, tellingen, o, 4, [&](const uint8_t* cel, uint32_t* teller, int32_t aantal) {
            int32_t w;
            std::memcpy(&w, cel, 4);
            telklasse(teller, aantal, zoeker.klasseint(w));
        });
        break;
    default:
        break;
    }
    // Reached only when no record threw, so the columns receive either the whole count or none of
    // it.
    tellingen.voegtoe();
}

// Fills one table per group, with the classes of rij down and those of kolom across, and then adds
// the groups into the total table if there is one. Existing counts are not cleared first, so the
// new ones come on top of them.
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
    // Adds the current record to one column; r is ignored when the rows are multiple choice,
    // because rw then supplies the classes. The last column used is remembered for its number of
    // rows.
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
            // A record without a row class is dropped before its column is looked at, so it is
            // missing from the column totals too.
            if (r == geenklasse)
                continue;
        }
        if (!kolommulti) {
            const int32_t c = kolomzoeker.klasse(kw);
            if (c != geenklasse)
                telrij(*groepitem(tabel, c), r);
        } else {
            // Every matching column gets the record: with 2 options chosen in the rows and 3 in
            // the columns, one record adds 6 to the table.
            for (size_t i = 0; i < kolomleden.size(); ++i)
                if (kw.setwaarde & kolomleden[i])
                    telrij(*groepitem(tabel, static_cast<int64_t>(i)), r);
        }
    }
    for (const auto& t : tabellen.items())
        t->teltotalen();
    // When no record was counted, the total table is left as it was.
    if (!laatste || !tabellen.totaaltabel)
        return;
    tcross& totaal = *tabellen.totaaltabel;
    const int32_t rijen = laatste->aantal;
    for (const auto& t : tabellen.items())
        for (int i = 0; i < t->Count(); ++i) {
            const tfrekcolumn& bron = *t->Items(i);
            // The total table needs at least as many columns as each group's table, otherwise this
            // throws.
            tfrekcolumn& doel = *groepitem(totaal, i);
            const int32_t n = std::min({rijen, bron.aantal, doel.aantal});
            for (int32_t k = 0; k < n; ++k)
                doel.frek[static_cast<size_t>(k)] = plus(doel.frek[static_cast<size_t>(k)], bron.frek[static_cast<size_t>(k)]);
        }
    // Its sums must wait until all groups are in, since they are taken from the finished columns.
    totaal.teltotalen();
}
