#pragma once
// A random-experiment definition of the random-number lab: the model and its
// parameters, the formula lines, how many numbers are drawn and how the
// results are shown, saved as a versioned ".sim" file.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/streamtext.h"

// Version the writer stores; a newer file is refused.
inline constexpr int32_t simulatieversie = 6;

class tsimulatie {
public:
    std::string bestandsnaam; // where it was read from; not stored
    int32_t model = 0;        // 0..14, by position in the lab's list of models
    tstrings formules;
    ext kansbernoulli = 0;
    int32_t vangeheel = 0, totgeheel = 0;
    ext vanreeel = 0, totreeel = 0;
    ext mu = 0, sigma = 0;
    ext reserve1 = 0, reserve2 = 0, reserve3 = 0, reserve4 = 0;
    ext kanswild = 0;
    ext kansbinomiaal = 0;
    // Only the first four of its ten bytes are stored; the lab keeps the
    // number of trials in its own control.
    ext aantalbinomiaal = 0;
    ext gemexponentieel = 0;
    ext lambda = 0;
    int32_t pertrekking = 0;
    int32_t aantalkeer = 0;
    uint8_t toonsom = 0, toongemiddelde = 0, toonspreiding = 0;
    int32_t weergave = 0; // 0 table, 1 chart, 2 both
    int32_t getoondevariabele = 0;
    int32_t intervallen = 0;
    uint8_t normalebenadering = 0;
    uint8_t reservebyte1 = 0, reservebyte2 = 0;
    int32_t gooivan = 0, gooitot = 0, gooikeer = 0, gooigetal = 0;
    int32_t uniekvan = 0, uniektot = 0, uniekaantal = 0;
    ext driehoekmin = 0, driehoektop = 0, driehoekmax = 0;
    int32_t hyperpopulatie = 0, hyperdeelgroep = 0, hypersteekproef = 0;
    int32_t lootjesmax = 0, lootjesmin = 0;
    tstrings lijst; // the number lists of the list models, numbers separated by ";"

    // The lab's defaults.
    tsimulatie();
    // Every field zero and both lists empty: what a file is read into.
    struct leeg_t {};
    explicit tsimulatie(leeg_t) {}

    // Reads a definition from a file (or an http or https address). When it
    // cannot be read the result is null with the reason in `fout`, for the
    // caller to show as an error, and the caller keeps the definition it had.
    // An empty name gives null and no reason.
    static std::unique_ptr<tsimulatie> laad(const std::string& naam, std::string& fout);
    static std::unique_ptr<tsimulatie> laadurl(const std::string& adres, std::string& fout);
    // The definition in `s`, or null with the damaged-file message in `fout`
    // (a newer version shows its warning and leaves `fout` empty).
    static std::unique_ptr<tsimulatie> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);

    // Reads the fields from the stream, in every version up to the current
    // one. A newer version shows its warning; a newer or damaged stream
    // gives false and leaves the object as it was.
    bool leesstream(MemoryStream& s);
    void schrijfstream(MemoryStream& s) const;

    // Writes the file through a temporary file; a failed save says so in the
    // message box, leaves an existing file as it was and gives false.
    bool bewaar(const std::string& naam) const;
};

// The definition the lab opens with; null until one is loaded or saved.
extern std::unique_ptr<tsimulatie> toevalsimulatie;
