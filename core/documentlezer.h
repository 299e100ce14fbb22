#pragma once
// One way to read a document of a module. A reader names its kind (the word
// of the damaged-file message, its version word and what a newer version
// gets) and gives its body; the skeleton checks the version word, runs the
// body into a fresh document and turns a short or damaged stream into the
// kind's message. The new document comes back only when the whole file read,
// so the caller replaces the open one only then: nothing here touches it.
// Bytes after the body are left unread, as every program that wrote these
// files did, so a file with more behind it reads as it always did.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "core/base/memorystream.h"

inline constexpr const char* nieuwereversiemelding = "File is made with a more recent version of quibex";

// A version word at most this far above the current version is a later
// version of the kind; further above, it is no version any later program
// could have written (random bytes, a renamed file of another program), and
// the file is damaged.
inline constexpr int32_t nieuwereversiemarge = 10;

// What a version word above the current version, within the margin, gets.
enum class tnieuwereversie {
    geen,         // the kind has no version word
    melding,      // refused: the message goes to the caller
    waarschuwing, // refused: the message is shown as a warning, the caller gets none
    alshuidig,    // read as the current version
};

struct tdocumentsoort {
    const char* soort; // "... is beschadigd of is geen <soort>; het is niet gelezen"
    tnieuwereversie nieuwer = tnieuwereversie::geen;
    // The 32-bit word at the start of the file; a word below `oudste` is damage.
    int32_t versie = 0;
    int32_t oudste = 1;
    const char* nieuwertekst = nieuwereversiemelding;
    const char* slot = ""; // ends the damaged-file message
    // A kind with a message of its own for a damaged file, given the text of
    // what stopped the body.
    std::string (*beschadigdtekst)(const std::string& naam, const std::string& reden) = nullptr;
};


enum class tdocumentlezing { gelezen, nieuwer, beschadigd };

// The one rule for a version word against the current version and the
// oldest one that reads: a later version within `nieuwereversiemarge`, or
// damage beyond it or below `oudste`.
tdocumentlezing versieoordeel(int32_t versie, int32_t huidig, int32_t oudste);

// The version word at the stream's position, looked at without moving it:
// the body reads the document from its first byte. `reden` gets why a
// damaged file is damaged.
tdocumentlezing toetsversiewoord(const tdocumentsoort& soort, const MemoryStream& s, std::string* reden = nullptr);
std::string beschadigdbestandmelding(const tdocumentsoort& soort, const std::string& naam,
                                     const std::string& reden = "");
// Puts the message of a refused file in `fout`, or shows it as a warning.
void meldleesuitkomst(tdocumentlezing uitkomst, const tdocumentsoort& soort, const std::string& naam,
                      std::string& fout, const std::string& reden = "");
// Why reading stopped, in words a damaged-file message can carry.
std::string leesreden(const std::exception& e);

// Reads `s` into `d` with `romp` (void, or false for a damaged body; any
// exception from it is damage too); `d` back when all of it read, else
// nullptr with the kind's message.
template <class D, class Romp>
std::unique_ptr<D> leesdocumentvolgens(const tdocumentsoort& soort, MemoryStream& s, const std::string& naam,
                                       std::string& fout, std::unique_ptr<D> d, Romp&& romp)
{
    fout.clear();
    std::string reden;
    tdocumentlezing uitkomst = toetsversiewoord(soort, s, &reden);
    if (uitkomst == tdocumentlezing::gelezen) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Romp&, MemoryStream&, D&>>)
                romp(s, *d);
            else if (!romp(s, *d))
                uitkomst = tdocumentlezing::beschadigd;
        } catch (const std::exception& e) {
            uitkomst = tdocumentlezing::beschadigd;
            reden = leesreden(e);
        }
    }
    if (uitkomst == tdocumentlezing::gelezen)
        return d;
    meldleesuitkomst(uitkomst, soort, naam, fout, reden);
    return nullptr;
}
