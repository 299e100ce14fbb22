#pragma once
// The survey document: a tree of items, each one page of rich text with
// answer controls and choice tables, with the survey's display settings,
// its two letters, the settings of its web version and, once people have
// answered, the data set of their responses. All of it is kept in one
// ".poll" file (enquetebestand.cpp).
//
// The survey's names live in namespace enq: the lessons have a question
// tree of their own with the same class names.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>

#include "core/base/memorystream.h"
#include "core/setup.h"

namespace enq {

// The page colour of a new item (colours are Windows values 0x00BBGGRR).
inline constexpr int32_t standaardkleurvraag = 0xCEFFFF;
// How many choices the multiple-choice insert dialog proposes.
extern int32_t standaardaantalkeuzes;

// Texts of the web version's page divisions.
inline constexpr const char* startmarkering = "identifier om later te wijzigen in";
inline constexpr const char* eindmarkering = "eigenlijk moet het nummer er nog achter";
inline constexpr const char* paginadivisie =
    "<div id=\"id%d\" class=\"inhoud\" data-bind=\"visible:Vragenlijst.huidigeVraag().nummer==%d\" > ";

// The survey file version this program writes; it reads every one up to it.
inline constexpr int32_t enqbestandsversie = 16;

// One rich-text document of the survey (a page or a letter) as bytes: our
// own rich-text format when the program wrote it, and kept byte for byte
// whatever it holds.
class tRVF {
public:
    QByteArray inhoud;

    bool leeg() const { return inhoud.isEmpty(); }
    // int32 length, then that many bytes; a length below 1 is an empty document.
    void lees(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    bool operator==(const tRVF&) const = default;
};

// A font as the survey file keeps it: the values of the class library's font.
struct tenqfont {
    std::string naam = "Arial";
    int32_t stijl = 0;  // 1 bold, 2 italic, 4 underlined, 8 struck out
    int32_t hoogte = 0; // negative: character height in pixels
    int32_t pitch = 0;  // 0 default, 1 variable, 2 fixed
    int32_t kleur = 0;
    bool operator==(const tenqfont&) const = default;
};

// One item of the survey tree: one page.
class tquestion {
public:
    uint8_t soort = 3;
    tRVF pagina;
    std::string naam; // the caption in the item tree
    int32_t kleur = standaardkleurvraag;
    uint8_t verplichtitem = 0;
    int32_t aantal = 0;
    std::optional<std::vector<std::string>> opties; // stored and copied; never filled
    std::string titel;
    std::vector<std::unique_ptr<tquestion>> kinderen;
    // While the survey is taken; not stored.
    uint8_t nietgetoond = 0;
    uint8_t verplicht = 0; // stored: the page holds a required answer
    uint8_t compleet = 0;
    uint8_t inboom1 = 0, inboom2 = 0; // set when the item is copied into a tree view
    uint8_t bezocht = 0;
    int32_t eerstevariabele = 0; // index of the page's first variable in the data set
    int32_t vraagvan = 0, vraagtot = 0; // answer units before the page and to its end
    // The order of the web version; set by the web export, not stored.
    tquestion* vorige = nullptr;
    tquestion* volgende = nullptr;

    // A copy; the sub-items only when `diep`.
    static std::unique_ptr<tquestion> kopie(const tquestion& bron, bool diep);
    // A new sub-item named `naam`, appended.
    tquestion& voegtoe(const std::string& naam);
    // Before a respondent starts: every page unseen, unread, incomplete.
    void reset();
};

class tenquete {
public:
    std::string bestandsnaam; // the full file name (or address); empty until saved
    uint8_t reserveoptie = 1;
    tenqfont boomfont{"Arial", 0, -19, 0, 0};    // size 14
    int32_t reservekleur = 0xC0C0C0;
    int32_t reserve1 = 70;
    tenqfont controlfont{"Arial", 0, -15, 0, 0}; // size 11
    int32_t controlkleur = 0xFFFFFF;
    // Width and height of a new edit field, slider, memo and list.
    std::array<std::array<int32_t, 2>, 4> controlmaten{{{100, 20}, {100, 20}, {100, 20}, {100, 20}}};
    std::array<int32_t, 2> reservemaat{100, 40};
    int32_t boombreedte = 118;
    int32_t kleurtekst = 0xCEFFFF;
    int32_t kleurrand = 0xD8D8D8;
    int32_t reserve2 = 0;
    uint8_t nietbewaard = 1; // the data set was built but not saved with the survey
    std::array<int32_t, 4> tellers{}; // set to 0 when a respondent starts; not stored
    int32_t reserve3 = 28;
    int32_t ongebruikt = 0; // not stored
    std::unique_ptr<tquestion> startvraag;
    std::unique_ptr<tsetup> data; // the responses; null until the survey is fixed
    tquestion* eerstewebvraag = nullptr;
    uint8_t datumvariabele = 0; // the data set starts with the text variable "Datum"
    bool gewijzigd = false;
    uint8_t menutonen = 1;   // "Inhoudsopgave tonen"
    uint8_t heenenterug = 1; // "Heen en terug"
    std::string webmap;
    std::string webadres;
    std::string webindex; // not stored
    std::string identifier; // one design: made anew at every fixing
    uint8_t sleutel = 0;
    std::optional<tRVF> uitnodiging;
    std::optional<tRVF> bedankbrief;

    // The plain survey: a root with "Opening" and "Afsluiting".
    tenquete();
    ~tenquete();
    tenquete(const tenquete&) = delete;
    tenquete& operator=(const tenquete&) = delete;
    tenquete(tenquete&&) = default;
    tenquete& operator=(tenquete&&) = default;

    // Makes this the default new survey: Opening, Vragen (Vraag 1, Vraag 2,
    // Vraag 3), Afsluiting, no data set, no file name.
    void nieuw();
    static std::unique_ptr<tenquete> maaknieuw();

    // Reads a survey file or an http(s) address. Null when it cannot be
    // opened, downloaded or read, with a Dutch message in `fout` for the
    // caller to show. A file of a later version shows the warning itself and
    // gives null with `fout` empty. Pages that cannot be read are named in a
    // warning (they are kept as they are).
    static std::unique_ptr<tenquete> laad(const std::string& naam, std::string& fout);
    // The same for the bytes of a file or address fetched already.
    static std::unique_ptr<tenquete> laad(MemoryStream& s, const std::string& naam, std::string& fout);

    // Reads the document from the stream's position into this survey. A short
    // or impossible stream leaves this as it was: false, and `fout` says why.
    // A later version leaves this as it was too: false, with the later-version
    // message in `fout`.
    bool lees(MemoryStream& s, std::string& fout);
    // Writes the document in the current version at the stream's position.
    void schrijf(MemoryStream& s);
    // Saves under `naam`: the old file stays whole when writing fails, and
    // then `fout` says why (false). Afterwards `bestandsnaam` is the name,
    // `gewijzigd` 0, and `nietbewaard` 0 when a data set was written.
    bool bewaar(const std::string& naam, std::string& fout);

    // The items below the root in pre-order (an item, then its sub-items).
    std::vector<tquestion*> items() const;
    // The items whose page is not in our rich-text format or is damaged:
    // they are kept byte for byte and count no answers.
    std::vector<const tquestion*> onleesbarepaginas() const;

    // The navigation buttons of a page of the web version.
    void maakknoppen(std::string& tekst) const;
    // Called when a respondent starts.
    void begin() {}
};

// A new identifier of a design: a GUID in upper case with braces.
std::string maakidentifier();

// The current survey, or null.
extern std::unique_ptr<tenquete> huidigeenquete;

// The list without its trailing empty or blank lines: one line alone, or
// every line followed by CR LF.
std::string lijsttekst(const std::vector<std::string>& lijst);

} // namespace enq
