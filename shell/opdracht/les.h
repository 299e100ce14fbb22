#pragma once
// A lesson: a tree of questions whose pages hold answer controls, read from
// the lesson file of the authoring tool. Only read, never written.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>

#include "core/base/bericht.h"

class MemoryStream;
class tantwoordcontrol;

// A question page in our own rich-text format.
class tRVF {
public:
    QByteArray inhoud;
    bool leeg() const { return inhoud.isEmpty(); }
    bool operator==(const tRVF&) const = default;
};

// One answer control of a question page.
class tantwoord {
public:
    std::string verwacht;                 // label slot: the expected word
    std::string gegeven;                  // label slot: the word at the last check
    std::vector<std::string> goedeteksten; // edit: the accepted answers
    int32_t index = 0;                    // combo box: expected choice; label slot: its number
    bool isgoed = false;
    int32_t itemnummer = 0;
    tantwoordcontrol* control = nullptr;  // not owned
};

class tquestion {
public:
    uint8_t soort = 0;
    tRVF pagina;    // what the user has filled in so far
    tRVF origineel; // the page as read
    std::string titel;
    int32_t kleur = 0; // background of the page, a Windows colour value
    bool controleerbaar = false;
    int32_t extra = 0;
    std::optional<std::vector<std::string>> woorden; // extra words among the draggable ones
    std::string naam;
    std::vector<std::unique_ptr<tquestion>> kinderen;
    std::vector<tantwoord> antwoorden;
    int32_t goed = 0, fout = 0;
    bool allesingevuld = false;
    bool allesgoed = false;
    bool nieuw = true;
    bool nagekeken = false;
    int32_t aantallabels = 0;

    // Back to the page as read: new and not checked.
    void startopnieuw();
};

struct tlettertype {
    std::string naam;
    int32_t stijl = 0; // 1 bold, 2 italic, 4 underlined, 8 struck out
    int32_t hoogte = 0;
    int32_t pitch = 0;
    int32_t kleur = 0;
};

// Settings of the authoring tool, kept as the file gives them.
struct tlesinstellingen {
    tlettertype letter1, letter2;
    std::array<int32_t, 13> getallen{};
    uint8_t vlag = 0;
    std::array<int32_t, 3> drietal{};
    int32_t maat = 185; // below 10 in the file: 185
    int32_t slotgetal = 0;
    uint8_t slotbyte = 1; // files before version 11 have none
};

// The highest lesson file version this program reads.
inline constexpr int32_t hoogsteleesversie = 11;

class tles {
public:
    tles();
    ~tles();

    std::string bestandsnaam; // as given; empty for an address
    std::string map;          // folder of the file, or the program folder for an address
    std::unique_ptr<tquestion> startvraag;
    std::vector<tquestion*> vragen; // every question below the root, depth first
    int32_t goedeantwoorden = 0;
    int32_t fouteantwoorden = 0;
    int32_t versie = 0;
    tlesinstellingen instellingen;

    // An empty lesson when the file cannot be read; then `melding` says why
    // (a damaged file or one that cannot be opened), for the caller to show.
    static std::unique_ptr<tles> laad(const std::string& naam, tbericht& melding);
    // An empty lesson, without a message, when the download fails; a damaged
    // download has its message as `laad`.
    static std::unique_ptr<tles> laadurl(const std::string& adres, tbericht& melding);

    // Reads a lesson from the stream's position. A file of a later version
    // (a warning) or a damaged one (an error) leaves the lesson empty and
    // gives false with the message in `melding`.
    bool leesstream(MemoryStream& s, tbericht& melding);
    // Rebuilds `vragen` from the tree and marks every question new.
    void maakindex();

private:
    void maakleeg();
};
