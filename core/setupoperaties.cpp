// Cells as values and texts, restructuring after a design change, deleting
// and replacing variables, and the lists of the variable pickers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {
// True for the two kinds kept as a 32-bit integer. A real is not among them, so callers test
// `soortreal` separately.
bool isgetalsoort(uint16_t s) { return s == soortgeheel || s == soortcategorie; }

// A converted integer must lie strictly inside the 32-bit range that leaves
// room for the missing mark.
constexpr ext grootstegeheel = 2147483647.0L;
// Tested in ext before the cast, so the cast cannot overflow: 2147483646.6 passes and rounds to
// 2147483647, which still fits.
constexpr ext kleinstegeheel = -2147483647.0L;

// Guards a raw copy of n bytes. With `grootte` 12 and n 4, offset 8 passes and 9 does not; a
// `positie` of 0 gives offset -1 and is refused.
bool binnenblok(const tpersoon& r, int offset, int n)
{
    return offset >= 0 && offset < maxwaardepositie && offset + n <= r.grootte;
}
} // namespace

// ---- cells ----

void tsetup::leeswaarde(const tvariabele& v, const tpersoon* r, tgegrecord& w) const
{
    // Without a record every field is set, whatever the kind. With one, only the field belonging
    // to `v.soort` is written and the others keep what the holder had before.
    if (!r) {
        w.intwaarde = ontbrekendint;
        w.realwaarde = ontbrekend;
        w.setwaarde = 0;
        w.tekst = nullptr;
        return;
    }
    const int o = v.positie - 1;
    switch (v.soort) {
    case soortgeheel:
    case soortcategorie:
        w.intwaarde = r->geefint(o);
        break;
    case soortreal:
        w.realwaarde = r->geefreal(o);
        break;
    case soortmultipunt:
        w.setwaarde = r->geefset(o);
        break;
    case soorttekst:
    case soortmemo:
        w.tekst = r->geeftekst(o);
        break;
    default:
        break;
    }
}

void tsetup::zetwaarde(tvariabele& v, tpersoon& r, const tgegrecord& w)
{
    const int o = v.positie - 1;
    switch (v.soort) {
    case soortgeheel:
    case soortcategorie:
        r.zetint(o, w.intwaarde);
        break;
    case soortreal:
        r.zetreal(o, w.realwaarde);
        break;
    case soortmultipunt:
        r.zetset(o, w.setwaarde);
        break;
    case soorttekst:
    case soortmemo:
        // Copied first: the holder may refer to this very cell's text.
        r.zettekst(o, w.tekst ? std::optional<std::string>(*w.tekst) : std::nullopt);
        break;
    default:
        break;
    }
    // The value changed, so whatever was derived from it is marked stale: the extremes of this
    // variable and the statistics of both split divisions.
    gewijzigd = true;
    v.extremengeldig = false;
    statgeldig1 = false;
    statgeldig2 = false;
}

void tsetup::geefwaardetekst(const tvariabele* v, const tpersoon* r, std::string& tekst, bool& isgetal,
                             bool& rechts) const
{
    // Only the text is cleared here; `isgetal` and `rechts` keep the caller's values, so set them
    // before the call.
    if (!v) {
        tekst.clear();
        return;
    }
    tgegrecord w;
    leeswaarde(*v, r, w);
    isgetal = true;
    rechts = true;
    switch (v->soort) {
    case soortreal:
        // A missing real shows as two stars and a missing integer as one. Both leave `isgetal`
        // true, which lets `herstructureer` tell them from a text that starts with a star.
        tekst = w.realwaarde == ontbrekend ? "**" : vastetekst(v->geefdecimalen(), w.realwaarde, 1);
        break;
    case soortgeheel:
    case soortcategorie:
        if (w.intwaarde == ontbrekendint) {
            tekst = "*";
        } else if (v->toonlabels && v->indeling->labels->Count() > 0) {
            // A label stays right-aligned but no longer counts as a number. The missing mark was
            // handled first, so it is never looked up as a label.
            tekst = v->indeling->labels->geeflabel(w.intwaarde);
            isgetal = false;
        } else {
            tekst = std::to_string(w.intwaarde);
        }
        break;
    case soortmultipunt:
        tekst = settotekst(w.setwaarde);
        isgetal = false;
        break;
    case soorttekst:
    case soortmemo:
        tekst = w.tekst ? *w.tekst : std::string();
        isgetal = false;
        rechts = false;
        break;
    default:
        tekst.clear();
        isgetal = false;
        break;
    }
}

bool tsetup::geefgetal(const tvariabele& v, const tpersoon* r, ext& x) const
{
    // Read as leeswaarde reads the cell (missing without a record), straight
    // into x: the analyses call this once per record.
    const int o = v.positie - 1;
    if (v.soort == soortreal) {
        x = r ? r->geefreal(o) : ontbrekend;
        // A value that is no finite number counts as missing.
        if (x == ontbrekend || !std::isfinite(x)) {
            x = ontbrekend;
            return false;
        }
        return true;
    }
    if (isgetalsoort(v.soort)) {
        const int32_t w = r ? r->geefint(o) : ontbrekendint;
        // For a missing integer x receives the integer mark, not `ontbrekend`, and for text and
        // multipoint kinds x is not touched. Use x only when the result is true.
        x = w;
        return w != ontbrekendint;
    }
    // Still read, so a cell outside its record is reported as before.
    tgegrecord w;
    leeswaarde(v, r, w);
    return false;
}

void tsetup::wisextremen()
{
    for (const auto& v : variabelen->items())
        v->extremengeldig = false;
}

// ---- restructuring ----

void tsetup::herstructureer(tvarlist& nieuw)
{
    // Must come first: the template and every offset into the new records below depend on these
    // positions.
    nieuw.berekenposities();

    tpersoonptr sjabloon(tpersoon::Create(nieuw));
    // The block starts zeroed, and zero would be a valid number, so real and integer cells get
    // their missing marks. A cell that is not filled later therefore stays missing.
    for (const auto& v : nieuw.items()) {
        const int o = v->positie - 1;
        if (v->soort == soortreal)
            sjabloon->zetreal(o, ontbrekend);
        else if (isgetalsoort(v->soort))
            sjabloon->zetint(o, ontbrekendint);
    }

    tgegrecord w;
    std::string t;
    std::string melding;
    auto& records = personen->items();
    for (auto& oudptr : records) {
        const tpersoon& oud = *oudptr;
        tpersoonptr r(tpersoon::Createvan(*sjabloon));
        r->meetellen = oud.meetellen;
        // The split groups and sort position stay with the record.
        r->groep1 = oud.groep1;
        r->groep2 = oud.groep2;
        r->groepnummer = oud.groepnummer;
        r->volgnummer = oud.volgnummer;
        for (const auto& vp : nieuw.items()) {
            tvariabele& v = *vp;
            // The source belongs to the old list, which must still be alive with its old
            // positions. A variable without a source keeps the template's value.
            const tvariabele* bron = v.origineel;
            if (!bron)
                continue;
            const int o = v.positie - 1;
            const int ob = bron->positie - 1;
            if (v.soort == bron->soort) {
                // A text slot in the block is only a handle into the record's own texts, so
                // copying its bytes would not bring the text along; the text itself is stored
                // anew.
                if (istekstsoort(v.soort)) {
                    const std::string* oudtekst = oud.geeftekst(ob);
                    if (oudtekst)
                        r->zettekst(o, *oudtekst);
                } else if (const int n = v.waardegrootte(); n > 0) {
                    // The memcpy bypasses the record's cell functions and their range checks, so
                    // both source and target are checked here.
                    if (!binnenblok(oud, ob, n) || !binnenblok(*r, o, n))
                        throw RangeError("Waarde buiten het record");
                    std::memcpy(r->waarden + o, oud.waarden + ob, static_cast<size_t>(n));
                }
                continue;
            }
            bool isgetal = true, rechts = true;
            geefwaardetekst(bron, &oud, t, isgetal, rechts);
            // Turns a missing number into an empty text, so that no stars end up in a text cell. A
            // real text such as "*abc" has `isgetal` false and is kept.
            if (!t.empty() && t[0] == '*' && isgetal)
                t.clear();
            w = tgegrecord();
            switch (v.soort) {
            case soortreal: {
                ext x;
                // A missing or unreadable source writes nothing, leaving the template's missing
                // mark in place.
                if (!t.empty() && t[0] != '*' && leesgetal(t, x, melding)) {
                    w.realwaarde = x;
                    zetwaarde(v, *r, w);
                }
                break;
            }
            case soorttekst:
            case soortmemo:
                if (!t.empty()) {
                    w.tekst = &t;
                    zetwaarde(v, *r, w);
                }
                break;
            case soortmultipunt:
                // No other kind is converted to a set; the cell becomes the empty set.
                w.setwaarde = 0;
                zetwaarde(v, *r, w);
                break;
            case soortgeheel:
            case soortcategorie:
                // Between whole number and category the stored code is copied, not t, which may
                // hold a label. The missing mark goes along unchanged.
                if (isgetalsoort(bron->soort)) {
                    w.intwaarde = oud.geefint(ob);
                    zetwaarde(v, *r, w);
                } else if (t.empty() || t[0] == '*') {
                    w.intwaarde = ontbrekendint;
                    zetwaarde(v, *r, w);
                } else {
                    ext x;
                    // Text that is no number or lies out of range leaves the cell missing. In the
                    // default rounding mode halves go to the even side: 2.5 gives 2 and 3.5 gives
                    // 4.
                    if (leesgetal(t, x, melding) && x < grootstegeheel && x >= kleinstegeheel) {
                        w.intwaarde = static_cast<int32_t>(std::nearbyint(x));
                        zetwaarde(v, *r, w);
                    }
                }
                break;
            default:
                break;
            }
        }
        // Frees the old record, so `oud` may not be used after this.
        oudptr = std::move(r);
    }
    personen->leegrecord = std::move(sjabloon);
}

// Installs a restructured list: the template is rebuilt, the working-copy
// links are cut (their sources are freed with the old list) and a split on
// a variable that no longer exists is lifted.
void tsetup::installeerlijst(std::unique_ptr<tvarlist> nieuw)
{
    // Looks in the old list, so all relinking has to happen before `variabelen` is replaced below.
    auto inoud = [&](const tvariabele* p) { return p && variabelen->IndexOf(p) >= 0; };
    auto kopievan = [&](const tvariabele* oud) -> tvariabele* {
        for (const auto& v : nieuw->items())
            if (v->origineel == oud)
                return v.get();
        return nullptr;
    };
    bool opheffen = false;
    // Points a division at the copy of its variable; false when it was deleted.
    auto herkoppel = [&](tindeling& d) {
        // A division without a variable, or on one outside the old list, is left as it is and does
        // not lift the split.
        if (!inoud(d.variabele))
            return true;
        // A replacement has the replaced variable as its `origineel`, so a split follows it to the
        // new variable.
        d.variabele = kopievan(d.variabele);
        return d.variabele != nullptr;
    };
    if (splitsing1)
        opheffen |= !herkoppel(*splitsing1);
    if (splitsing2) {
        // The second split division may be an old variable's own division,
        // which is freed with the old list: take the copy's.
        for (const auto& v : variabelen->items())
            if (v->indeling.get() == splitsing2) {
                tvariabele* k = kopievan(v.get());
                splitsing2 = k ? k->indeling.get() : nullptr;
                opheffen |= k == nullptr;
                break;
            }
        // The copy's division may still name the old variable, so it is relinked as well.
        if (splitsing2)
            opheffen |= !herkoppel(*splitsing2);
    }
    // Losing either variable lifts the whole split, not just its own half.
    if (opheffen) {
        gesplitst = false;
        splitsing1.reset();
        splitsing2 = nullptr;
        aantal1 = aantal2 = aantalgroepen = 1;
    }
    // The old list and its variables are freed here. Pointers to them held elsewhere are invalid
    // from now on, as are the `origineel` links, which are cut next.
    variabelen = std::move(nieuw);
    for (const auto& v : variabelen->items())
        v->origineel = nullptr;
    maaklegerecord();
    statgeldig1 = statgeldig2 = false;
    gewijzigd = true;
}

void tsetup::verwijdervariabele(tvariabele* v)
{
    if (!v || variabelen->IndexOf(v) < 0)
        throw RangeError("Variabele hoort niet bij dit bestand");
    auto nieuw = std::make_unique<tvarlist>();
    // The rest is copied rather than v removed, because `herstructureer` reads the old records
    // through the old list. The copies must carry their `origineel`, or their values would be
    // lost.
    for (const auto& w : variabelen->items())
        if (w.get() != v)
            nieuw->Add(tvariabele::Createkopie(*w));
    herstructureer(*nieuw);
    installeerlijst(std::move(nieuw));
}

void tsetup::vervangvariabele(tvariabele* oud, std::unique_ptr<tvariabele> nieuw, int index)
{
    if (!nieuw)
        throw RangeError("Geen variabele");
    const int n = variabelen->Count();
    if (oud && variabelen->IndexOf(oud) < 0)
        throw RangeError("Variabele hoort niet bij dit bestand");
    // Checked before anything changes. Valid are -2 (append), -1 (at the front) and 0 to n - 1;
    // with `oud` given the index is ignored.
    if (!oud && index != -2 && (index < -1 || index >= n))
        throw RangeError("Positie buiten de lijst van variabelen");
    auto lijst = std::make_unique<tvarlist>();
    // This link makes `herstructureer` convert the old values into the new variable. An inserted
    // variable keeps whatever link it came with.
    if (oud)
        nieuw->origineel = oud;
    for (int i = 0; i < n; ++i) {
        tvariabele* w = variabelen->Items(i);
        if (w == oud)
            lijst->Add(std::move(nieuw));
        else
            lijst->Add(tvariabele::Createkopie(*w));
        // With three variables and index 1 the order becomes 0, 1, new, 2. The move empties
        // `nieuw`, so the block after the loop does not add it again.
        if (!oud && index == i && nieuw)
            lijst->Add(std::move(nieuw));
    }
    if (nieuw && !oud && (index == -2 || index == -1)) {
        if (index == -1)
            lijst->Insert(0, std::move(nieuw));
        else
            lijst->Add(std::move(nieuw));
    }
    herstructureer(*lijst);
    installeerlijst(std::move(lijst));
}

// ---- pickers ----

void tsetup::vulvariabelenlijst(tkeuzelijst& lijst, bool check, int32_t minimum, uint16_t masker)
{
    lijst.clear();
    for (const auto& v : variabelen->items()) {
        if ((v->soort & masker) == 0)
            continue;
        // `bepaalextremen` runs first so that `aantalwaarden` can be compared. Without `check` the
        // minimum has no effect.
        if (check) {
            bepaalextremen(*v);
            if (v->aantalwaarden < minimum)
                continue;
        }
        // The pointer refers into the current list, so a picker list must be filled again after a
        // design change.
        lijst.push_back({v->naam, v.get()});
    }
}

// ---- split groups ----

bool tsetup::heeftsplitsing2() const { return gesplitst && splitsing2 != nullptr; }

int32_t tsetup::splitsklassen1() const
{
    return gesplitst && splitsing1 ? static_cast<int32_t>(splitsing1->titels.size()) : 1;
}

int32_t tsetup::splitsklassen2() const
{
    if (!heeftsplitsing2())
        return 1;
    // At least 1 because N2 is a multiplier: with N2 = 3, g1 = 2 and g2 = 1 give group 7, while 0
    // would make all g1 coincide.
    return std::max<int32_t>(1, static_cast<int32_t>(splitsing2->titels.size()));
}
