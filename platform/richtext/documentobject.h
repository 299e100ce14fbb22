#pragma once
// Objects that stand inside rich-text documents: the answer controls of lesson
// pages, instruction texts and survey pages, and the buttons beside them. In a
// QTextDocument each object is one object-replacement character whose
// character format carries the object's fields; the view puts a live widget
// in its place. Table cells can carry answer data in their cell format.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <vector>

class QTextCursor;
class QTextDocument;
class QTextTable;
class QTextTableCell;

enum class tobjectsoort : int {
    geen = 0,
    edit = 1,        // "TEdit"
    combobox = 2,    // "TMyComboBox"
    label = 3,       // "TLMDSimpleLabel"
    checkbox = 4,    // "TLMDCheckBox"
    radiobutton = 5, // "TLMDRadioButton"
    bitbtn = 6,      // "TBitBtn"
    wavbutton = 7,   // "TWavButton"
    // The answer controls of survey pages; the plain edit, combo box and
    // check box of a survey page are the kinds above.
    enqedit = 8,      // "TenqEdit"
    enqtrackbar = 9,  // "Tenqtrackbar"
    enqspinedit = 10, // "Tenqspinedit"
    enqcombobox = 11, // "Tenqcombobox"
    enqmemo = 12,     // "TENQMEMO"
    memo = 13,        // "TMemo"
};

// Class names as documents store them; the view's registry uses them too.
const char* klassenaamvan(tobjectsoort soort);
// geen for a name that is not one of the above.
tobjectsoort soortvanklasse(const QString& naam);

struct tdocumentobject {
    tobjectsoort soort = tobjectsoort::geen;
    QString naam;       // component name
    QString tekst;      // edit text (lines with "\n"), caption of label, box and button
    QString hint;       // an edit's hint holds its answer mode
    QStringList items;  // combo box items
    int itemindex = -1; // combo box choice
    bool aangevinkt = false;
    bool ingeschakeld = true;
    int breedte = 100, hoogte = 24; // pixels
    QColor kleur;                   // background; invalid for the control's own
    QString bestandsnaam;           // a wave button's FileName text
    QByteArray muziek;              // a wave button's sound (a whole .wav file)
    // Survey controls. The tag is the text tag of the control's item: a
    // survey control's whole mark, which fixing completes.
    QString tag;
    bool filled = false;            // a survey list: an answer is required
    bool automaticnaming = false;
    int tipe = 0;                   // a survey edit's key filter: 2 "-" and digits, 3 also "."
    int test = 0;
    int minimum = 0, maximum = 10;  // slider and spin edit
    int stand = 0;                  // their position

    bool operator==(const tdocumentobject&) const = default;
};

// QTextFormat::objectType() of our objects.
inline constexpr int documentobjecttype = QTextFormat::UserObject + 17;

QTextCharFormat maakobjectformaat(const tdocumentobject& o);
// The fields in a format; soort geen when the format is not one of ours.
tdocumentobject leesobjectformaat(const QTextFormat& f);

// Inserts the object at the cursor as one character.
void voegobjectin(QTextCursor& cursor, const tdocumentobject& o);

// An object with its character position in the document.
struct tobjectplaats {
    int positie = 0;
    tdocumentobject object;
};
// Every object of the document in document order (their item numbers).
std::vector<tobjectplaats> objectenvan(const QTextDocument& doc);
// Replaces the fields of the object at `positie`; false when none stands there.
bool zetobject(QTextDocument& doc, int positie, const tdocumentobject& o);

// Answer data of one table cell: kind 1 is an answer of its own, the cells of
// kind 0 of one table together form one answer. States are bytes; 0 is empty.
struct tcelantwoord {
    int soort = 0;
    int verwacht = 0;
    int toestand = 0;
    bool nagekeken = false; // the view colours the cell right or wrong
    bool operator==(const tcelantwoord&) const = default;
};
// Whether the cell carries answer data, and which.
bool heeftcelantwoord(const QTextTableCell& cel);
tcelantwoord celantwoordvan(const QTextTableCell& cel);
void zetcelantwoord(QTextTableCell& cel, const tcelantwoord& a);
void wiscelantwoord(QTextTableCell& cel);

// Survey data of one table cell: its kind, its states and, once the survey
// is fixed, the input that the web version gives the cell.
enum : int { celradio = 0, celcheck = 1, celnormaal = 2, celrang = 3 };
struct tenqcel {
    int celsoort = celnormaal;
    bool aangevinkt = false;
    bool voorinstelling = false; // set by clicks in an editable page
    bool vergrendeld = false;    // clicks in a read-only page leave the cell alone
    QString invoer;
    bool operator==(const tenqcel&) const = default;
};
// A cell that is not a normal cell keeps this many pixels left of its
// content for the picture of its kind and state.
inline constexpr int enqcelbeeldbreedte = 25;
bool heeftenqcel(const QTextTableCell& cel);
// A normal cell without states when the cell carries none.
tenqcel enqcelvan(const QTextTableCell& cel);
// Also gives the cell its picture area (or takes it away for a normal cell).
void zetenqcel(const QTextTable& tabel, QTextTableCell& cel, const tenqcel& c);
// The same for a cell whose table is looked up.
void zetenqcel(QTextTableCell& cel, const tenqcel& c);

// A survey table's mark (the hint of its item), and whether fixing has
// locked its layout (no grid lines).
QString tabelmarkering(const QTextTable& tabel);
void zettabelmarkering(QTextTable& tabel, const QString& markering);
bool tabelvast(const QTextTable& tabel);
void zettabelvast(QTextTable& tabel, bool vast);
bool heefttabelgegevens(const QTextTable& tabel);

// Every table of the document in document order (nested ones after their parent).
std::vector<QTextTable*> tabellenvan(const QTextDocument& doc);

// What a table's answer cells count to.
struct ttabeltelling {
    int goed = 0, fout = 0;
    bool allesgoed = true;
    bool ingevuld = true; // false only when its kind-0 cells are all empty
};
ttabeltelling teltabelantwoorden(QTextTable& tabel);
// Clears every answer cell's state and its check.
void wistabelantwoorden(QTextTable& tabel);
// Marks every answer cell as checked, so that it shows right or wrong.
void toonverwachtetabel(QTextTable& tabel);
