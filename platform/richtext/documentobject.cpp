#include "platform/richtext/documentobject.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Property ids of the object fields in a character format, and of the answer
// data in a table cell format.
enum : int {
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

struct tklasse {
    tobjectsoort soort;
    const char* naam;
};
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
    if (const QTextTable* t = c.currentTable(); t && t->cellAt(cel.row(), cel.column()) == cel)
        return t;
    if (!c.document())
        return nullptr;
    for (QTextTable* t : tabellenvan(*c.document()))
        if (t->cellAt(cel.row(), cel.column()) == cel)
            return t;
    return nullptr;
}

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

const char* klassenaamvan(tobjectsoort soort)
{
    for (const tklasse& k : klassen)
        if (k.soort == soort)
            return k.naam;
    return "";
}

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
    f.setProperty(pnaam, o.naam);
    f.setProperty(ptekst, o.tekst);
    f.setProperty(phint, o.hint);
    f.setProperty(pitems, o.items);
    f.setProperty(pitemindex, o.itemindex);
    f.setProperty(paangevinkt, o.aangevinkt);
    f.setProperty(pingeschakeld, o.ingeschakeld);
    f.setProperty(pbreedte, o.breedte);
    f.setProperty(phoogte, o.hoogte);
    if (o.kleur.isValid())
        f.setProperty(pkleur, o.kleur);
    f.setProperty(pbestandsnaam, o.bestandsnaam);
    if (!o.muziek.isEmpty())
        f.setProperty(pmuziek, o.muziek);
    f.setProperty(ptag, o.tag);
    f.setProperty(pfilled, o.filled);
    f.setProperty(pautomaticnaming, o.automaticnaming);
    f.setProperty(ptipe, o.tipe);
    f.setProperty(ptest, o.test);
    f.setProperty(pminimum, o.minimum);
    f.setProperty(pmaximum, o.maximum);
    f.setProperty(pstand, o.stand);
    return f;
}

tdocumentobject leesobjectformaat(const QTextFormat& f)
{
    tdocumentobject o;
    if (f.objectType() != documentobjecttype)
        return o;
    const int s = f.intProperty(psoort);
    if (soortvanklasse(QLatin1String(klassenaamvan(static_cast<tobjectsoort>(s)))) == tobjectsoort::geen)
        return o;
    o.soort = static_cast<tobjectsoort>(s);
    o.naam = f.stringProperty(pnaam);
    o.tekst = f.stringProperty(ptekst);
    o.hint = f.stringProperty(phint);
    o.items = f.property(pitems).toStringList();
    o.itemindex = f.hasProperty(pitemindex) ? f.intProperty(pitemindex) : -1;
    o.aangevinkt = f.boolProperty(paangevinkt);
    o.ingeschakeld = !f.hasProperty(pingeschakeld) || f.boolProperty(pingeschakeld);
    o.breedte = f.hasProperty(pbreedte) ? f.intProperty(pbreedte) : 100;
    o.hoogte = f.hasProperty(phoogte) ? f.intProperty(phoogte) : 24;
    if (f.hasProperty(pkleur))
        o.kleur = f.colorProperty(pkleur);
    o.bestandsnaam = f.stringProperty(pbestandsnaam);
    o.muziek = f.property(pmuziek).toByteArray();
    o.tag = f.stringProperty(ptag);
    o.filled = f.boolProperty(pfilled);
    o.automaticnaming = f.boolProperty(pautomaticnaming);
    o.tipe = f.intProperty(ptipe);
    o.test = f.intProperty(ptest);
    o.minimum = f.intProperty(pminimum);
    o.maximum = f.hasProperty(pmaximum) ? f.intProperty(pmaximum) : 10;
    o.stand = f.intProperty(pstand);
    return o;
}

void voegobjectin(QTextCursor& cursor, const tdocumentobject& o)
{
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), maakobjectformaat(o));
}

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
            for (int i = 0; i < t.size(); ++i)
                if (t[i] == QChar::ObjectReplacementCharacter)
                    uit.push_back({frag.position() + i, o});
        }
    return uit;
}

bool zetobject(QTextDocument& doc, int positie, const tdocumentobject& o)
{
    if (positie < 0 || positie >= doc.characterCount() - 1 ||
        doc.characterAt(positie) != QChar::ObjectReplacementCharacter)
        return false;
    const QTextBlock b = doc.findBlock(positie);
    bool onze = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (frag.contains(positie)) {
            onze = frag.charFormat().objectType() == documentobjecttype;
            break;
        }
    }
    if (!onze)
        return false;
    QTextCursor c(&doc);
    c.setPosition(positie);
    c.setPosition(positie + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(maakobjectformaat(o));
    return true;
}

bool heeftcelantwoord(const QTextTableCell& cel)
{
    return cel.isValid() && cel.format().hasProperty(pcelsoort);
}

tcelantwoord celantwoordvan(const QTextTableCell& cel)
{
    tcelantwoord a;
    if (!heeftcelantwoord(cel))
        return a;
    const QTextCharFormat f = cel.format();
    a.soort = f.intProperty(pcelsoort);
    a.verwacht = f.intProperty(pcelverwacht);
    a.toestand = f.intProperty(pceltoestand);
    a.nagekeken = f.boolProperty(pcelnagekeken);
    return a;
}

void zetcelantwoord(QTextTableCell& cel, const tcelantwoord& a)
{
    if (!cel.isValid())
        return;
    QTextCharFormat f = cel.format();
    f.setProperty(pcelsoort, a.soort & 0xFF);
    f.setProperty(pcelverwacht, a.verwacht & 0xFF);
    f.setProperty(pceltoestand, a.toestand & 0xFF);
    f.setProperty(pcelnagekeken, a.nagekeken);
    cel.setFormat(f);
}

void wiscelantwoord(QTextTableCell& cel)
{
    if (!cel.isValid())
        return;
    QTextCharFormat f = cel.format();
    for (int p : {pcelsoort, pcelverwacht, pceltoestand, pcelnagekeken})
        f.clearProperty(p);
    cel.setFormat(f);
}

std::vector<QTextTable*> tabellenvan(const QTextDocument& doc)
{
    std::vector<QTextTable*> uit;
    verzameltabellen(doc.rootFrame(), uit);
    return uit;
}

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
        t.ingevuld = groepgevuld;
    }
    return t;
}

void wistabelantwoorden(QTextTable& tabel)
{
    vooranwoordcellen(tabel, [](QTextTableCell& cel) {
        tcelantwoord a = celantwoordvan(cel);
        a.toestand = 0;
        a.nagekeken = false;
        zetcelantwoord(cel, a);
    });
}

void toonverwachtetabel(QTextTable& tabel)
{
    vooranwoordcellen(tabel, [](QTextTableCell& cel) {
        tcelantwoord a = celantwoordvan(cel);
        a.nagekeken = true;
        zetcelantwoord(cel, a);
    });
}

bool heeftenqcel(const QTextTableCell& cel)
{
    return cel.isValid() && cel.format().hasProperty(penqsoort);
}

tenqcel enqcelvan(const QTextTableCell& cel)
{
    tenqcel c;
    if (!heeftenqcel(cel))
        return c;
    const QTextCharFormat f = cel.format();
    c.celsoort = f.intProperty(penqsoort);
    c.aangevinkt = f.boolProperty(penqaangevinkt);
    c.voorinstelling = f.boolProperty(penqvoorinstelling);
    c.vergrendeld = f.boolProperty(penqvergrendeld);
    c.invoer = f.stringProperty(penqinvoer);
    return c;
}

void zetenqcel(QTextTableCell& cel, const tenqcel& c)
{
    if (const QTextTable* t = tabelvan(cel))
        zetenqcel(*t, cel, c);
}

void zetenqcel(const QTextTable& tabel, QTextTableCell& cel, const tenqcel& c)
{
    if (!cel.isValid())
        return;
    QTextCharFormat f = cel.format();
    f.setProperty(penqsoort, c.celsoort & 0xFF);
    f.setProperty(penqaangevinkt, c.aangevinkt);
    f.setProperty(penqvoorinstelling, c.voorinstelling);
    f.setProperty(penqvergrendeld, c.vergrendeld);
    f.setProperty(penqinvoer, c.invoer);
    // The picture area: the table's padding and 25 pixels more on the left.
    if (c.celsoort != celnormaal)
        f.setProperty(QTextFormat::TableCellLeftPadding, tabel.format().cellPadding() + enqcelbeeldbreedte);
    else
        f.clearProperty(QTextFormat::TableCellLeftPadding);
    cel.setFormat(f);
}

QString tabelmarkering(const QTextTable& tabel) { return tabel.format().stringProperty(ptabelmarkering); }

void zettabelmarkering(QTextTable& tabel, const QString& markering)
{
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

bool heefttabelgegevens(const QTextTable& tabel)
{
    const QTextTableFormat f = tabel.format();
    return f.hasProperty(ptabelmarkering) || f.hasProperty(ptabelvast);
}
