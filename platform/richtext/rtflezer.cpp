// The RTF reader: tokens into the model of rtfmodel.h, which then becomes
// the document. One pass, no recursion; groups deeper than the limit and
// destinations we do not know are skipped, as RTF readers must.
#include <QHash>
#include <algorithm>
#include <QStringDecoder>
#include <QTextDocument>
#include <map>

#include "core/base/codepage.h"
#include "core/base/hexcijfer.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfmodel.h"
#include "platform/richtext/rtftokenizer.h"
#include "platform/richtext/symboolfont.h"

namespace {

// Past this depth openGroep stores no more states and just counts braces in overdiepte_; the
// limits below likewise keep a damaged file from growing the tables without bound.
constexpr int maxgroepdiepte = 300;
constexpr int maxfonts = 2000;
constexpr int maxkleuren = 5000;
constexpr int maxnaamlengte = 256;

enum class tbestemming {
    tekst,          // the document's text
    fonttabel,
    kleurtabel,
    overslaan,      // everything up to the group's end is dropped
    beeld,          // \pict: hex or \bin data
    vorm,           // \shpinst: only its pictures and text boxes count
    veldinstructie, // \fldinst
    object,         // our answer object
    objectveld,     // one text field of it
    objectmuziek,   // its sound, hex
    celantwoord,    // our table answer cell
    enqcel,         // our survey cell
    tabeldef,       // our survey table's mark
    lijsttabel,     // \listtable: the list definitions
    lijstoverride,  // \listoverridetable: which list each \ls number is
    niveautekst,    // \leveltext: a list level's marker
    pn,             // \pn: a paragraph's list in the older form
};

enum class tobjectveld { geen, naam, tekst, hint, item, bestand, tag, invoer, markering };

struct tfont {
    QString naam;
    int charset = 0;
};

// The state that a brace saves: openGroep pushes a copy and the group goes on with it, sluitGroep
// takes the old one back, so bold set inside a group ends with it. The groep flags are cleared on
// opening, which leaves them set just in the group that holds the word itself; veld, tabeleigen
// and the destination pass on to inner groups.
struct tstaat {
    tbestemming bestemming = tbestemming::tekst;
    bool sterretje = false; // the group began with \*

    int font = -1;
    int halvepunten = 24;
    bool vet = false, schuin = false, onder = false, door = false, verborgen = false;
    int positie = 0;
    // Indexes into kleuren_, looked up in opmaak(); -1 is no colour.
    int voorkleur = -1, achterkleur = -1;
    int uc = 1;

    trtfalineaopmaak alinea;
    bool intbl = false;
    int itap = 0;

    int veld = -1;            // the field whose result this group is in
    bool veldgroep = false;   // this group is the \field itself
    bool beeldgroep = false;  // this group holds \pict
    bool objectgroep = false; // this group holds \qbxobject
    bool celgroep = false;    // this group holds \qbxcel
    bool enqcelgroep = false; // this group holds \qbxenqcel
    bool tabelgroep = false;  // this group holds \qbxtabel
    bool veldtekstgroep = false; // this group holds one of the object's text fields
    bool tabeleigen = false;  // inside \nesttableprops
    bool lijstgroep = false;  // this group holds \list
    bool overridegroep = false; // this group holds \listoverride
    bool pngroep = false;     // this group holds \pn
    tobjectveld objectveld = tobjectveld::geen;
};

// Most list definitions and overrides the reader keeps; real documents have a few.
constexpr int maxlijsten = 1000;
constexpr int maxniveautekst = 32;

struct tlijstniveau {
    int nfc = 0; // number format: 0 decimal ... 23 bullet, 255 none
    QString tekst;
};

struct tlijstdef {
    int id = 0;
    // A list without \listid cannot be reached by an override and is dropped when its group
    // closes.
    bool heeftid = false;
    std::vector<tlijstniveau> niveaus;
};

// The list style of a level: its number format, and for bullets its marker.
int lijststijlvan(const tlijstniveau& n)
{
    switch (n.nfc) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23:
        // The marker is searched, not compared: \leveltext also carries a length byte and a
        // closing ';'. The first round or square sign found decides, so a length byte, 0x25AA and
        // ';' give a square; with no such sign it is a disc.
        for (QChar c : n.tekst) {
            const char16_t u = c.unicode();
            if (u == 0x25E6 || u == 0x25CB || u == u'o')
                return QTextListFormat::ListCircle;
            if (u == 0x25AA || u == 0x25A0 || u == 0xF0A7)
                return QTextListFormat::ListSquare;
        }
        return QTextListFormat::ListDisc;
    case 255: return 0; // no marker: no list
    default: return QTextListFormat::ListDecimal;
    }
}

// Keys of lists in the older form: one list per style and container, above
// every \ls number.
constexpr int pnsleutelbasis = 1'000'000'000;

// One \field. instructie grows while \fldinst is read; maakveldaf turns it into link once, and
// opmaak() gives that link to the result's text through s_.veld.
struct tveld {
    QString instructie;
    bool afgemaakt = false;
    QString link;
};

// The \pict being read. goalw and goalh are in twips, picw and pich in pixels, the scales in
// percent; halfbyte holds the first hex digit of a byte until its second comes, -1 when none
// waits.
struct tbeeld {
    int soort = 0; // 0 not ours, 1 PNG, 2 JPEG
    int picw = 0, pich = 0, goalw = 0, goalh = 0, schaalx = 100, schaaly = 100;
    QByteArray data;
    int halfbyte = -1;
};

// A table whose end has not been read yet, with the row and the cell now being filled. open_ holds
// one per depth, so the table at depth d is open_[d - 1].
struct topentabel {
    trtftabel* tabel = nullptr;
    trtfrij rij;
    trtfcel cel;
};

// Code page of an \fcharset.
int codepaginavan(int charset, int ansicp)
{
    // Charsets 0 and 1 and unknown ones follow the document's own \ansicpg. The 0 for a symbol
    // font is no code page; tekstbyte handles such fonts before it asks for one.
    switch (charset) {
    case 0:
    case 1: return ansicp;
    case 2: return 0; // symbol
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return ansicp;
    }
}

// The words of a field instruction; quoted words without their quotes.
QStringList veldwoorden(const QString& ins)
{
    // HYPERLINK "a b" \o "tip" gives the four words HYPERLINK, a b, \o and tip. An empty pair of
    // quotes still gives an empty word, so a switch keeps its argument's place; an unclosed quote
    // takes the rest as one word.
    QStringList uit;
    QString woord;
    bool binnen = false, bezig = false;
    for (const QChar c : ins) {
        if (c == u'"') {
            if (binnen) {
                uit << woord;
                woord.clear();
                bezig = false;
            }
            binnen = !binnen;
        } else if (!binnen && c.isSpace()) {
            if (bezig)
                uit << woord;
            woord.clear();
            bezig = false;
        } else {
            woord += c;
            bezig = true;
        }
        if (uit.size() > 64)
            break;
    }
    if (!woord.isEmpty())
        uit << woord;
    return uit;
}

// Control words that stand for one character; 0 for any other word.
char16_t tekenvanwoord(const QByteArray& w)
{
    struct twoordteken {
        const char* woord;
        char16_t teken;
    };
    static constexpr twoordteken tekens[] = {
        {"line", 0x2028},      {"tab", u'\t'},         {"emdash", 0x2014},    {"endash", 0x2013},
        {"bullet", 0x2022},    {"lquote", 0x2018},     {"rquote", 0x2019},    {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003},    {"enspace", 0x2002},
    };
    for (const twoordteken& t : tekens)
        if (w == t.woord)
            return t.teken;
    return 0;
}

bool issymboolnaam(const QString& naam)
{
    return naam.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// Reads one RTF text into model_; an object serves for a single lees(), which moves the model out.
// Text runs through voegteken into wachtend_, through spoel into the runs of alinea_, through
// eindalinea into the blocks of the document or of the open cell, and through eindcel and eindrij
// into rows. Characters wait in wachtend_ so that a run shares one format; spoel must therefore
// run before anything changes that format, which is why verwerk, openGroep and sluitGroep call it
// first.
class trtflezer {
public:
    explicit trtflezer(const QByteArray& bytes) : tokens_(bytes) {}
    trtfdocument lees();

private:
    void verwerk(const RtfToken& t);
    void openGroep();
    void sluitGroep();
    void woord(const QByteArray& w, bool heeft, int32_t p);
    void symbool(char c);
    void tekstbyte(uint8_t b, bool hex);
    void voegteken(char16_t c);
    void voegtekstin(const QString& s);
    void spoel();
    bool bestemmingswoord(const QByteArray& w);

    // Fonts, colours and formatting.
    const tfont* fontvan(int n) const;
    bool issymboolfont(int n) const;
    int codepagina() const;
    QColor kleur(int index) const;
    trtftekenopmaak opmaak() const;
    void plain();

    // Paragraphs and tables.
    int diepte() const;
    std::vector<trtfblok>& bak(int d);
    void zorgdiepte(int d);
    void sluittabel();
    void eindalinea();
    void eindcel(int d);
    void eindrij(int d);
    trtfrijdef& rijdef(int d);
    trtfrijdef& lopenderijdef();
    void voegdeelin(trtfdeel deel);

    void maakveldaf(int veld);
    void maakbeeldaf();
    void maakobjectaf();
    void maakcelantwoordaf();
    // The rest of the group is text for one of our own fields.
    void naarveldtekst(tobjectveld v, QString& doel);
    void lijstwoord(const QByteArray& w, bool heeft, int32_t p);

    RtfTokenizer tokens_;
    std::vector<tstaat> stapel_;
    tstaat s_;
    // Open groups beyond maxgroepdiepte. While it is above 0 their content is dropped and their
    // closing braces count it down, so stapel_ stays in step with the braces.
    int overdiepte_ = 0;
    bool klaar_ = false;
    int ucoverslaan_ = 0;

    int ansicp_ = 1252;
    int deff_ = 0;
    std::map<int, tfont> fonts_;
    int fontnummer_ = -1;
    std::vector<QColor> kleuren_;
    // The colour entry being read; -1 is a part not named, and all three at -1 make an entry
    // without a colour.
    int rood_ = -1, groen_ = -1, blauw_ = -1;
    // Kept for the whole reading, since a QStringDecoder can hold the first byte of a character
    // until the next one comes.
    std::map<int, QStringDecoder> decoders_;

    QString wachtend_;
    trtfdocument model_;
    trtfalinea alinea_;
    std::vector<topentabel> open_;
    // Row properties by depth. They outlive the row, so a \row without a \trowd of its own uses
    // the last ones again.
    std::map<int, trtfrijdef> rijdefs_;
    trtfceldef lopendecel_;
    int randdoel_ = -1; // which border of lopendecel_ \brdr words set
    bool volgendepaginavoor_ = false;

    std::vector<tveld> velden_;
    tbeeld beeld_;
    tdocumentobject object_;
    // Points at the string that the current text field fills, in object_, enqcel_ or
    // tabelmarkering_; null outside such a field.
    QString* objecttekst_ = nullptr;
    int halfbyte_ = -1;
    QString celtekst_;
    tenqcel enqcel_;
    QString tabelmarkering_;
    bool tabelvast_ = false;

    std::map<int, tlijstdef> lijsten_;  // by \listid
    std::map<int, int> overrides_;      // \ls to \listid
    tlijstdef lopendelijst_;
    int overrideid_ = -1, overridels_ = -1;
    int pnstijl_ = 0;
    int tabsoort_ = 0; // kind of the next \tx
};

trtfdocument trtflezer::lees()
{
    // Stops at the brace that closes the \rtf group, so bytes after it are not read; a file cut
    // short stops at the end token instead.
    while (!klaar_) {
        const RtfToken t = tokens_.next();
        if (t.kind == RtfToken::end)
            break;
        verwerk(t);
    }
    spoel();
    // Text after the last \par still becomes a paragraph; without any, no empty block is added.
    if (!alinea_.delen.empty()) {
        zorgdiepte(diepte());
        eindalinea();
    }
    // Closes the tables that are still open, which keeps their unfinished row.
    zorgdiepte(0);
    return std::move(model_);
}

void trtflezer::verwerk(const RtfToken& t)
{
    if (t.kind == RtfToken::groupOpen) {
        openGroep();
        return;
    }
    if (t.kind == RtfToken::groupClose) {
        sluitGroep();
        return;
    }
    if (t.kind == RtfToken::word && t.name == "bin") {
        // Binary data can hold any byte, braces too: take it whatever the state.
        spoel();
        QByteArray b = tokens_.takeBinary(t.hasParam ? t.param : 0);
        if (overdiepte_ == 0 && s_.bestemming == tbestemming::beeld)
            beeld_.data += b;
        else if (overdiepte_ == 0 && s_.bestemming == tbestemming::objectmuziek)
            object_.muziek += b;
        ucoverslaan_ = 0;
        return;
    }
    if (overdiepte_ > 0 || s_.bestemming == tbestemming::overslaan)
        return;
    switch (t.kind) {
    case RtfToken::word:
        if (ucoverslaan_ > 0) {
            // The fallback of a \u can be a word that stands for a character;
            // any other word ends it.
            static const QByteArray tekens[] = {"emdash", "endash", "bullet", "lquote",
                                                "rquote", "ldblquote", "rdblquote"};
            if (std::find(std::begin(tekens), std::end(tekens), t.name) != std::end(tekens)) {
                --ucoverslaan_;
                return;
            }
            ucoverslaan_ = 0;
        }
        spoel();
        woord(t.name, t.hasParam, t.param);
        break;
    case RtfToken::symbol:
        if (ucoverslaan_ > 0 && t.ch != '*') {
            --ucoverslaan_;
            return;
        }
        spoel();
        symbool(t.ch);
        break;
    case RtfToken::text:
        if (ucoverslaan_ > 0) {
            --ucoverslaan_;
            return;
        }
        tekstbyte(static_cast<uint8_t>(t.ch), false);
        break;
    case RtfToken::hexByte:
        if (ucoverslaan_ > 0) {
            --ucoverslaan_;
            return;
        }
        tekstbyte(t.byte, true);
        break;
    default: break;
    }
}

void trtflezer::openGroep()
{
    spoel();
    ucoverslaan_ = 0;
    if (overdiepte_ > 0 || stapel_.size() >= maxgroepdiepte) {
        ++overdiepte_;
        return;
    }
    stapel_.push_back(s_);
    s_.sterretje = false;
    s_.veldgroep = s_.beeldgroep = s_.objectgroep = s_.celgroep = s_.veldtekstgroep = false;
    s_.enqcelgroep = s_.tabelgroep = false;
    s_.lijstgroep = s_.overridegroep = s_.pngroep = false;
}

void trtflezer::sluitGroep()
{
    spoel();
    ucoverslaan_ = 0;
    if (overdiepte_ > 0) {
        --overdiepte_;
        return;
    }
    if (stapel_.empty()) {
        klaar_ = true;
        return;
    }
    // The outer state is back before the group's result is made, because a picture or object
    // belongs to the text around its group: maakbeeldaf and maakobjectaf test the outer
    // destination, and a picture takes the outer format.
    const tstaat binnen = s_;
    s_ = stapel_.back();
    stapel_.pop_back();
    if (stapel_.empty())
        klaar_ = true; // the \rtf group itself is closed: the file ends here
    // The fonts' own groups lie inside the table and keep the number; leaving the table itself
    // drops it.
    if (binnen.bestemming == tbestemming::fonttabel && fontnummer_ >= 0 &&
        s_.bestemming != tbestemming::fonttabel)
        fontnummer_ = -1;
    if (binnen.beeldgroep)
        maakbeeldaf();
    if (binnen.objectgroep)
        maakobjectaf();
    if (binnen.celgroep)
        maakcelantwoordaf();
    // Waits in lopendecel_ for the next \cellx, so the group has to stand among the words of its
    // own cell.
    if (binnen.enqcelgroep) {
        lopendecel_.heeftenqcel = true;
        lopendecel_.enqcel = enqcel_;
    }
    // Fills the row properties, which \trowd empties, so the group has to come after that word.
    // Whether they are a nested table's follows from tabeleigen in the outer state.
    if (binnen.tabelgroep) {
        trtfrijdef& d = lopenderijdef();
        d.heefttabel = true;
        d.tabelmarkering = tabelmarkering_;
        d.tabelvast = tabelvast_;
    }
    // For a field without \fldrslt; with one, maakveldaf has done its work already and returns at
    // once. s_.veld is the outer field again by now, hence binnen.veld.
    if (binnen.veldgroep && binnen.veld >= 0)
        maakveldaf(binnen.veld);
    if (binnen.veldtekstgroep)
        objecttekst_ = nullptr;
    // At the limit a known id may still be replaced; of two lists with one id the later wins.
    if (binnen.lijstgroep && lopendelijst_.heeftid &&
        (int(lijsten_.size()) < maxlijsten || lijsten_.count(lopendelijst_.id)))
        lijsten_[lopendelijst_.id] = lopendelijst_;
    if (binnen.overridegroep && overrideid_ >= 0 && overridels_ > 0 &&
        (int(overrides_.size()) < maxlijsten || overrides_.count(overridels_)))
        overrides_[overridels_] = overrideid_;
    if (binnen.pngroep && pnstijl_ != 0 && s_.bestemming == tbestemming::tekst) {
        // The older form names the style itself; a \ls of the paragraph wins.
        if (s_.alinea.lijst.sleutel == 0 || s_.alinea.lijst.sleutel >= pnsleutelbasis) {
            // One key per style: ListDecimal is -4, so its paragraphs get 1000000004, above the
            // range that \ls may use.
            s_.alinea.lijst.sleutel = pnsleutelbasis + std::abs(pnstijl_); // list styles are negative
            s_.alinea.lijst.niveau = 0;
            s_.alinea.lijst.stijl = pnstijl_;
        }
    }
}

// Destinations: true when the word was one.
bool trtflezer::bestemmingswoord(const QByteArray& w)
{
    // A group with one of these names that no test below has claimed is dropped, inner groups
    // included, since they inherit the destination. \nonesttables and \nonshppict repeat content
    // for readers that know no nested tables or newer pictures; reading them too would show it
    // twice.
    static const QByteArray overslaan[] = {
        "stylesheet", "info",       "header",      "headerl",     "headerr",     "headerf",
        "footer",     "footerl",    "footerr",     "footerf",     "footnote",    "annotation",
        "pntxta",     "pntxtb",      "nonshppict",  "shprslt",     "objdata",
        "objclass",   "xe",         "tc",          "txe",         "rxe",         "comment",
        "nonesttables", "qbxvervang", "ftnsep",    "ftnsepc",     "ftncn",       "aftnsep",
        "aftnsepc",   "aftncn",     "template",    "revtbl",      "listtable",   "listoverridetable",
        "rsidtbl",    "generator",  "datafield",   "fldtype",     "themedata",   "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl",   "filetbl",     "pgdsctbl",    "userprops",
        "atnid",      "atnauthor",  "atrfstart",   "atrfend",     "bkmkstart",   "bkmkend",
        "picprop",    "blipuid",     "mmathPr",     "wgrffmtfilter", "pnseclvl",
        "listtext",   "pntext",     "listpicture",
    };
    if (w == "fonttbl") {
        s_.bestemming = tbestemming::fonttabel;
        return true;
    }
    if (w == "colortbl") {
        s_.bestemming = tbestemming::kleurtabel;
        // A second table replaces the first rather than adding to it, as \cf numbers count from
        // the table's start.
        kleuren_.clear();
        rood_ = groen_ = blauw_ = -1;
        return true;
    }
    if (w == "pict") {
        s_.bestemming = tbestemming::beeld;
        s_.beeldgroep = true;
        beeld_ = tbeeld{};
        return true;
    }
    if (w == "shpinst") {
        s_.bestemming = tbestemming::vorm;
        return true;
    }
    // These bring the text destination back, which is how a text box inside \shpinst and the
    // picture in \shppict reach the document although the rest of the shape does not.
    if (w == "shptxt" || w == "shppict" || w == "fldrslt" || w == "result" ||
        w == "nesttableprops") {
        // The instruction is complete here, and it has to be worked out before the result is read:
        // the link goes into the format of the runs as spoel makes them.
        if (w == "fldrslt" && s_.veld >= 0) {
            maakveldaf(s_.veld);
            if (velden_[size_t(s_.veld)].instructie.trimmed().startsWith(QLatin1String("SYMBOL"), Qt::CaseInsensitive)) {
                s_.bestemming = tbestemming::overslaan; // the symbol is in already
                return true;
            }
        }
        if (w == "nesttableprops")
            s_.tabeleigen = true;
        s_.bestemming = tbestemming::tekst;
        return true;
    }
    if (w == "field") {
        s_.veldgroep = true;
        velden_.push_back({});
        if (velden_.size() > 100000)
            velden_.erase(velden_.begin()); // never reached by real files; bounds memory
        s_.veld = int(velden_.size()) - 1;
        return true;
    }
    if (w == "fldinst") {
        // Without a field around it there is no tveld to write to; the code that collects the
        // instruction indexes velden_ with s_.veld and relies on this test.
        s_.bestemming = s_.veld >= 0 ? tbestemming::veldinstructie : tbestemming::overslaan;
        return true;
    }
    if (w == "qbxobject") {
        s_.bestemming = tbestemming::object;
        s_.objectgroep = true;
        // Fields that the file does not name keep tdocumentobject's defaults.
        object_ = tdocumentobject{};
        objecttekst_ = nullptr;
        return true;
    }
    if (w == "listtable") {
        s_.bestemming = tbestemming::lijsttabel;
        return true;
    }
    if (w == "listoverridetable") {
        s_.bestemming = tbestemming::lijstoverride;
        return true;
    }
    if (w == "pn") {
        s_.bestemming = tbestemming::pn;
        s_.pngroep = true;
        pnstijl_ = 0;
        return true;
    }
    if (w == "qbxcel") {
        s_.bestemming = tbestemming::celantwoord;
        s_.celgroep = true;
        celtekst_.clear();
        return true;
    }
    if (w == "qbxenqcel") {
        s_.bestemming = tbestemming::enqcel;
        s_.enqcelgroep = true;
        enqcel_ = tenqcel{};
        objecttekst_ = nullptr;
        return true;
    }
    if (w == "qbxtabel") {
        s_.bestemming = tbestemming::tabeldef;
        s_.tabelgroep = true;
        tabelmarkering_.clear();
        tabelvast_ = false;
        objecttekst_ = nullptr;
        return true;
    }
    for (const QByteArray& o : overslaan)
        if (w == o) {
            s_.bestemming = tbestemming::overslaan;
            return true;
        }
    return false;
}

void trtflezer::woord(const QByteArray& w, bool heeft, int32_t p)
{
    const bool sterretje = s_.sterretje;
    s_.sterretje = false;
    // Inside our own destinations and the tables only their own words count.
    const bool eigen = s_.bestemming == tbestemming::object || s_.bestemming == tbestemming::objectveld ||
                       s_.bestemming == tbestemming::objectmuziek ||
                       s_.bestemming == tbestemming::celantwoord || s_.bestemming == tbestemming::kleurtabel ||
                       s_.bestemming == tbestemming::enqcel || s_.bestemming == tbestemming::tabeldef ||
                       s_.bestemming == tbestemming::lijsttabel || s_.bestemming == tbestemming::lijstoverride ||
                       s_.bestemming == tbestemming::niveautekst || s_.bestemming == tbestemming::pn;
    // Our own destinations and the tables do not ask bestemmingswoord, so a starred word there is
    // dropped with its group, even if its name is known elsewhere.
    if (!eigen && bestemmingswoord(w))
        return;
    if (sterretje) {
        // An unknown \* destination: skip it whole.
        s_.bestemming = tbestemming::overslaan;
        return;
    }

    switch (s_.bestemming) {
    case tbestemming::fonttabel:
        // Sets the font that the following name and charset belong to. A number used twice starts
        // afresh, and past maxfonts a new one is ignored together with its name.
        if (w == "f" && heeft) {
            fontnummer_ = p;
            if (int(fonts_.size()) < maxfonts || fonts_.count(p))
                fonts_[p] = tfont{};
            else
                fontnummer_ = -1;
        } else if (w == "fcharset" && fontnummer_ >= 0 && fonts_.count(fontnummer_)) {
            fonts_[fontnummer_].charset = p;
        } else if (w == "u" && heeft && fontnummer_ >= 0 && fonts_.count(fontnummer_)) {
            QString& n = fonts_[fontnummer_].naam;
            const char16_t c = char16_t(p < 0 ? p + 65536 : p);
            if (n.size() < maxnaamlengte && c >= 0x20 && c != 0x7F)
                n += QChar(c);
            ucoverslaan_ = s_.uc;
        }
        return;
    case tbestemming::kleurtabel:
        if (w == "red")
            rood_ = std::clamp(int(p), 0, 255);
        else if (w == "green")
            groen_ = std::clamp(int(p), 0, 255);
        else if (w == "blue")
            blauw_ = std::clamp(int(p), 0, 255);
        return;
    case tbestemming::beeld:
        // Formats other than PNG and JPEG put soort at 0, on which maakbeeldaf drops the picture.
        // The sizes are clamped here so that the scaling there cannot run out of hand; a scale is
        // at least 1 percent.
        if (w == "pngblip")
            beeld_.soort = 1;
        else if (w == "jpegblip")
            beeld_.soort = 2;
        else if (w == "emfblip" || w == "wmetafile" || w == "macpict" || w == "dibitmap" ||
                 w == "wbitmap" || w == "pmmetafile")
            beeld_.soort = 0;
        else if (w == "picw")
            beeld_.picw = std::clamp(int(p), 0, 100000);
        else if (w == "pich")
            beeld_.pich = std::clamp(int(p), 0, 100000);
        else if (w == "picwgoal")
            beeld_.goalw = std::clamp(int(p), 0, 1000000);
        else if (w == "pichgoal")
            beeld_.goalh = std::clamp(int(p), 0, 1000000);
        else if (w == "picscalex")
            beeld_.schaalx = std::clamp(int(p), 1, 10000);
        else if (w == "picscaley")
            beeld_.schaaly = std::clamp(int(p), 1, 10000);
        return;
    case tbestemming::vorm:
        return;
    case tbestemming::object:
        // Numbers and flags can stand side by side in the object's group. A text or the sound
        // needs a group of its own, because its word changes the destination until that group
        // closes. \qbxalfa has to follow \qbxrgb: fromRgb gives an opaque colour, and without a
        // valid colour the alpha is ignored.
        if (w == "qbxsoort")
            object_.soort = static_cast<tobjectsoort>(p);
        else if (w == "qbxitemindex")
            object_.itemindex = p;
        else if (w == "qbxaangevinkt")
            object_.aangevinkt = p != 0;
        else if (w == "qbxingeschakeld")
            object_.ingeschakeld = p != 0;
        else if (w == "qbxbreedte")
            object_.breedte = p;
        else if (w == "qbxhoogte")
            object_.hoogte = p;
        else if (w == "qbxrgb")
            object_.kleur = QColor::fromRgb(QRgb(uint32_t(p) & 0xFFFFFFu));
        else if (w == "qbxalfa" && object_.kleur.isValid())
            object_.kleur.setAlpha(std::clamp(int(p), 0, 255));
        else if (w == "qbxfilled")
            object_.filled = p != 0;
        else if (w == "qbxautomaticnaming")
            object_.automaticnaming = p != 0;
        else if (w == "qbxtipe")
            object_.tipe = p;
        else if (w == "qbxtest")
            object_.test = p;
        else if (w == "qbxminimum")
            object_.minimum = p;
        else if (w == "qbxmaximum")
            object_.maximum = p;
        else if (w == "qbxstand")
            object_.stand = p;
        else if (w == "qbxmuziek") {
            s_.bestemming = tbestemming::objectmuziek;
            halfbyte_ = -1;
        } else {
            tobjectveld v = tobjectveld::geen;
            QString* doel = nullptr;
            if (w == "qbxnaam") {
                v = tobjectveld::naam;
                doel = &object_.naam;
            } else if (w == "qbxtekst") {
                v = tobjectveld::tekst;
                doel = &object_.tekst;
            } else if (w == "qbxhint") {
                v = tobjectveld::hint;
                doel = &object_.hint;
            } else if (w == "qbxbestand") {
                v = tobjectveld::bestand;
                doel = &object_.bestandsnaam;
            } else if (w == "qbxtag") {
                v = tobjectveld::tag;
                doel = &object_.tag;
            } else if (w == "qbxitem") {
                v = tobjectveld::item;
                // The pointer is taken after the append, which may move the strings; it is used
                // until the item's group closes, before another item can be added.
                object_.items.append(QString());
                doel = &object_.items.last();
            }
            if (doel)
                naarveldtekst(v, *doel);
        }
        return;
    case tbestemming::objectveld:
        if (!objecttekst_)
            return;
        // Line ends are kept as "\n", the form that tdocumentobject::tekst uses.
        if (w == "line" || w == "par")
            *objecttekst_ += u'\n';
        else if (w == "tab")
            *objecttekst_ += u'\t';
        else if (w == "u" && heeft) {
            *objecttekst_ += QChar(char16_t(p < 0 ? p + 65536 : p));
            ucoverslaan_ = s_.uc;
        } else if (w == "uc")
            s_.uc = std::clamp(int(p), 0, 10);
        return;
    case tbestemming::enqcel:
        if (w == "qbxcelsoort")
            enqcel_.celsoort = std::clamp(int(p), 0, 255);
        else if (w == "qbxaangevinkt")
            enqcel_.aangevinkt = p != 0;
        else if (w == "qbxvoorinstelling")
            enqcel_.voorinstelling = p != 0;
        else if (w == "qbxvergrendeld")
            enqcel_.vergrendeld = p != 0;
        else if (w == "qbxinvoer")
            naarveldtekst(tobjectveld::invoer, enqcel_.invoer);
        return;
    case tbestemming::tabeldef:
        if (w == "qbxvast")
            tabelvast_ = p != 0;
        else if (w == "qbxhint")
            naarveldtekst(tobjectveld::markering, tabelmarkering_);
        return;
    case tbestemming::objectmuziek:
    case tbestemming::celantwoord:
    case tbestemming::overslaan:
        return;
    case tbestemming::lijsttabel:
    case tbestemming::lijstoverride:
    case tbestemming::niveautekst:
    case tbestemming::pn:
        lijstwoord(w, heeft, p);
        return;
    case tbestemming::veldinstructie:
        if (w == "u" && heeft) {
            velden_[size_t(s_.veld)].instructie += QChar(char16_t(p < 0 ? p + 65536 : p));
            ucoverslaan_ = s_.uc;
        } else if (const char16_t t = tekenvanwoord(w)) {
            // As in text: a link target with a tab is written with \tab.
            velden_[size_t(s_.veld)].instructie += QChar(t);
        }
        return;
    case tbestemming::tekst: break;
    }

    // Document and character formatting.
    const bool aan = !heeft || p != 0;
    // Character format lives in s_ and so ends with its group, while \ansicpg and the default font
    // number hold for the rest of the text. With aan, \b switches on and \b0 off.
    if (w == "ansicpg") {
        if (p > 0 && p < 100000)
            ansicp_ = p;
    } else if (w == "deff") {
        deff_ = p;
        // Text before the first \f or \plain is in the default font as well.
        s_.font = p;
    } else if (w == "plain") {
        plain();
    } else if (w == "f") {
        s_.font = p;
    } else if (w == "fs") {
        // Half points: \fs24 is 12 points, and the range 2 to 3276 is 1 to 1638 points.
        s_.halvepunten = std::clamp(int(heeft ? p : 24), 2, 3276);
    } else if (w == "b") {
        s_.vet = aan;
    } else if (w == "i") {
        s_.schuin = aan;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "uldashd" ||
               w == "uldashdd" || w == "ulw" || w == "ulwave" || w == "ulth" || w == "ulhwave" ||
               w == "ulldash" || w == "ulthd" || w == "ulthdash" || w == "ululdbwave") {
        s_.onder = aan;
    } else if (w == "ulnone") {
        s_.onder = false;
    } else if (w == "strike" || w == "striked") {
        s_.door = aan;
    } else if (w == "sub") {
        s_.positie = aan ? -1 : 0;
    } else if (w == "super") {
        s_.positie = aan ? 1 : 0;
    } else if (w == "nosupersub") {
        s_.positie = 0;
    } else if (w == "up") {
        s_.positie = (!heeft || p > 0) ? 1 : 0;
    } else if (w == "dn") {
        s_.positie = (!heeft || p > 0) ? -1 : 0;
    } else if (w == "cf") {
        s_.voorkleur = p;
    } else if (w == "cb" || w == "highlight" || w == "chcbpat") {
        s_.achterkleur = p;
    } else if (w == "v") {
        s_.verborgen = aan;
    } else if (w == "uc") {
        s_.uc = std::clamp(int(heeft ? p : 1), 0, 10);
    } else if (w == "u") {
        if (heeft) {
            const char16_t c = char16_t(p < 0 ? p + 65536 : p);
            // In a symbol font the number is a place in that font, so it is turned into the
            // Unicode sign; opmaak() then leaves the symbol font out.
            voegteken(issymboolfont(s_.font) ? symboolnaarunicode(c) : c);
            spoel();
            ucoverslaan_ = s_.uc;
        }
    }
    // Paragraphs.
    else if (w == "pard") {
        // Back to an ordinary paragraph outside any table; the character format stays, which is
        // for \plain to reset.
        s_.alinea = trtfalineaopmaak{};
        s_.intbl = false;
        s_.itap = 0;
        tabsoort_ = 0;
    } else if (w == "tqr" || w == "tqc" || w == "tqdec") {
        // 1 is centred, 2 right and 3 decimal, for the next \tx alone: \tqc\tx2880\tx5760 gives a
        // centred stop at 2880 twips and one of kind 0 at 5760.
        tabsoort_ = w == "tqc" ? 1 : w == "tqr" ? 2 : 3;
    } else if (w == "tx") {
        if (s_.alinea.tabs.size() < size_t(rtfmaxtabs))
            s_.alinea.tabs.push_back({std::clamp(int(p), 0, 100000), tabsoort_});
        tabsoort_ = 0;
    } else if (w == "tb") {
        tabsoort_ = 0; // bar tabs are not ours
    } else if (w == "ls") {
        // Numbers from pnsleutelbasis up are kept for lists in the older form. The style is looked
        // up in eindalinea, since \ilvl may still follow.
        if (heeft && p > 0 && p < pnsleutelbasis)
            s_.alinea.lijst.sleutel = p;
    } else if (w == "ilvl") {
        s_.alinea.lijst.niveau = std::clamp(int(p), 0, rtfmaxlijstniveaus - 1);
    } else if (w == "ql") {
        s_.alinea.uitlijning = 0;
    } else if (w == "qc") {
        s_.alinea.uitlijning = 1;
    } else if (w == "qr") {
        s_.alinea.uitlijning = 2;
    } else if (w == "qj" || w == "qd") {
        s_.alinea.uitlijning = 3;
    } else if (w == "li" || w == "lin") {
        s_.alinea.links = std::clamp(int(p), -100000, 100000);
    } else if (w == "ri" || w == "rin") {
        s_.alinea.rechts = std::clamp(int(p), -100000, 100000);
    } else if (w == "fi") {
        s_.alinea.eerste = std::clamp(int(p), -100000, 100000);
    } else if (w == "sb") {
        s_.alinea.voor = std::clamp(int(p), 0, 100000);
    } else if (w == "sa") {
        s_.alinea.na = std::clamp(int(p), 0, 100000);
    } else if (w == "sl") {
        s_.alinea.regelafstand = std::clamp(int(p), -100000, 100000);
    } else if (w == "slmult") {
        s_.alinea.regelmeervoud = p != 0;
    } else if (w == "pagebb") {
        s_.alinea.paginavoor = aan;
    } else if (w == "cbpat") {
        s_.alinea.achtergrond = kleur(p);
    } else if (w == "intbl") {
        s_.intbl = true;
    } else if (w == "itap") {
        s_.itap = std::clamp(int(p), 0, rtfmaxtabeldiepte);
    } else if (w == "par" || w == "sect") {
        // zorgdiepte comes first: it opens or closes tables until the paragraph lands in a cell of
        // the right depth, or outside them all.
        zorgdiepte(diepte());
        eindalinea();
    } else if (w == "page") {
        zorgdiepte(diepte());
        eindalinea();
        // The break is carried by the next paragraph to end, which eindalinea gives paginavoor.
        volgendepaginavoor_ = true;
    } else if (const char16_t c = tekenvanwoord(w)) {
        voegteken(c);
    } else if (w == "cell") {
        eindcel(1);
    } else if (w == "nestcell") {
        // A nested cell lies at depth 2 at least, even where the paragraph gives no \itap.
        eindcel(std::max(2, diepte()));
    } else if (w == "row") {
        eindrij(1);
    } else if (w == "nestrow") {
        eindrij(std::max(2, diepte()));
    }
    // Table rows and cells.
    else if (w == "trowd") {
        // Without this reset the \cellx edges of the row before would stay in front of the new
        // ones.
        lopenderijdef() = trtfrijdef{};
        lopendecel_ = trtfceldef{};
        randdoel_ = -1;
    } else if (w == "trleft") {
        lopenderijdef().links = std::clamp(int(p), -100000, 100000);
    } else if (w == "trgaph") {
        lopenderijdef().ruimte = std::clamp(int(p), 0, 10000);
    } else if (w == "trql" || w == "trqc" || w == "trqr") {
        lopenderijdef().uitlijning = w == "trql" ? 0 : w == "trqc" ? 1 : 2;
    } else if (w == "cellx") {
        trtfrijdef& d = lopenderijdef();
        // \cellx gives the right edge and ends the cell: \clcbpat2\cellx2880\cellx5760 makes a
        // first cell with colour 2 behind it up to 2880 twips and a second without a colour up to
        // 5760.
        lopendecel_.rechts = std::clamp(int(p), -100000, rtfmaxcelrand);
        lopendecel_.heeftrechts = true;
        if (d.cellen.size() < size_t(4 * rtfmaxkolommen))
            d.cellen.push_back(lopendecel_);
        lopendecel_ = trtfceldef{};
        randdoel_ = -1;
    } else if (w == "clmrg") {
        lopendecel_.hsamen = true;
    } else if (w == "clvmrg") {
        lopendecel_.vsamen = true;
    } else if (w == "clcbpat") {
        lopendecel_.achtergrond = kleur(p);
    } else if (w == "clvertalt") {
        lopendecel_.verticaal = 0;
    } else if (w == "clvertalc") {
        lopendecel_.verticaal = 1;
    } else if (w == "clvertalb") {
        lopendecel_.verticaal = 2;
    } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
        // The border words that follow go to this side, 0 top, 1 left, 2 bottom, 3 right, until
        // another border is named or \cellx or \trowd comes; at -1 they change nothing.
        randdoel_ = w == "clbrdrt" ? 0 : w == "clbrdrl" ? 1 : w == "clbrdrb" ? 2 : 3;
        lopendecel_.randen[randdoel_].breedte = 15; // a border whose width is not given
    } else if (w.startsWith("trbrdr") || w == "brdrt" || w == "brdrl" || w == "brdrb" || w == "brdrr" ||
               w == "box") {
        randdoel_ = -1; // row and paragraph borders are not ours
    } else if (w == "brdrw" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].breedte = std::clamp(int(p), 0, 1000);
    } else if (w == "brdrnone" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].breedte = 0;
    } else if ((w == "brdrs" || w == "brdrth" || w == "brdrsh") && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_Solid;
    } else if (w == "brdrdot" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_Dotted;
    } else if ((w == "brdrdash" || w == "brdrdashsm") && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_Dashed;
    } else if (w == "brdrdashd" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_DotDash;
    } else if (w == "brdrdashdd" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_DotDotDash;
    } else if (w == "brdrdb" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].stijl = QTextFrameFormat::BorderStyle_Double;
    } else if (w == "brdrcf" && randdoel_ >= 0) {
        lopendecel_.randen[randdoel_].kleur = kleur(p);
    }
}

void trtflezer::symbool(char c)
{
    const bool sterretje = c == '*';
    if (sterretje) {
        s_.sterretje = true;
        return;
    }
    // The destinations that take escaped signs. The font table is the case left over in the chain
    // below, so a destination added here needs its own branch there.
    switch (s_.bestemming) {
    case tbestemming::tekst:
    case tbestemming::veldinstructie:
    case tbestemming::objectveld:
    case tbestemming::fonttabel:
        break;
    default: return;
    }
    char16_t t = 0;
    switch (c) {
    case '\\':
    case '{':
    case '}': t = char16_t(c); break;
    case '~': t = 0x00A0; break;
    case '-': t = 0x00AD; break;
    case '_': t = 0x2011; break;
    case '|': t = 0x2223; break;
    default: return;
    }
    if (s_.bestemming == tbestemming::tekst) {
        voegteken(t);
    } else if (s_.bestemming == tbestemming::veldinstructie) {
        velden_[size_t(s_.veld)].instructie += QChar(t);
    } else if (s_.bestemming == tbestemming::objectveld) {
        if (objecttekst_)
            *objecttekst_ += QChar(t);
    } else if (fontnummer_ >= 0 && fonts_.count(fontnummer_)) {
        QString& n = fonts_[fontnummer_].naam;
        if (n.size() < maxnaamlengte)
            n += QChar(t);
    }
}

void trtflezer::tekstbyte(uint8_t b, bool hex)
{
    switch (s_.bestemming) {
    case tbestemming::tekst: {
        if (s_.verborgen)
            return;
        // Symbol fonts come before the code page: their bytes are places in the font, not letters
        // of a page.
        if (issymboolfont(s_.font)) {
            voegteken(symboolnaarunicode(b));
            return;
        }
        const int cp = codepagina();
        if (b < 0x80 || cp == 1252) {
            voegteken(cpnaarunicode(b));
            return;
        }
        auto it = decoders_.find(cp);
        if (it == decoders_.end()) {
            // Qt is asked for the Windows name first, then for cp932, cp949 and the like for the
            // East Asian pages; another page it does not know is read as windows-1252.
            const QByteArray naam = cp == 10000 ? QByteArray("macintosh")
                                                : "windows-" + QByteArray::number(cp);
            QStringDecoder d(naam.constData());
            if (!d.isValid())
                d = QStringDecoder(cp >= 932 && cp <= 950 ? ("cp" + QByteArray::number(cp)).constData()
                                                          : "windows-1252");
            it = decoders_.emplace(cp, std::move(d)).first;
        }
        if (!it->second.isValid()) {
            voegteken(cpnaarunicode(b));
            return;
        }
        const char c = char(b);
        const QString s = it->second.decode(QByteArrayView(&c, 1));
        for (QChar q : s)
            voegteken(q.unicode());
        return;
    }
    case tbestemming::fonttabel:
        if (fontnummer_ >= 0 && fonts_.count(fontnummer_)) {
            // A ';' closes the name and is no part of it. Blanks are taken off here because
            // issymboolnaam compares the whole name.
            if (b == ';') {
                fonts_[fontnummer_].naam = fonts_[fontnummer_].naam.trimmed();
                return;
            }
            // Control characters are no part of a name.
            QString& n = fonts_[fontnummer_].naam;
            if (n.size() < maxnaamlengte && b >= 0x20 && b != 0x7F)
                n += QChar(cpnaarunicode(b));
        }
        return;
    case tbestemming::kleurtabel:
        if (b == ';' && kleuren_.size() < size_t(maxkleuren)) {
            // In {\colortbl;\red255;} the first ';' comes with nothing named and gives entry 0
            // without a colour, the second gives 255, 0, 0, so \cf1 is red and \cf0 leaves the
            // colour open.
            if (rood_ < 0 && groen_ < 0 && blauw_ < 0)
                kleuren_.push_back(QColor());
            else
                kleuren_.push_back(QColor(std::max(rood_, 0), std::max(groen_, 0), std::max(blauw_, 0)));
            rood_ = groen_ = blauw_ = -1;
        }
        return;
    case tbestemming::beeld:
    case tbestemming::objectmuziek: {
        if (hex)
            return;
        // The digits 8 and 9 give 8 * 16 + 9 = 137, one byte. What is no digit, such as a line
        // break, is passed over without touching the waiting half.
        const int h = hexcijfer(char(b));
        if (h < 0)
            return;
        int& half = s_.bestemming == tbestemming::beeld ? beeld_.halfbyte : halfbyte_;
        if (half < 0) {
            half = h;
            return;
        }
        const char byte = char(half * 16 + h);
        half = -1;
        if (s_.bestemming == tbestemming::beeld)
            beeld_.data += byte;
        else
            object_.muziek += byte;
        return;
    }
    case tbestemming::veldinstructie:
        velden_[size_t(s_.veld)].instructie += QChar(cpnaarunicode(b));
        return;
    case tbestemming::objectveld:
        if (objecttekst_)
            *objecttekst_ += QChar(cpnaarunicode(b));
        return;
    case tbestemming::celantwoord:
        if (celtekst_.size() < 100)
            celtekst_ += QChar(char16_t(b));
        return;
    case tbestemming::niveautekst:
        if (!lopendelijst_.niveaus.empty() && lopendelijst_.niveaus.back().tekst.size() < maxniveautekst)
            lopendelijst_.niveaus.back().tekst += QChar(cpnaarunicode(b));
        return;
    default: return;
    }
}

void trtflezer::voegteken(char16_t c)
{
    if (s_.bestemming != tbestemming::tekst || s_.verborgen)
        return;
    wachtend_ += QChar(c);
}

void trtflezer::spoel()
{
    if (wachtend_.isEmpty())
        return;
    voegtekstin(wachtend_);
    wachtend_.clear();
}

void trtflezer::voegtekstin(const QString& ruw)
{
    // Characters that would make blocks or frames of their own are not text.
    QString s;
    s.reserve(ruw.size());
    for (QChar q : ruw) {
        const char16_t c = q.unicode();
        // A tab and the line separator can stand inside a paragraph; other control characters and
        // the paragraph separator become a blank, so that the words around them stay apart.
        if (c == u'\t' || c == 0x2028)
            s += q;
        else if (c < 0x20 || c == 0x2029)
            s += u' ';
        else if (c == 0x7F || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0xFEFF)
            continue;
        else
            s += q;
    }
    if (s.isEmpty())
        return;
    const trtftekenopmaak o = opmaak();
    // A run is extended while the format is equal, so a group or format word that changes nothing
    // does not split the text.
    if (!alinea_.delen.empty() && alinea_.delen.back().s == trtfdeel::tekstdeel &&
        alinea_.delen.back().opmaak == o) {
        alinea_.delen.back().tekst += s;
        return;
    }
    trtfdeel d;
    d.tekst = s;
    d.opmaak = o;
    voegdeelin(std::move(d));
}

void trtflezer::voegdeelin(trtfdeel deel)
{
    alinea_.delen.push_back(std::move(deel));
}

const tfont* trtflezer::fontvan(int n) const
{
    auto it = fonts_.find(n);
    return it == fonts_.end() ? nullptr : &it->second;
}

bool trtflezer::issymboolfont(int n) const
{
    const tfont* f = fontvan(n);
    // Either sign is enough: a font can be named Symbol without charset 2, and other symbol fonts
    // have the charset alone.
    return f && (f->charset == 2 || issymboolnaam(f->naam));
}

int trtflezer::codepagina() const
{
    const tfont* f = fontvan(s_.font);
    return f ? codepaginavan(f->charset, ansicp_) : ansicp_;
}

QColor trtflezer::kleur(int index) const
{
    // An index outside the table is no colour rather than an error. It is looked up when the word
    // or run is handled, so the colour table has to come first in the file.
    if (index < 0 || size_t(index) >= kleuren_.size())
        return QColor();
    return kleuren_[size_t(index)];
}

trtftekenopmaak trtflezer::opmaak() const
{
    trtftekenopmaak o;
    const tfont* f = fontvan(s_.font);
    if (f && issymboolfont(s_.font)) {
        // Its characters are Unicode now: show them in the text's own font.
        const tfont* d = fontvan(deff_);
        if (d && !issymboolfont(deff_))
            o.familie = d->naam;
    } else if (f) {
        o.familie = f->naam;
    }
    o.halvepunten = s_.halvepunten;
    o.vet = s_.vet;
    o.schuin = s_.schuin;
    o.onderstreept = s_.onder;
    o.doorgehaald = s_.door;
    o.positie = s_.positie;
    o.voorgrond = kleur(s_.voorkleur);
    o.achtergrond = kleur(s_.achterkleur);
    // Filled once maakveldaf has run, so the text and pictures of a field's result carry the link.
    if (s_.veld >= 0 && size_t(s_.veld) < velden_.size())
        o.link = velden_[size_t(s_.veld)].link;
    return o;
}

void trtflezer::plain()
{
    s_.font = deff_;
    s_.halvepunten = 24;
    s_.vet = s_.schuin = s_.onder = s_.door = s_.verborgen = false;
    s_.positie = 0;
    s_.voorkleur = s_.achterkleur = -1;
}

int trtflezer::diepte() const
{
    // \intbl alone is depth 1, \intbl\itap2 is 2, and \itap without \intbl counts as well.
    const int d = std::max(s_.itap, s_.intbl ? 1 : 0);
    return std::min(d, rtfmaxtabeldiepte);
}

std::vector<trtfblok>& trtflezer::bak(int d)
{
    // For d above 0 the reference points into open_ and is lost when that grows or shrinks, so it
    // is fetched anew for each use.
    return d == 0 ? model_.blokken : open_[size_t(d - 1)].cel.blokken;
}

void trtflezer::zorgdiepte(int d)
{
    // At the right depth nothing happens, and so successive rows land in one table; a paragraph of
    // lesser depth closes the tables from the inside out.
    while (int(open_.size()) > d)
        sluittabel();
    while (int(open_.size()) < d) {
        std::vector<trtfblok>& b = bak(int(open_.size()));
        b.emplace_back();
        // The table is on the heap, so t.tabel stays good while the vectors around it grow or
        // their cells are moved into a row.
        b.back().tabel = std::make_unique<trtftabel>();
        topentabel t;
        t.tabel = b.back().tabel.get();
        open_.push_back(std::move(t));
    }
}

void trtflezer::sluittabel()
{
    // A table that ends without \row keeps what it had.
    const int d = int(open_.size());
    topentabel& t = open_.back();
    if (!t.cel.blokken.empty())
        t.rij.cellen.push_back(std::move(t.cel));
    if (!t.rij.cellen.empty()) {
        t.rij.def = rijdef(d);
        t.tabel->rijen.push_back(std::move(t.rij));
    }
    open_.pop_back();
}

trtfrijdef& trtflezer::rijdef(int d)
{
    return rijdefs_[std::clamp(d, 1, rtfmaxtabeldiepte)];
}

// A nested table's properties come after \nesttableprops; other row words
// set the outer table's row.
trtfrijdef& trtflezer::lopenderijdef() { return rijdef(s_.tabeleigen ? std::max(2, diepte()) : 1); }

void trtflezer::eindalinea()
{
    trtfblok b;
    b.alinea = std::move(alinea_);
    // RTF takes a paragraph's properties as they stand at its end, so s_.alinea is read here and
    // not at the first character.
    b.alinea.opmaak = s_.alinea;
    trtflijstplek& l = b.alinea.opmaak.lijst;
    if (l.sleutel > 0 && l.sleutel < pnsleutelbasis) {
        // A list by number: its style from the list table; an unknown one is none.
        l.stijl = 0;
        // \ls3 goes through overrides_ to a \listid, and that through lijsten_ to the level chosen
        // by niveau. If a link is missing, or format 255 gives style 0, the paragraph is no list
        // item.
        auto o = overrides_.find(l.sleutel);
        auto d = o == overrides_.end() ? lijsten_.end() : lijsten_.find(o->second);
        if (d != lijsten_.end() && size_t(l.niveau) < d->second.niveaus.size())
            l.stijl = lijststijlvan(d->second.niveaus[size_t(l.niveau)]);
        if (l.stijl == 0)
            l = trtflijstplek{};
    }
    if (volgendepaginavoor_) {
        b.alinea.opmaak.paginavoor = true;
        volgendepaginavoor_ = false;
    }
    alinea_ = trtfalinea{};
    bak(int(open_.size())).push_back(std::move(b));
}

void trtflezer::eindcel(int d)
{
    // Closes tables still open inside this cell; the last paragraph is then added, so even an
    // empty \cell gives a cell with one block.
    zorgdiepte(d);
    eindalinea();
    topentabel& t = open_.back();
    t.rij.cellen.push_back(std::move(t.cel));
    t.cel = trtfcel{};
}

void trtflezer::eindrij(int d)
{
    // Text after the last \cell becomes a cell of its own instead of sliding into the next row.
    if (!alinea_.delen.empty())
        eindcel(d);
    zorgdiepte(d);
    topentabel& t = open_.back();
    // Blocks already ended by \par, or a nested table, without a \cell after them are kept the
    // same way.
    if (!t.cel.blokken.empty()) {
        t.rij.cellen.push_back(std::move(t.cel));
        t.cel = trtfcel{};
    }
    t.rij.def = rijdef(d);
    // A row without cells is dropped; its properties stay in rijdefs_.
    if (!t.rij.cellen.empty())
        t.tabel->rijen.push_back(std::move(t.rij));
    t.rij = trtfrij{};
}

// Words of the list table, the override table, a level's marker and the
// older \pn form.
void trtflezer::lijstwoord(const QByteArray& w, bool heeft, int32_t p)
{
    switch (s_.bestemming) {
    case tbestemming::lijsttabel:
        if (w == "list") {
            lopendelijst_ = tlijstdef{};
            s_.lijstgroep = true;
        } else if (w == "listlevel") {
            // The levels come in order, so a level's place in niveaus is its \ilvl number.
            if (lopendelijst_.niveaus.size() < size_t(rtfmaxlijstniveaus))
                lopendelijst_.niveaus.emplace_back();
        } else if ((w == "levelnfc" || w == "levelnfcn") && !lopendelijst_.niveaus.empty()) {
            lopendelijst_.niveaus.back().nfc = std::clamp(int(p), 0, 255);
        } else if (w == "leveltext") {
            s_.bestemming = tbestemming::niveautekst;
        } else if (w == "listid") {
            lopendelijst_.id = p;
            lopendelijst_.heeftid = true;
        }
        return;
    case tbestemming::lijstoverride:
        if (w == "listoverride") {
            // Both go to -1, so that an override lacking one of the numbers is not stored at the
            // group's end.
            overrideid_ = overridels_ = -1;
            s_.overridegroep = true;
        } else if (w == "listid") {
            overrideid_ = p;
        } else if (w == "ls") {
            overridels_ = p;
        }
        return;
    case tbestemming::niveautekst:
        if (w == "u" && heeft) {
            if (!lopendelijst_.niveaus.empty() && lopendelijst_.niveaus.back().tekst.size() < maxniveautekst)
                lopendelijst_.niveaus.back().tekst += QChar(char16_t(p < 0 ? p + 65536 : p));
            ucoverslaan_ = s_.uc;
        }
        return;
    case tbestemming::pn:
        // \pnlvlbody\pnucrm sets decimal first and then upper roman; in the other order roman
        // stays, since the last branch fills in a style just where there is none. \pnlvlcont needs
        // its own branch before that one, as its name also starts with pnlvl.
        if (w == "pnlvlblt")
            pnstijl_ = QTextListFormat::ListDisc;
        else if (w == "pndec")
            pnstijl_ = QTextListFormat::ListDecimal;
        else if (w == "pnucrm")
            pnstijl_ = QTextListFormat::ListUpperRoman;
        else if (w == "pnlcrm")
            pnstijl_ = QTextListFormat::ListLowerRoman;
        else if (w == "pnucltr")
            pnstijl_ = QTextListFormat::ListUpperAlpha;
        else if (w == "pnlcltr")
            pnstijl_ = QTextListFormat::ListLowerAlpha;
        else if (w == "pnlvlcont")
            pnstijl_ = 0;
        else if (w.startsWith("pnlvl") && pnstijl_ == 0)
            pnstijl_ = QTextListFormat::ListDecimal;
        return;
    default: return;
    }
}

void trtflezer::maakveldaf(int veld)
{
    if (veld < 0 || size_t(veld) >= velden_.size())
        return;
    tveld& v = velden_[size_t(veld)];
    if (v.afgemaakt)
        return;
    // Marked before the work: \fldrslt and the end of the \field group both come here, and the
    // character of a SYMBOL must go in once.
    v.afgemaakt = true;
    const QString ins = v.instructie.trimmed();
    const QString soort = ins.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper();
    if (soort == QLatin1String("HYPERLINK")) {
        // HYPERLINK "url" with switches; \l "mark" is a place in the document,
        // \o and \t take a tip and a target frame.
        const QStringList w = veldwoorden(ins);
        QString url, plek;
        // HYPERLINK "les.htm" \l "deel2" gives les.htm#deel2, and \l "deel2" alone gives #deel2. A
        // switch with an argument takes the next word along, or the tip could be read as the
        // address.
        for (int i = 1; i < w.size(); ++i) {
            if (w[i] == QLatin1String("\\l") && i + 1 < w.size())
                plek = w[++i];
            else if ((w[i] == QLatin1String("\\o") || w[i] == QLatin1String("\\t")) && i + 1 < w.size())
                ++i;
            else if (!w[i].startsWith(u'\\') && url.isEmpty())
                url = w[i];
        }
        if (!plek.isEmpty())
            url += u'#' + plek;
        v.link = url.left(4096);
    } else if (soort == QLatin1String("SYMBOL")) {
        // SYMBOL n \f "font": a character of the symbol font by number.
        bool ok = false;
        const int n = ins.section(u' ', 1, 1, QString::SectionSkipEmpty).toInt(&ok);
        if (ok && n > 0 && n < 65536) {
            const bool symbool = !ins.contains(QLatin1String("\\f")) ||
                                 ins.contains(QLatin1String("Symbol"), Qt::CaseInsensitive);
            // voegteken drops characters outside text, and opmaak() would look for the field's
            // link; both are set aside for this one character, which is flushed before the old
            // state returns.
            const tstaat bewaard = s_;
            s_.bestemming = tbestemming::tekst;
            s_.veld = -1;
            voegteken(symbool ? symboolnaarunicode(char16_t(n)) : char16_t(n));
            spoel();
            s_ = bewaard;
        }
    }
}

void trtflezer::maakbeeldaf()
{
    // A picture is taken from text and straight from a shape; anywhere else, and without a known
    // format or data, nothing is added.
    if (beeld_.soort == 0 || beeld_.data.isEmpty() ||
        (s_.bestemming != tbestemming::tekst && s_.bestemming != tbestemming::vorm))
        return;
    trtfdeel d;
    d.s = trtfdeel::beelddeel;
    d.beelddata = std::move(beeld_.data);
    d.opmaak = opmaak();
    // Shown size: the goal in twips, scaled; without a goal the pixel size.
    const double bx = beeld_.goalw > 0 ? twipsnaarpixels(beeld_.goalw) : beeld_.picw;
    const double by = beeld_.goalh > 0 ? twipsnaarpixels(beeld_.goalh) : beeld_.pich;
    // Without a goal, picw 200 with \picscalex50 gives 200 * 50 / 100 = 100.
    d.breedte = bx * beeld_.schaalx / 100.0;
    d.hoogte = by * beeld_.schaaly / 100.0;
    beeld_ = tbeeld{};
    voegdeelin(std::move(d));
}

void trtflezer::maakobjectaf()
{
    if (s_.bestemming != tbestemming::tekst)
        return;
    // The number came from the file unchecked. Going to the class name and back gives geen for one
    // that names no kind, and such an object is dropped.
    if (soortvanklasse(QLatin1String(klassenaamvan(object_.soort))) == tobjectsoort::geen)
        return;
    trtfdeel d;
    d.s = trtfdeel::objectdeel;
    d.object = std::move(object_);
    object_ = tdocumentobject{};
    objecttekst_ = nullptr;
    voegdeelin(std::move(d));
}

void trtflezer::naarveldtekst(tobjectveld v, QString& doel)
{
    // The destination, the flag and the pointer go together: the group's end restores the first
    // and, seeing the flag, clears the pointer. doel must live until then.
    doel.clear();
    s_.bestemming = tbestemming::objectveld;
    s_.objectveld = v;
    s_.veldtekstgroep = true;
    objecttekst_ = &doel;
}

void trtflezer::maakcelantwoordaf()
{
    // "1 2 2 1" gives soort 1, verwacht 2, toestand 2 and nagekeken true. Missing numbers and
    // words that are no number count as 0, and the clamp keeps each state a byte.
    const QStringList getallen = celtekst_.split(u' ', Qt::SkipEmptyParts);
    int w[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < getallen.size(); ++i)
        w[i] = std::clamp(getallen[i].toInt(), 0, 255);
    lopendecel_.heeftantwoord = true;
    lopendecel_.antwoord = tcelantwoord{w[0], w[1], w[2], w[3] != 0};
}

} // namespace

bool leesrtf(const QByteArray& rtf, QTextDocument& doc)
{
    doc.clear();
    qsizetype begin = 0;
    while (begin < rtf.size() && (rtf[begin] == ' ' || rtf[begin] == '\t' || rtf[begin] == '\r' ||
                                  rtf[begin] == '\n'))
        ++begin;
    // controleereigenformaat makes the same test, white space included, so that its verdict
    // matches; the two have to change together.
    if (rtf.mid(begin, 5) != QByteArrayLiteral("{\\rtf"))
        return false;
    const QByteArray bron = begin ? rtf.mid(begin) : rtf;
    trtflezer lezer(bron);
    const trtfdocument model = lezer.lees();
    // Building waits for the whole model, as a row's properties may stand after the text of its
    // cells.
    bouwdocument(model, doc);
    return true;
}
