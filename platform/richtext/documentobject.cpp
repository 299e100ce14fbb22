/*
 * Keeps objects, cell answers and form cell data inside a QTextDocument as user properties of its
 * formats. Lists of property ids and struct members drive the copying: schrijfvelden puts a struct
 * into a format and leesvelden takes it out again. An object is one replacement character whose
 * character format holds its fields; cell data sit in the cell's format. The table functions visit
 * the answer cells through vooranwoordcellen, and read and write them with celantwoordvan and
 * zetcelantwoord.
 */
#include "platform/richtext/documentobject.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstddef>
#include <type_traits>
#include <variant>

namespace {

// Property ids of the object fields in a character format, and of the answer
// data in a table cell format.
enum : int {
    // The names after this one count on from it, so pstand is UserProperty + 120 and the next
    // group starts at + 140. Inserting a name in the middle renumbers the rest of its group.
    psoort = QTextFormat::UserProperty + 100,
    pnaam,
    ptekst,
    phint,
    pitems,
    pitemindex,
    paangevinkt,
    pingeschakeld,
    pbreedte,
    phoogte,
    pkleur,
    pbestandsnaam,
    pmuziek,
    ptag,
    pfilled,
    pautomaticnaming,
    ptipe,
    ptest,
    pminimum,
    pmaximum,
    pstand,
    pcelsoort = QTextFormat::UserProperty + 140,
    pcelverwacht,
    pceltoestand,
    pcelnagekeken,
    penqsoort = QTextFormat::UserProperty + 150,
    penqaangevinkt,
    penqvoorinstelling,
    penqvergrendeld,
    penqinvoer,
    ptabelmarkering = QTextFormat::UserProperty + 160,
    ptabelvast,
};

// One field of a struct kept as one property of a text format: writing,
// reading and clearing a format all walk the same list.
template <class T>
struct tformaatveld {
    int id;
    // The member pointer's type decides, at compile time, which branch of schrijfvelden and
    // leesvelden handles the field.
    std::variant<int T::*, bool T::*, QString T::*, QStringList T::*, QColor T::*, QByteArray T::*> lid;
};

// psoort is not in this list, because leesobjectformaat must check the kind before it reads the
// other fields.
const tformaatveld<tdocumentobject> objectvelden[] = {
    {pnaam, &tdocumentobject::naam},
    {ptekst, &tdocumentobject::tekst},
    {phint, &tdocumentobject::hint},
    {pitems, &tdocumentobject::items},
    {pitemindex, &tdocumentobject::itemindex},
    {paangevinkt, &tdocumentobject::aangevinkt},
    {pingeschakeld, &tdocumentobject::ingeschakeld},
    {pbreedte, &tdocumentobject::breedte},
    {phoogte, &tdocumentobject::hoogte},
    {pkleur, &tdocumentobject::kleur},
    {pbestandsnaam, &tdocumentobject::bestandsnaam},
    {pmuziek, &tdocumentobject::muziek},
    {ptag, &tdocumentobject::tag},
    {pfilled, &tdocumentobject::filled},
    {pautomaticnaming, &tdocumentobject::automaticnaming},
    {ptipe, &tdocumentobject::tipe},
    {ptest, &tdocumentobject::test},
    {pminimum, &tdocumentobject::minimum},
    {pmaximum, &tdocumentobject::maximum},
    {pstand, &tdocumentobject::stand},
};

// The first entry doubles as the mark that a cell has answer data (see heeftvelden). It must stay
// a field that schrijfvelden stores whatever its value, so not a colour or a byte array.
const tformaatveld<tcelantwoord> celantwoordvelden[] = {
    {pcelsoort, &tcelantwoord::soort},
    {pcelverwacht, &tcelantwoord::verwacht},
    {pceltoestand, &tcelantwoord::toestand},
    {pcelnagekeken, &tcelantwoord::nagekeken},
};

// Here too the first entry marks the cell, so a new field belongs after it.
const tformaatveld<tenqcel> enqcelvelden[] = {
    {penqsoort, &tenqcel::celsoort},
    {penqaangevinkt, &tenqcel::aangevinkt},
    {penqvoorinstelling, &tenqcel::voorinstelling},
    {penqvergrendeld, &tenqcel::vergrendeld},
    {penqinvoer, &tenqcel::invoer},
};

// Sets the properties in the list's order (format equality depends on it).
// Cell data keep their numbers as bytes; a colour or a sound is stored only
// when there is one.
template <class T, std::size_t N>
void schrijfvelden(QTextFormat& f, const T& o, const tformaatveld<T> (&velden)[N], bool alsbyte)
{
    for (const tformaatveld<T>& v : velden)
        std::visit(
            [&](auto lid) {
                const auto& w = o.*lid;
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, int>)
                    f.setProperty(v.id, alsbyte ? w & 0xFF : w);
                else if constexpr (std::is_same_v<W, QColor>) {
                    // Skipping the write does not remove a value already in the format. Objects
                    // are written into a fresh format, so there a skipped colour is simply absent.
                    if (w.isValid())
                        f.setProperty(v.id, w);
                } else if constexpr (std::is_same_v<W, QByteArray>) {
                    if (!w.isEmpty())
                        f.setProperty(v.id, w);
                } else
                    f.setProperty(v.id, w);
            },
            v.lid);
}

// GCC 12 sees the visit's QByteArray branch reach lists that have no such
// field and reports a false -Warray-bounds when it inlines it.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
// A field whose property is missing keeps its default.
template <class T, std::size_t N>
void leesvelden(const QTextFormat& f, T& o, const tformaatveld<T> (&velden)[N])
{
    for (const tformaatveld<T>& v : velden) {
        if (!f.hasProperty(v.id))
            continue;
        std::visit(
            [&](auto lid) {
                auto& w = o.*lid;
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, int>)
                    w = f.intProperty(v.id);
                else if constexpr (std::is_same_v<W, bool>)
                    w = f.boolProperty(v.id);
                else if constexpr (std::is_same_v<W, QString>)
                    w = f.stringProperty(v.id);
                else if constexpr (std::is_same_v<W, QColor>)
                    w = f.colorProperty(v.id);
                else
                    w = qvariant_cast<W>(f.property(v.id));
            },
            v.lid);
    }
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif

// A cell carries a list's data when it has the list's first property.
template <class T, std::size_t N>
bool heeftvelden(const QTextTableCell& cel, const tformaatveld<T> (&velden)[N])
{
    return cel.isValid() && cel.format().hasProperty(velden[0].id);
}

// A cell without the list's first property gives a default T, even when other properties of the
// list are present. Callers that must tell absent data from default data ask heeftvelden first.
template <class T, std::size_t N>
T celvelden(const QTextTableCell& cel, const tformaatveld<T> (&velden)[N])
{
    T uit;
    if (heeftvelden(cel, velden))
        leesvelden(cel.format(), uit, velden);
    return uit;
}

struct tklasse {
    tobjectsoort soort;
    const char* naam;
};
// Translates in both directions. A kind missing from this table has no name, and leesobjectformaat
// then refuses it, so a new kind needs a row here.
constexpr tklasse klassen[] = {
    {tobjectsoort::edit, "TEdit"},
    {tobjectsoort::combobox, "TMyComboBox"},
    {tobjectsoort::label, "TLMDSimpleLabel"},
    {tobjectsoort::checkbox, "TLMDCheckBox"},
    {tobjectsoort::radiobutton, "TLMDRadioButton"},
    {tobjectsoort::bitbtn, "TBitBtn"},
    {tobjectsoort::wavbutton, "TWavButton"},
    {tobjectsoort::enqedit, "TenqEdit"},
    {tobjectsoort::enqtrackbar, "Tenqtrackbar"},
    {tobjectsoort::enqspinedit, "Tenqspinedit"},
    {tobjectsoort::enqcombobox, "Tenqcombobox"},
    {tobjectsoort::enqmemo, "TENQMEMO"},
    {tobjectsoort::memo, "TMemo"},
};

// A table is itself a frame, so the recursion also finds tables nested in cells. An outer table
// comes before the tables inside it.
void verzameltabellen(QTextFrame* frame, std::vector<QTextTable*>& uit)
{
    for (QTextFrame* kind : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(kind))
            uit.push_back(t);
        verzameltabellen(kind, uit);
    }
}

// The table a cell belongs to. The cursor's own answer can lag behind
// while a document is being built, so the tables are searched then.
const QTextTable* tabelvan(const QTextTableCell& cel)
{
    const QTextCursor c = cel.firstCursorPosition();
    // The table found is accepted only if it has this very cell at the same row and column.
    if (const QTextTable* t = c.currentTable(); t && t->cellAt(cel.row(), cel.column()) == cel)
        return t;
    if (!c.document())
        return nullptr;
    for (QTextTable* t : tabellenvan(*c.document()))
        if (t->cellAt(cel.row(), cel.column()) == cel)
            return t;
    return nullptr;
}

// Goes row by row and hands f the cells that carry answer data. f may change a cell's format, but
// must not add, remove or merge cells, since the loops rely on the table's layout.
template <class F>
void vooranwoordcellen(QTextTable& tabel, F f)
{
    for (int r = 0; r < tabel.rows(); ++r)
        for (int k = 0; k < tabel.columns(); ++k) {
            QTextTableCell cel = tabel.cellAt(r, k);
            // A spanned cell is visited once, at its first row and column.
            if (cel.row() != r || cel.column() != k || !heeftcelantwoord(cel))
                continue;
            f(cel);
        }
}

} // namespace

// Gives an empty string, never null, for a kind without a row in the table.
const char* klassenaamvan(tobjectsoort soort)
{
    for (const tklasse& k : klassen)
        if (k.soort == soort)
            return k.naam;
    return "";
}

// The comparison is case-sensitive: "TMemo" is found, "TMEMO" gives geen.
tobjectsoort soortvanklasse(const QString& naam)
{
    for (const tklasse& k : klassen)
        if (naam == QLatin1String(k.naam))
            return k.soort;
    return tobjectsoort::geen;
}

QTextCharFormat maakobjectformaat(const tdocumentobject& o)
{
    QTextCharFormat f;
    f.setObjectType(documentobjecttype);
    f.setProperty(psoort, static_cast<int>(o.soort));
    schrijfvelden(f, o, objectvelden, false);
    return f;
}

tdocumentobject leesobjectformaat(const QTextFormat& f)
{
    tdocumentobject o;
    if (f.objectType() != documentobjecttype)
        return o;
    const int s = f.intProperty(psoort);
    // Checks the stored number by turning it into a class name and back. A number outside the
    // table becomes an empty name and then geen, so it is not taken over as a kind.
    if (soortvanklasse(QLatin1String(klassenaamvan(static_cast<tobjectsoort>(s)))) == tobjectsoort::geen)
        return o;
    o.soort = static_cast<tobjectsoort>(s);
    leesvelden(f, o, objectvelden);
    return o;
}

// A selection in the cursor is replaced by the object, as insertText does, and the cursor ends up
// after it.
void voegobjectin(QTextCursor& cursor, const tdocumentobject& o)
{
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), maakobjectformaat(o));
}

// Walks the blocks in document order, those in table cells included, so the positions come out
// ascending.
std::vector<tobjectplaats> objectenvan(const QTextDocument& doc)
{
    std::vector<tobjectplaats> uit;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || frag.charFormat().objectType() != documentobjecttype)
                continue;
            const tdocumentobject o = leesobjectformaat(frag.charFormat());
            if (o.soort == tobjectsoort::geen)
                continue;
            // Equal neighbours can share one fragment: one object per character.
            const QString t = frag.text();
            // A fragment at position 12 with two object characters gives objects at 12 and 13 with
            // the same fields.
            for (int i = 0; i < t.size(); ++i)
                if (t[i] == QChar::ObjectReplacementCharacter)
                    uit.push_back({frag.position() + i, o});
        }
    return uit;
}

// Replaces the fields of an object already in the document; at a position without one it changes
// nothing and returns false.
bool zetobject(QTextDocument& doc, int positie, const tdocumentobject& o)
{
    // The document's last character is its closing paragraph separator, so with a characterCount
    // of 10 the highest position accepted is 8.
    if (positie < 0 || positie >= doc.characterCount() - 1 ||
        doc.characterAt(positie) != QChar::ObjectReplacementCharacter)
        return false;
    const QTextBlock b = doc.findBlock(positie);
    bool onze = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (frag.contains(positie)) {
            // Inline images use the same replacement character, so the format's object type has to
            // decide.
            onze = frag.charFormat().objectType() == documentobjecttype;
            break;
        }
    }
    if (!onze)
        return false;
    QTextCursor c(&doc);
    c.setPosition(positie);
    // Selecting one character leaves an equal neighbour in the same fragment untouched.
    c.setPosition(positie + 1, QTextCursor::KeepAnchor);
    // setCharFormat replaces the format instead of merging it, so a colour or sound that the new
    // object lacks disappears.
    c.setCharFormat(maakobjectformaat(o));
    return true;
}

bool heeftcelantwoord(const QTextTableCell& cel) { return heeftvelden(cel, celantwoordvelden); }

tcelantwoord celantwoordvan(const QTextTableCell& cel) { return celvelden(cel, celantwoordvelden); }

void zetcelantwoord(QTextTableCell& cel, const tcelantwoord& a)
{
    if (!cel.isValid())
        return;
    // Starting from the cell's present format preserves its borders, padding and other properties.
    QTextCharFormat f = cel.format();
    schrijfvelden(f, a, celantwoordvelden, true);
    cel.setFormat(f);
}

void wiscelantwoord(QTextTableCell& cel)
{
    if (!cel.isValid())
        return;
    QTextCharFormat f = cel.format();
    // The properties are removed rather than set to zero, because heeftcelantwoord tests for
    // presence.
    for (const auto& v : celantwoordvelden)
        f.clearProperty(v.id);
    cel.setFormat(f);
}

// The pointers stay the document's property and hold only as long as the tables exist in it.
std::vector<QTextTable*> tabellenvan(const QTextDocument& doc)
{
    std::vector<QTextTable*> uit;
    verzameltabellen(doc.rootFrame(), uit);
    return uit;
}

// Cells of soort 1 count one by one, those of soort 0 together as a single answer, and other kinds
// not at all. Two right and one wrong cell of soort 1, plus a group with one wrong cell, give goed
// 2 and fout 2.
ttabeltelling teltabelantwoorden(QTextTable& tabel)
{
    ttabeltelling t;
    bool heeftgroep = false, groepgoed = true, groepgevuld = false;
    vooranwoordcellen(tabel, [&](QTextTableCell& cel) {
        const tcelantwoord a = celantwoordvan(cel);
        if (a.soort == 1) {
            if (a.toestand == a.verwacht) {
                ++t.goed;
            } else {
                ++t.fout;
                t.allesgoed = false;
            }
        } else if (a.soort == 0) {
            heeftgroep = true;
            // One mismatch makes the whole group wrong, while one nonzero toestand is enough to
            // call it filled in.
            groepgoed = groepgoed && a.toestand == a.verwacht;
            groepgevuld = groepgevuld || a.toestand != 0;
        }
    });
    if (heeftgroep) {
        if (groepgoed) {
            ++t.goed;
        } else {
            ++t.fout;
            t.allesgoed = false;
        }
        // Without a group, ingevuld keeps its default, whatever the cells of soort 1 contain.
        t.ingevuld = groepgevuld;
    }
    return t;
}

// Resets toestand and nagekeken; soort and verwacht stay, so the table can be answered again.
void wistabelantwoorden(QTextTable& tabel)
{
    vooranwoordcellen(tabel, [](QTextTableCell& cel) {
        tcelantwoord a = celantwoordvan(cel);
        a.toestand = 0;
        a.nagekeken = false;
        zetcelantwoord(cel, a);
    });
}

// Sets just the nagekeken flag in the answer cells; toestand and verwacht are not altered here.
void toonverwachtetabel(QTextTable& tabel)
{
    vooranwoordcellen(tabel, [](QTextTableCell& cel) {
        tcelantwoord a = celantwoordvan(cel);
        a.nagekeken = true;
        zetcelantwoord(cel, a);
    });
}

bool heeftenqcel(const QTextTableCell& cel) { return heeftvelden(cel, enqcelvelden); }

tenqcel enqcelvan(const QTextTableCell& cel) { return celvelden(cel, enqcelvelden); }

void zetenqcel(QTextTableCell& cel, const tenqcel& c)
{
    // When no table is found for the cell, nothing is written.
    if (const QTextTable* t = tabelvan(cel))
        zetenqcel(*t, cel, c);
}

void zetenqcel(const QTextTable& tabel, QTextTableCell& cel, const tenqcel& c)
{
    if (!cel.isValid())
        return;
    QTextCharFormat f = cel.format();
    // The left padding set below is computed afresh from the table's padding, so repeated calls do
    // not add up: a padding of 4 gives 29. A later change of the table's padding needs a new call.
    schrijfvelden(f, c, enqcelvelden, true);
    // The picture area: the table's padding and 25 pixels more on the left.
    if (c.celsoort != celnormaal)
        f.setProperty(QTextFormat::TableCellLeftPadding, tabel.format().cellPadding() + enqcelbeeldbreedte);
    else
        f.clearProperty(QTextFormat::TableCellLeftPadding);
    cel.setFormat(f);
}

// A table without the property gives an empty string; heefttabelgegevens tells that apart from a
// stored empty mark.
QString tabelmarkering(const QTextTable& tabel) { return tabel.format().stringProperty(ptabelmarkering); }

void zettabelmarkering(QTextTable& tabel, const QString& markering)
{
    // format() returns a copy, so the change takes effect through setFormat.
    QTextTableFormat f = tabel.format();
    f.setProperty(ptabelmarkering, markering);
    tabel.setFormat(f);
}

bool tabelvast(const QTextTable& tabel) { return tabel.format().boolProperty(ptabelvast); }

void zettabelvast(QTextTable& tabel, bool vast)
{
    QTextTableFormat f = tabel.format();
    f.setProperty(ptabelvast, vast);
    tabel.setFormat(f);
}

// Tests presence, not value: a table given vast = false still counts as having data.
bool heefttabelgegevens(const QTextTable& tabel)
{
    const QTextTableFormat f = tabel.format();
    return f.hasProperty(ptabelmarkering) || f.hasProperty(ptabelvast);
}
