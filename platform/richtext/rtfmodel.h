#pragma once
// What the RTF reader makes of a file before it builds the QTextDocument:
// paragraphs of runs and tables of rows of cells. Tables are easier to build
// whole, once every row's cell edges are known, than row by row.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextFormat>
#include <memory>
#include <vector>

#include "platform/richtext/documentobject.h"

// Character formatting as RTF sets it; families and colours already looked up.
struct trtftekenopmaak {
    QString familie;       // empty: the document's own
    int halvepunten = 24;  // \fs
    bool vet = false, schuin = false, onderstreept = false, doorgehaald = false;
    int positie = 0;       // -1 sub, 1 super
    QColor voorgrond;      // invalid: automatic
    QColor achtergrond;    // invalid: none
    QString link;          // hyperlink target; empty: none
    bool operator==(const trtftekenopmaak&) const = default;
};

struct trtfdeel {
    enum soort { tekstdeel, beelddeel, objectdeel } s = tekstdeel;
    QString tekst;
    trtftekenopmaak opmaak;
    QByteArray beelddata;     // PNG or JPEG bytes
    double breedte = 0, hoogte = 0; // shown size in pixels
    tdocumentobject object;
};

// A tab stop: position in twips from the paragraph's left edge.
struct trtftab {
    int positie = 0;
    int soort = 0; // 0 left, 1 centre, 2 right, 3 decimal
    bool operator==(const trtftab&) const = default;
};

// The list a paragraph belongs to: paragraphs of one container with the
// same key and level form one list, numbered on across what lies between.
struct trtflijstplek {
    int sleutel = 0; // 0: no list
    int niveau = 0;  // 0 to 8
    int stijl = 0;   // QTextListFormat::Style
    bool operator==(const trtflijstplek&) const = default;
};

struct trtfalineaopmaak {
    int uitlijning = 0;      // 0 left, 1 centre, 2 right, 3 justified
    int links = 0, rechts = 0, eerste = 0, voor = 0, na = 0; // twips
    int regelafstand = 0;    // \sl
    bool regelmeervoud = false; // \slmult1
    bool paginavoor = false;
    QColor achtergrond;
    std::vector<trtftab> tabs;
    trtflijstplek lijst;
    bool operator==(const trtfalineaopmaak&) const = default;
};

struct trtfalinea {
    trtfalineaopmaak opmaak;
    std::vector<trtfdeel> delen;
};

struct trtftabel;

// A paragraph or a table.
struct trtfblok {
    trtfalinea alinea;
    std::unique_ptr<trtftabel> tabel; // set for a table
};

struct trtfrand {
    int breedte = -1; // twips; -1 no border given
    QColor kleur;
    int stijl = QTextFrameFormat::BorderStyle_Solid;
    bool operator==(const trtfrand&) const = default;
};

// One cell as the row definition describes it.
struct trtfceldef {
    int rechts = 0;       // right edge, twips from the left margin
    bool heeftrechts = false;
    bool hsamen = false, vsamen = false; // \clmrg, \clvmrg: merged into the cell before or above
    QColor achtergrond;
    int verticaal = 0;    // 0 top, 1 centre, 2 bottom
    trtfrand randen[4];   // top, left, bottom, right
    bool heeftantwoord = false;
    tcelantwoord antwoord;
    bool heeftenqcel = false;
    tenqcel enqcel;
};

struct trtfrijdef {
    int links = 0;        // \trleft
    int ruimte = -1;      // \trgaph: half the space between cells; -1 not given
    int uitlijning = 0;   // 0 left, 1 centre, 2 right
    std::vector<trtfceldef> cellen;
    bool heefttabel = false; // the first row carries the survey table's mark
    QString tabelmarkering;
    bool tabelvast = false;
};

struct trtfcel {
    std::vector<trtfblok> blokken;
};

struct trtfrij {
    trtfrijdef def;
    std::vector<trtfcel> cellen;
};

struct trtftabel {
    std::vector<trtfrij> rijen;
};

struct trtfdocument {
    std::vector<trtfblok> blokken;
};

// Most columns and nesting levels the reader builds; more is not a real table.
inline constexpr int rtfmaxkolommen = 100;
// Most tab stops of one paragraph and list levels RTF has.
inline constexpr int rtfmaxtabs = 64;
inline constexpr int rtfmaxlijstniveaus = 9;
// What a list paragraph's first-line indent is written relative to: the
// marker hangs this many twips left of the text, as word processors expect.
inline constexpr int rtflijsthang = 360;
inline constexpr int rtfmaxtabeldiepte = 8;
// Widest table, twips (about 17 m); wider ones are scaled down to it, so that
// no table we write has edges beyond what the reader takes.
inline constexpr double rtfmaxtabelbreedte = 1'000'000;
inline constexpr int rtfmaxcelrand = 10'000'000; // twips

// Replaces the document's content with the model.
void bouwdocument(const trtfdocument& model, QTextDocument& doc);

// Twips to document pixels (96 per inch) and back.
inline double twipsnaarpixels(double twips) { return twips / 15.0; }
