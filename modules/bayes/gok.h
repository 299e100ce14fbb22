#pragma once
// The document of the game "Kies de verdeling": two urns of numbered balls
// typed as lists of numbers, two normal distributions, two yes/no urns and
// the points per game kind, with what the game derives from them (the
// parsed numbers, the table of distinct values and the 100 simulated
// comparison samples of each distribution). Only the settings are stored in
// a ".gok" file; everything else is rebuilt from the lists.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/streamtext.h"

// Five numbers of a box plot.
struct tvijfgetallen {
    ext minimum = 0, kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, maximum = 0;
};

inline constexpr int goksimulaties = 100;
inline constexpr int32_t gokversie = 1;

class tgok {
public:
    // A new document: the fair and the loaded die, the default normal
    // distributions and proportions, the points of the active profile.
    tgok();

    std::string bestandsnaam;
    std::vector<ext> waarden1, waarden2;
    std::vector<int32_t> waardeindex1, waardeindex2;
    std::array<int32_t, goksimulaties> volgorde{};
    std::vector<ext> uniekewaarden;
    std::vector<int32_t> aantallen1, aantallen2;
    tstrings teksten1, teksten2;
    tstrings lijst1, lijst2;
    ext minimum = 1e100L, maximum = -1e100L;
    int32_t decimalen = 0;
    int32_t aantal1 = 0, aantal2 = 0;
    ext maxfractie = 0;
    std::vector<std::vector<int32_t>> simbak1, simbak2;
    ext mu1 = 20, sigma1 = 5, mu2 = 25, sigma2 = 5;
    ext p1 = 0.5L, p2 = 0.6L;
    std::vector<ext> simwaarde1, simwaarde2;
    int32_t goedbak = 0, foutbak = 0, reserve1 = 0;
    int32_t goednorm = 0, foutnorm = 0, reserve2 = 0;
    int32_t goedprop = 0, foutprop = 0, reserve3 = 0;

    // Parses both lists into words and numbers; false with the message in
    // `fout` ("Verkeerd getal in lijst") when a word of a kept line is no
    // number. What was read so far stays.
    bool leeslijsten(std::string& fout);
    bool leeslijsten()
    {
        std::string fout;
        return leeslijsten(fout);
    }
    // The table of distinct values, counts and indexes of the parsed lists.
    void maaktabel();
    // True when both parsed lists hold at least one number: a game and the
    // frequency picture need that.
    bool speelbaar() const { return !waarden1.empty() && !waarden2.empty(); }

    // Box-plot numbers of the counts of distinct value `waarde` over the
    // simulated samples of list 1 (or 2), and of their running values.
    tvijfgetallen vijfgetallen(bool lijst1gekozen, int waarde);
    tvijfgetallen vijfgetallensim(bool lijst1gekozen);

    // Empties the simulated samples: rows of `kolommen` zero counts, zero values.
    void wissimulaties(size_t kolommen);

    // The ".gok" layout. `leesstream` throws ReadError on a stream that is
    // damaged or short and leaves the document as it was; it returns false
    // for a file of a newer version (read no further, document kept).
    bool leesstream(MemoryStream& s);
    MemoryStream alsstream() const;
    // Writes the file; false after the message when it cannot be written.
    bool bewaar(const std::string& naam);

    // A document read from a file or an http or https address. Null with a
    // Dutch message in `fout` when it cannot be read; a newer version gives
    // null with an empty `fout` after its own warning.
    static std::unique_ptr<tgok> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    static std::unique_ptr<tgok> laad(const std::string& naam, std::string& fout);

private:
    void sorteer(int onder, int boven, const std::vector<ext>& sleutel);
    tvijfgetallen vijf(const std::vector<ext>& sleutel);
};

// The game's document; it outlives the window.
extern std::unique_ptr<tgok> huidigegok;

// The warning for a file of a newer version.
inline constexpr const char* goknieuwermelding = "File is made with a more recent version of Quibex";
