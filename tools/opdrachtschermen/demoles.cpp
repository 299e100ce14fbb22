/*
 * Builds a demo lesson in memory and writes it to a file in one go. Each question's page is
 * composed in a temporary QTextDocument, with the answer fields inserted as objects, and turned
 * into bytes; the questions then hang as children under one root, which vraag() writes
 * recursively. The stream has no field names or markers, so the order and width of every write is
 * part of the layout: one value more or less shifts everything behind it.
 */
#include "demoles.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <functional>
#include <optional>
#include <vector>

#include "core/base/codepage.h"
#include "core/fileio.h"
#include "core/base/memorystream.h"
#include "platform/richtext/documentobject.h"
#include "platform/richtext/eigenformaat.h"

namespace {

// The length is taken after the conversion from UTF-8, because it must count the bytes that really
// follow; an accented letter can differ in size between the two.
void tekst(MemoryStream& s, const std::string& utf8)
{
    const std::string b = utf8naarcp(utf8);
    s.writeI32(static_cast<int32_t>(b.size()));
    s.write(b.data(), b.size());
}

// One node of the question tree. The children are held by value, so adding a question to a parent
// copies it with everything below it.
struct tdemovraag {
    std::string titel;
    QByteArray pagina;
    int32_t kleur = 0xE6FFFF; // light yellow (BGR)
    bool controleerbaar = true;
    // No list and an empty list are different things: vraag() writes them as 0 and 1.
    std::optional<std::vector<std::string>> woorden;
    std::vector<tdemovraag> kinderen;
};

// Writes a question and then its children, depth first, with the child count ahead of them. A
// question without children ends the recursion.
void vraag(MemoryStream& s, const tdemovraag& q)
{
    s.writeU8(0);
    s.writeI32(static_cast<int32_t>(q.pagina.size()));
    s.write(q.pagina.constData(), static_cast<size_t>(q.pagina.size()));
    tekst(s, q.titel);
    s.writeI32(q.kleur);
    s.writeU8(q.controleerbaar);
    if (!q.woorden) {
        s.writeI32(0);
    } else {
        // The count is one higher than the number of words, which leaves 0 free for "no list". The
        // single word "spreiding" thus gives 2.
        s.writeI32(static_cast<int32_t>(q.woorden->size() + 1));
        for (const std::string& w : *q.woorden)
            tekst(s, w);
    }
    // The title goes out a second time, with or without a word list.
    tekst(s, q.titel);
    s.writeI32(static_cast<int32_t>(q.kinderen.size()));
    s.writeI32(0);
    for (const tdemovraag& k : q.kinderen)
        vraag(s, k);
}

void lettertype(MemoryStream& s, const char* naam)
{
    tekst(s, naam);
    for (int32_t v : {0, -13, 0, 0})
        s.writeI32(v);
}

QTextCharFormat kop()
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(13);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 0, 160));
    return f;
}

QTextCharFormat gewoon()
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(10);
    return f;
}

// vul types at a cursor that moves along with the text, so the calls in it appear on the page in
// the order they are made. The document lives only for this call; the returned bytes are what
// remains.
QByteArray pagina(const std::function<void(QTextCursor&)>& vul)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    vul(c);
    return schrijfeigenformaat(doc);
}

// goed is the right answer and is stored as the text of the field. breedte is chosen to suit the
// length of the expected answer.
tdocumentobject edit(const char* goed, const char* hint, int breedte = 70)
{
    tdocumentobject o;
    o.soort = tobjectsoort::edit;
    o.tekst = QString::fromUtf8(goed);
    o.hint = QString::fromUtf8(hint);
    o.breedte = breedte;
    o.hoogte = 22;
    return o;
}

// goed is the index of the right item, counted from 0.
tdocumentobject combo(QStringList items, int goed)
{
    tdocumentobject o;
    o.soort = tobjectsoort::combobox;
    o.items = std::move(items);
    o.itemindex = goed;
    o.breedte = 130;
    o.hoogte = 22;
    return o;
}

// An empty box that a word is dragged into; goed is the word that belongs there.
tdocumentobject slot(const char* goed)
{
    tdocumentobject o;
    o.soort = tobjectsoort::label;
    o.tekst = QString::fromUtf8(goed);
    o.breedte = 100;
    o.hoogte = 24;
    return o;
}

// Does not end the line: text and fields can follow each other in one sentence until insertBlock()
// starts a new one. The format is given each time, so the bold heading style does not carry over.
void regel(QTextCursor& c, const QString& t) { c.insertText(t, gewoon()); }

} // namespace

bool schrijfdemoles(const std::string& naam)
{
    tdemovraag gemiddelde;
    gemiddelde.titel = "Gemiddelde en mediaan";
    gemiddelde.pagina = pagina([](QTextCursor& c) {
        c.insertText(QStringLiteral("Vraag 1 \u2013 Gemiddelde en mediaan"), kop());
        c.insertBlock();
        // These numbers fix the answers below: the sum is 25, so the mean is 25 / 5 = 5; the
        // middle one of the five is 4; 4 occurs most often; and the range is 10 - 2 = 8.
        regel(c, QStringLiteral("Gegeven zijn de cijfers 2, 4, 4, 5 en 10."));
        c.insertBlock();
        c.insertBlock();
        regel(c, QStringLiteral("a. Het gemiddelde is "));
        voegobjectin(c, edit("5", "4"));
        c.insertBlock();
        regel(c, QStringLiteral("b. De middelste waarde heet de "));
        voegobjectin(c, edit("mediaan", "3", 90));
        regel(c, QStringLiteral(" en is hier "));
        voegobjectin(c, edit("4", "4", 40));
        c.insertBlock();
        regel(c, QStringLiteral("c. Gevoeliger voor de uitschieter 10 is "));
        // Index 0, the mean, is right: without the 10 it falls from 5 to 15 / 4 = 3.75, while the
        // median stays 4.
        voegobjectin(c, combo({QStringLiteral("het gemiddelde"), QStringLiteral("de mediaan")}, 0));
        c.insertBlock();
        regel(c, QStringLiteral("d. De waarde die het vaakst voorkomt heet de "));
        voegobjectin(c, slot("modus"));
        c.insertBlock();
        regel(c, QStringLiteral("    en het verschil 10 \u2212 2 heet de "));
        voegobjectin(c, slot("variatiebreedte"));
        c.insertBlock();
        c.insertBlock();
        regel(c, QStringLiteral("Sleep de woorden hieronder naar de lege vakken."));
    });
    // An extra word that fits neither box, so that the last word cannot be placed by elimination.
    gemiddelde.woorden = std::vector<std::string>{"spreiding"};

    tdemovraag dobbelsteen;
    dobbelsteen.titel = "Een dobbelsteen";
    dobbelsteen.pagina = pagina([](QTextCursor& c) {
        c.insertText(QStringLiteral("Vraag 2 \u2013 Een dobbelsteen"), kop());
        c.insertBlock();
        regel(c, QStringLiteral("Je gooit \u00e9\u00e9n keer met een eerlijke dobbelsteen."));
        c.insertBlock();
        regel(c, QStringLiteral("De kans op een even aantal ogen is "));
        // Three of the six outcomes are even, so the chance is 3 / 6, written with the Dutch
        // decimal comma.
        voegobjectin(c, edit("0,5", "4", 50));
        c.insertBlock();
        regel(c, QStringLiteral("Klik de uitkomsten aan die een priemgetal zijn:"));
        QTextTable* t = c.insertTable(1, 6);
        for (int k = 0; k < 6; ++k) {
            QTextTableCell cel = t->cellAt(0, k);
            // Each cell is filled through its own cursor.
            QTextCursor in = cel.firstCursorPosition();
            in.insertText(QString::number(k + 1), gewoon());
            // k counts from 0 and the cell shows k + 1, so these are the throws 2, 3 and 5; 1 is
            // not a prime.
            const bool priem = k == 1 || k == 2 || k == 4;
            zetcelantwoord(cel, {0, priem ? 1 : 0, 0});
        }
    });

    tdemovraag normaal;
    normaal.titel = "De normale verdeling";
    normaal.woorden = std::vector<std::string>{"50%"};
    normaal.pagina = pagina([](QTextCursor& c) {
        c.insertText(QStringLiteral("Vraag 3 \u2013 De normale verdeling"), kop());
        c.insertBlock();
        regel(c, QStringLiteral("Binnen \u00e9\u00e9n standaardafwijking van het gemiddelde ligt ongeveer "));
        voegobjectin(c, slot("68%"));
        regel(c, QStringLiteral(" van de waarnemingen, binnen twee ongeveer "));
        voegobjectin(c, slot("95%"));
        regel(c, QStringLiteral("."));
    });

    tdemovraag wortel;
    wortel.titel = "Beschrijvende statistiek";
    // The children are copied here, so the three questions must be complete before this line. The
    // root itself has a title only: its page is written with length 0 and it has no word list.
    wortel.kinderen = {gemiddelde, dobbelsteen, normaal};

    MemoryStream s;
    s.writeI32(11);
    vraag(s, wortel);
    // The closing part of the file: two fonts and then fixed values, whose number and sizes must
    // stay as they are.
    lettertype(s, "Arial");
    lettertype(s, "Arial");
    for (int i = 0; i < 13; ++i)
        s.writeI32(0);
    s.writeU8(0);
    for (int32_t v : {0, 0, 0, 0, 185, 0})
        s.writeI32(v);
    s.writeU8(1);
    // A failed write arrives as an exception and becomes the false that the caller turns into an
    // exit code.
    try {
        schrijfbestand(naam, s);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
