// The data file: the data-set block on a stream, in every version the reader
// accepts, and the old headerless layout that can still be written.
#include <cmath>
#include <new>

#include "core/bestandsnamen.h"
#include "core/base/codepage.h"
#include "core/documentbewaren.h"
#include "core/fileio.h"
#include "core/leesversie.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/vars.h"
#include "platform/taal.h"

// tsetup::Createuitstream sets this from the head of the block, and the readers of the parts
// consult it to choose between the old and the new text forms. A part read on its own depends on
// the value left here.
int16_t leesversie = -4;

namespace {
constexpr int16_t huidigeversie = -4;

// The old layout stores no version; -1 is the value tsetup::Createuitstream assigns when it
// recognises that layout.
bool oudeversie() { return leesversie == -1; }

// A stored real that is no finite number reads as the missing value, so
// nothing downstream ever computes with NaN or infinity.
ext eindig(ext x, ext standaard) { return std::isfinite(x) ? x : standaard; }

// The old fixed form string[n]: a length byte above n is damage, as any
// stored length outside its range is.
std::string leesvasteveld(MemoryStream& s, int maxlen)
{
    // Remembered before the read, because the length byte can only be compared with maxlen through
    // its place in the data once the stream has moved past it.
    const size_t begin = s.position();
    std::string t = leesvastestring(s, maxlen);
    if (s.data()[begin] > maxlen)
        throw ReadError("tekstlengte " + std::to_string(s.data()[begin]) + " in een veld van " +
                        std::to_string(maxlen) + " tekens");
    return t;
}

// A name or label text: the fixed field of the old layout, a short string
// since.
std::string leesveldtekst(MemoryStream& s, int oudelengte)
{
    if (oudeversie())
        return leesvasteveld(s, oudelengte);
    std::string t;
    leesshortstring(s, t);
    return t;
}

// The count and then the first n items, in the current or the old layout.
template <class Lijst>
void schrijfitems(MemoryStream& s, const Lijst& l, int n, bool oud)
{
    // Writes n, not the list's own count, so that a list cut short still announces exactly the
    // items that follow.
    s.writeI32(n);
    for (int i = 0; i < n; ++i) {
        if (oud)
            l.Items(i)->schrijfoud(s);
        else
            l.Items(i)->schrijf(s);
    }
}

// Whether a real cell of a file block holds a finite number, by its bits.
bool geldigreal(const uint8_t* p)
{
    // In an 80-bit real bytes 8 and 9 hold the sign and the exponent, and the top bit of byte 7 is
    // the explicit integer bit. Exponent 0x7fff is infinity or NaN, and a nonzero exponent without
    // the integer bit is no valid number. The value 1.0 has exponent 0x3fff with that bit set and
    // passes; exponent 0 covers zero and the tiniest numbers.
    const unsigned expo = (p[8] | (p[9] << 8)) & 0x7fff;
    return expo == 0 || (expo != 0x7fff && (p[7] & 0x80));
}
} // namespace

// ---- division record ----

std::unique_ptr<tlabelrec> tlabelrec::Createuitstream(MemoryStream& s)
{
    auto l = std::make_unique<tlabelrec>();
    l->waarde = s.readI32();
    l->tekst = leesveldtekst(s, 30);
    return l;
}

void tlabelrec::schrijf(MemoryStream& s) const
{
    s.writeI32(waarde);
    schrijfshortstring(s, tekst);
}

void tlabelrec::schrijfoud(MemoryStream& s) const
{
    s.writeI32(waarde);
    schrijfvastestring(s, tekst, 30);
}

std::unique_ptr<tlabellist> tlabellist::Createuitstream(MemoryStream& s)
{
    auto l = std::make_unique<tlabellist>();
    const int32_t n = s.readI32();
    // A negative count gives an empty list. A count that is too high runs into the end of the
    // stream, which tsetup::Createuitstream turns into a report of damaged data.
    for (int32_t i = 0; i < n; ++i)
        l->Add(tlabelrec::Createuitstream(s));
    return l;
}

void tlabellist::schrijf(MemoryStream& s) const { schrijfitems(s, *this, Count(), false); }

void tlabellist::schrijfoud(MemoryStream& s) const { schrijfitems(s, *this, Count(), true); }

std::unique_ptr<tmultipunt> tmultipunt::Createuitstream(MemoryStream& s)
{
    auto m = std::make_unique<tmultipunt>();
    m->code = static_cast<char>(s.readU8());
    m->tekst = leesveldtekst(s, 62);
    return m;
}

void tmultipunt::schrijf(MemoryStream& s) const
{
    s.writeU8(static_cast<uint8_t>(code));
    schrijfshortstring(s, tekst);
}

void tmultipunt::schrijfoud(MemoryStream& s) const
{
    s.writeU8(static_cast<uint8_t>(code));
    schrijfvastestring(s, tekst, 62);
}

// A list the reader would take as empty is cut to what it can hold.
static int geschrevenaantal(int n, int max) { return n > max ? max : n; }

std::unique_ptr<tmultipuntlist> tmultipuntlist::Createuitstream(MemoryStream& s)
{
    auto l = std::make_unique<tmultipuntlist>();
    int32_t n = s.readI32();
    // A count out of range reads as an empty list, and reading goes on directly after the count.
    // The writers therefore cut to the same maximum: a longer list would leave its items in the
    // stream to be read as the fields that follow.
    if (n < 0 || n > maxopties)
        n = 0;
    for (int32_t i = 0; i < n; ++i)
        l->Add(tmultipunt::Createuitstream(s));
    return l;
}

void tmultipuntlist::schrijf(MemoryStream& s) const
{
    schrijfitems(s, *this, geschrevenaantal(Count(), maxopties), false);
}

void tmultipuntlist::schrijfoud(MemoryStream& s) const
{
    schrijfitems(s, *this, geschrevenaantal(Count(), maxopties), true);
}

std::unique_ptr<tfixedIndeling> tfixedIndeling::Createuitstream(MemoryStream& s)
{
    auto f = std::make_unique<tfixedIndeling>();
    f->klassen = s.readI16();
    // A missing start or width makes ttelgeg::bereken count no classes, so a damaged number here
    // does not reach its division.
    f->start = eindig(s.readExt(), ontbrekend);
    f->breedte = eindig(s.readExt(), ontbrekend);
    return f;
}

void tfixedIndeling::schrijf(MemoryStream& s) const
{
    s.writeI16(klassen);
    s.writeExt(start);
    s.writeExt(breedte);
}

std::unique_ptr<tfreeindeling> tfreeindeling::Createuitstream(MemoryStream& s)
{
    auto f = std::make_unique<tfreeindeling>();
    int32_t n = s.readI32();
    if (n < 0 || n > maxvrijegrenzen)
        n = 0;
    for (int32_t i = 0; i < n; ++i) {
        std::string t;
        if (oudeversie()) {
            // The old size includes the length byte in front of the text: three characters are
            // stored as size 4, length 3 and the characters. So 256 is the most that a
            // 255-character text can need, and p + 1 skips the length byte. A size of zero or
            // below gives an empty boundary.
            const int16_t m = s.readI16();
            if (m > 256)
                throw ReadError("grens te lang");
            if (m > 0) {
                const uint8_t* p = s.take(static_cast<size_t>(m));
                t = cpnaarutf8(p + 1, static_cast<size_t>(m - 1));
            }
        } else {
            leesshortstring(s, t);
        }
        f->Add(t);
    }
    return f;
}

void tfreeindeling::store(MemoryStream& s) const
{
    const int n = geschrevenaantal(Count(), maxvrijegrenzen);
    s.writeI32(n);
    for (int i = 0; i < n; ++i)
        schrijfshortstring(s, grenzen_[i].tekst);
}

void tfreeindeling::storeold(MemoryStream& s) const
{
    const int n = geschrevenaantal(Count(), maxvrijegrenzen);
    s.writeI32(n);
    for (int i = 0; i < n; ++i) {
        // The cut comes after the conversion, because the limit of 255 applies to the stored
        // bytes, not to the UTF-8 text.
        std::string cp = utf8naarcp(grenzen_[i].tekst);
        if (cp.size() > 255)
            cp.resize(255);
        // The size counts the length byte as well, matching the reader's m: 255 characters give
        // 256, just within what it accepts.
        s.writeI16(static_cast<int16_t>(cp.size() + 1));
        s.writeU8(static_cast<uint8_t>(cp.size()));
        s.write(cp.data(), cp.size());
    }
}

// The parts carry no tags, so their order is the format: free boundaries, fixed classes, labels,
// options and then the choice. A change here needs the same change in the writers.
std::unique_ptr<tindeling> tindeling::Createuitstream(MemoryStream& s)
{
    auto d = std::make_unique<tindeling>();
    d->vrij = tfreeindeling::Createuitstream(s);
    d->vast = tfixedIndeling::Createuitstream(s);
    d->labels = tlabellist::Createuitstream(s);
    d->opties = tmultipuntlist::Createuitstream(s);
    d->keuze = s.readU8();
    return d;
}

void tindeling::schrijf(MemoryStream& s) const
{
    vrij->store(s);
    vast->schrijf(s);
    labels->schrijf(s);
    opties->schrijf(s);
    s.writeU8(keuze);
}

void tindeling::schrijfoud(MemoryStream& s) const
{
    vrij->storeold(s);
    vast->schrijfoud(s);
    labels->schrijfoud(s);
    opties->schrijfoud(s);
    s.writeU8(keuze);
}

// ---- variable record ----

std::unique_ptr<tvariabele> tvariabele::Createuitstream(MemoryStream& s)
{
    // The fields are told apart by their order and width alone. One field more, fewer or wider
    // shifts all that follows, so this list and schrijfvariabele have to change together.
    auto v = std::make_unique<tvariabele>();
    v->naam = leesveldtekst(s, 30);
    v->soort = s.readU16();
    soortindex(v->soort);  // a code above 32 is damage
    v->minint = s.readI32();
    v->maxint = s.readI32();
    // An unusable limit falls back to the widest range on its own side, not to the missing value,
    // so it still works as a limit in comparisons.
    v->minreal = eindig(s.readExt(), -1e100L);
    v->maxreal = eindig(s.readExt(), 1e100L);
    v->extra1 = s.readF64();
    v->extra2 = s.readF64();
    // Read to step over the stored word: kenmerk4 starts at 65535 whatever the file holds,
    // although the writer does put its value here.
    s.readU16();
    v->kenmerk4 = 65535;
    v->kolombreedte = s.readU16();
    v->labelbreedte = s.readU16();
    v->decimalen = s.readI16();
    v->kenmerk1 = s.readU8();
    v->ondergrens = eindig(s.readExt(), -1e100L);
    v->bovengrens = eindig(s.readExt(), 1e100L);
    v->ondergrensint = s.readI32();
    v->bovengrensint = s.readI32();
    for (int32_t& k : v->kenwaarden)
        k = s.readI32();
    // The old form can mark a comment as absent; that becomes an empty text, as the field has no
    // separate state for it.
    if (oudeversie())
        v->commentaar = leespchar(s).value_or(std::string());
    else
        leesshortstring(s, v->commentaar);
    v->kenmerk2 = s.readU8();
    v->kenmerk5 = s.readU8();
    v->toonlabels = s.readU8() != 0;
    // Provisional when the variable is part of a list: tvarlist::Createuitstream computes the
    // places anew after reading all variables.
    v->positie = s.readU16();
    v->indeling = tindeling::Createuitstream(s);
    // The stored extremes are loaded above but not relied on; the flag marks them as still to be
    // determined from the records.
    v->extremengeldig = false;
    return v;
}

namespace {
// Serves both layouts, which differ in the name, the comment and the division; the numbers between
// them are written identically, in the order in which tvariabele::Createuitstream reads them.
void schrijfvariabele(const tvariabele& v, MemoryStream& s, bool oud)
{
    if (oud)
        schrijfvastestring(s, v.naam, 30);
    else
        schrijfshortstring(s, v.naam);
    s.writeU16(v.soort);
    s.writeI32(v.minint);
    s.writeI32(v.maxint);
    s.writeExt(v.minreal);
    s.writeExt(v.maxreal);
    s.writeF64(v.extra1);
    s.writeF64(v.extra2);
    s.writeU16(v.kenmerk4);
    s.writeU16(v.kolombreedte);
    s.writeU16(v.labelbreedte);
    s.writeI16(v.decimalen);
    s.writeU8(v.kenmerk1);
    s.writeExt(v.ondergrens);
    s.writeExt(v.bovengrens);
    s.writeI32(v.ondergrensint);
    s.writeI32(v.bovengrensint);
    for (const int32_t k : v.kenwaarden)
        s.writeI32(k);
    if (oud)
        schrijfpchar(s, v.commentaar);
    else
        schrijfshortstring(s, v.commentaar);
    s.writeU8(v.kenmerk2);
    s.writeU8(v.kenmerk5);
    s.writeU8(v.toonlabels ? 1 : 0);
    s.writeU16(v.positie);
    if (oud)
        v.indeling->schrijfoud(s);
    else
        v.indeling->schrijf(s);
}
} // namespace

void tvariabele::schrijf(MemoryStream& s) const { schrijfvariabele(*this, s, false); }
void tvariabele::schrijfoud(MemoryStream& s) const { schrijfvariabele(*this, s, true); }

// ---- variable list ----

std::unique_ptr<tvarlist> tvarlist::Createuitstream(MemoryStream& s)
{
    auto l = std::make_unique<tvarlist>();
    s.readU16();  // recomputed below
    const int32_t n = s.readI32();
    for (int32_t i = 0; i < n; ++i)
        l->Add(tvariabele::Createuitstream(s));
    l->berekenposities();
    // Checked before any record is read, since the record reader uses these places as offsets into
    // its blocks.
    for (const auto& v : l->items())
        if (v->positie - 1 >= maxwaardepositie)
            throw RangeError("Waarde buiten het record");
    return l;
}

void tvarlist::schrijf(MemoryStream& s)
{
    // Refreshed first, so that the record size and the places written below agree with the
    // variables as they now stand. The record writer relies on the same size afterwards.
    berekenposities();
    s.writeU16(recordgrootte);
    schrijfitems(s, *this, Count(), false);
}

void tvarlist::schrijfoud(MemoryStream& s)
{
    berekenposities();
    s.writeU16(recordgrootte);
    schrijfitems(s, *this, Count(), true);
}

// ---- records ----

std::unique_ptr<tppnlist> tppnlist::Createuitstream(MemoryStream& s, const tvarlist& vars)
{
    auto l = std::make_unique<tppnlist>();
    const int32_t n = s.readI32();
    if (n <= 0)
        return l;
    const size_t grootte = vars.recordgrootte;
    std::vector<int> reals, teksten;
    for (const auto& v : vars.items()) {
        if (v->soort == soortreal)
            reals.push_back(v->positie - 1);
        else if (istekstsoort(v->soort))
            teksten.push_back(v->positie - 1);
    }
    // No more records than the bytes left can hold.
    const size_t passen = s.remaining() / grootte;
    // Only the reservation is bounded: with 1000 bytes left and records of 50 at most 20 places
    // are set aside, even if the count says a million. The loop still asks for n records and fails
    // when the bytes run out.
    l->reserve(std::min<size_t>(static_cast<size_t>(n), passen));
    RecordArena arena;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t* blok = s.take(grootte);
        tpersoonptr r(arena.maak(vars));
        std::memcpy(r->waarden, blok, grootte);
        // Checked in the file's bytes, not in the fresh copy, which the CPU
        // could only read back after a stall.
        for (const int o : reals)
            if (!geldigreal(blok + o))
                putExt80(r->waarden + o, ontbrekend);
        for (const int o : teksten) {
            // Cleared before a text is attached, so that bytes from the file are not taken for a
            // text handle. The texts stand behind the block in column order, and an absent one
            // leaves the slot zero.
            std::memset(r->waarden + o, 0, 4);
            if (auto t = leespchar(s))
                r->zettekst(o, std::move(*t));
        }
        r->ingelezen = true;
        l->items().push_back(std::move(r));
    }
    return l;
}

void tppnlist::schrijf(MemoryStream& s, const tvarlist& vars) const
{
    std::vector<int> teksten;
    for (const auto& v : vars.items())
        if (istekstsoort(v->soort))
            teksten.push_back(v->positie - 1);
    const size_t grootte = vars.recordgrootte;
    s.writeI32(Count());
    // Makes room for all fixed blocks at once; texts come on top of this and can still make the
    // stream grow.
    s.reserve(s.size() + static_cast<size_t>(Count()) * grootte);
    for (const auto& r : items()) {
        // Copying grootte bytes from a smaller record would read past its end, and a larger one
        // would lose its tail.
        if (r->grootte != grootte)
            throw RangeError("Record past niet bij de variabelen");
        // The start of the block is kept so that the handles can be zeroed in the stream's copy;
        // the record in memory needs them and stays untouched.
        const size_t begin = s.position();
        s.write(r->waarden, grootte);
        // The text slots hold handles in memory; the file gets zeros there.
        for (const int o : teksten)
            std::memset(s.bytes().data() + begin + o, 0, 4);
        for (const int o : teksten) {
            // A missing text is written as absent, not as empty, so the reader can keep the two
            // apart.
            const std::string* t = r->geeftekst(o);
            schrijfpchar(s, t ? std::optional<std::string>(*t) : std::nullopt);
        }
    }
}

// ---- data set ----

std::unique_ptr<tsetup> tsetup::Createuitstream(MemoryStream& s, tleesuitkomst* uitkomst)
{
    // Stands in when the caller wants no report, so the code below can write to u without testing
    // for null.
    tleesuitkomst eigen;
    tleesuitkomst& u = uitkomst ? *uitkomst : eigen;
    u = tleesuitkomst();
    const size_t begin = s.position();
    try {
        auto d = std::make_unique<tsetup>();
        const int16_t versie = s.readI16();
        // A block with a header starts with a negative version, while the old layout starts
        // straight away with the record size. A first word of 120 is thus a record size: the
        // position goes back to begin so that tvarlist::Createuitstream reads it again. A first
        // word of -4 is kept as the version.
        if (versie > 0) {
            leesversie = -1;
            s.seek(begin);
        } else {
            leesversie = versie;
        }
        d->variabelen = tvarlist::Createuitstream(s);
        // Needs the finished variable list, whose record size and places determine how the blocks
        // are cut up.
        d->personen = tppnlist::Createuitstream(s, *d->variabelen);
        leesstringsshort(s, d->beschrijving);
        // The byte exists from version -4 on. Reading it from an earlier block would shift the
        // fields behind it, so there the option is simply on.
        d->plotoptie = leesversie <= -4 ? s.readU8() != 0 : true;
        // The stored split flag is passed over: a data set opens unsplit whatever state it was
        // saved in.
        s.readU8();
        d->gesplitst = false;
        d->staartwoord = s.readU16();
        // The saved split division is read and dropped. Reading it still matters, because it moves
        // the stream to the end of the block, and Createuitbestandsinhoud looks at that position.
        if (s.readU8() != 0)
            tindeling::Createuitstream(s);
        for (const auto& v : d->variabelen->items())
            v->extremengeldig = false;
        d->maaklegerecord();
        d->gewijzigd = false;
        d->waarde = std::make_unique<tgegrecord>();
        u.gelukt = true;
        // std::bad_alloc is itself a std::exception, so its handler has to come first for a lack
        // of memory to be told apart from damage.
        return d;
    } catch (const std::bad_alloc&) {
        u.geheugen = true;
        u.melding = "Er is te weinig geheugen om de gegevens te lezen.";
    } catch (const std::exception&) {
        // What broke (a stream that ends early, a code out of range) means
        // nothing to the user.
        u.melding = "De gegevens zijn beschadigd.";
    }
    // Damaged content of any kind gives an empty data set.
    return std::make_unique<tsetup>();
}

std::unique_ptr<tsetup> tsetup::Createuitbestandsinhoud(MemoryStream& s, tleesuitkomst* uitkomst)
{
    tleesuitkomst eigen;
    tleesuitkomst& u = uitkomst ? *uitkomst : eigen;
    auto d = Createuitstream(s, &u);
    // A written block ends where the file ends; bytes behind one are kept
    // for files of old versions, but not behind a block that held nothing.
    if (u.gelukt && d->variabelen->Count() == 0 && s.position() < s.size()) {
        // Starting from a fresh result also withdraws gelukt, so the callers take their failure
        // branch and give no name or path to the empty set.
        u = tleesuitkomst();
        u.melding = "De gegevens zijn beschadigd.";
        return std::make_unique<tsetup>();
    }
    return d;
}

std::string databestandmelding(const tleesuitkomst& u, const std::string& wat)
{
    return u.geheugen ? wat + " kan niet gelezen worden: er is te weinig geheugen."
                      : wat + " is beschadigd en is niet gelezen.";
}

std::unique_ptr<tsetup> tsetup::Createuitbestand(const std::string& naam, tleesuitkomst* uitkomst)
{
    // An empty name is thrown as an error, whereas unreadable contents come back as an empty data
    // set with a message in u.
    if (naam.empty())
        throw FileError("Geen bestandsnaam");
    MemoryStream s = leesbestand(naam);
    tleesuitkomst eigen;
    tleesuitkomst& u = uitkomst ? *uitkomst : eigen;
    auto d = Createuitbestandsinhoud(s, &u);
    if (u.gelukt) {
        d->bestandsnaam = bestandsnaamvan(naam);
        d->pad = volledigpad(naam);
    } else {
        u.melding = databestandmelding(u, "Het bestand " + naam);
    }
    return d;
}

std::unique_ptr<tsetup> tsetup::Createuiturl(const std::string& adres, tleesuitkomst* uitkomst)
{
    tleesuitkomst eigen;
    tleesuitkomst& u = uitkomst ? *uitkomst : eigen;
    u = tleesuitkomst();
    MemoryStream s;
    std::string fout;
    // A failed download keeps its own message when there is one; the text about damaged contents
    // is for data that did arrive.
    if (!downloadurl(adres, s, &fout)) {
        u.melding = fout.empty() ? "Het adres " + adres + " kan niet gelezen worden" : fout;
        return std::make_unique<tsetup>();
    }
    auto d = Createuitbestandsinhoud(s, &u);
    if (u.gelukt) {
        d->bestandsnaam = bestandsnaamvan(adres);
        d->pad = adres;
    } else {
        u.melding = databestandmelding(u, "Het bestand op " + adres);
    }
    return d;
}

void tsetup::schrijf(MemoryStream& s)
{
    s.writeI16(huidigeversie);
    // The variables go first, both because the reader needs them to interpret the records and
    // because writing them recomputes the record size that the next line uses.
    variabelen->schrijf(s);
    personen->schrijf(s, *variabelen);
    schrijfstringsshort(beschrijving, s);
    s.writeU8(plotoptie ? 1 : 0);
    s.writeU8(gesplitst ? 1 : 0);
    s.writeU16(staartwoord);
    // The byte tells the reader whether a division follows; without it the end of the block could
    // not be found.
    if (splitsing1) {
        s.writeU8(1);
        splitsing1->schrijf(s);
    } else {
        s.writeU8(0);
    }
}

// Writes no version word, so the block opens with the record size by which the reader recognises
// this layout. The plot option is left out as well, as the reader does not expect it before
// version -4.
void tsetup::schrijfoud(MemoryStream& s)
{
    variabelen->schrijfoud(s);
    personen->schrijfoud(s, *variabelen);
    schrijfstringsshort(beschrijving, s);
    s.writeU8(gesplitst ? 1 : 0);
    s.writeU16(staartwoord);
    // Always says that no division follows, so a split division is not kept in the old layout.
    s.writeU8(0);
}

namespace {
bool bewaarblok(tsetup& d, const std::string& naam, void (tsetup::*schrijver)(MemoryStream&),
                const char* misluktmelding = nullptr)
{
    return bewaardocument(naam, [&](MemoryStream& s) { (d.*schrijver)(s); }, misluktmelding);
}
} // namespace

bool tsetup::bewaar(const std::string& naam, const char* misluktmelding)
{
    // On failure the name and the changed mark stay as they were, so the data set still counts as
    // unsaved.
    if (!bewaarblok(*this, naam, &tsetup::schrijf, misluktmelding))
        return false;
    bestandsnaam = bestandsnaamvan(naam);
    gewijzigd = false;
    TaalMessageDlg("Het bestand  " + naam + " is op schijf bewaard", "", mtInformation, mbOK);
    return true;
}

bool tsetup::bewaaroud(const std::string& naam)
{
    if (!bewaarblok(*this, naam, &tsetup::schrijfoud))
        return false;
    // Clears the changed mark as bewaar does, but keeps bestandsnaam: the data set goes on under
    // the name it had.
    gewijzigd = false;
    TaalMessageDlg("Het bestand " + naam + " is op schijf bewaard", "", mtInformation, mbOK);
    return true;
}
