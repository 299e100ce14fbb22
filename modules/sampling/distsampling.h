#pragma once
// The document of the sampling-distribution window (".sample") and of the
// two-populations window (".sample2"): the population and its parameters,
// the statistic or test, the sample sizes, the test values, the display
// switches and the bars of the user's own distribution. One layout serves
// both; the writer stores version 5 and older versions are read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

// Version the writer stores; a newer file is refused.
inline constexpr int32_t distsamplingversie = 5;
// Bytes of a version-5 file.
inline constexpr size_t distsamplinglengte = 1839;
inline constexpr int eigenverdelingbalken = 81;

// Which window a document belongs to: the ranges of its indexes differ.
enum class tsamplingsoort {
    een,   // ".sample", one population
    twee,  // ".sample2", two populations
};

class tdistsampling {
public:
    std::string bestandsnaam;  // where it was read from; not stored
    int32_t populatie = 0;
    int32_t statistiek = 0;
    int32_t toets = 0;
    int32_t toetsprop = 0;
    int32_t proportieofaantal = 0;
    ext maxhoogte = 100;
    ext proportie1 = 0.3L;
    ext proportie2 = 0.3L;
    ext maxhoogteeigen = 40;
    int32_t omvang1 = 6;
    int32_t omvang2 = 15;
    ext sigmaztoets = 1;
    ext mu0ztoets = 0;
    ext mu0ttoets = 0;
    ext sigma0chi = 1;
    ext p0bintoets = 0.3L;
    bool toonhistsample = false;
    bool toonhistogram = false;
    bool bijpopulatie = true;
    bool bijsteekproef = true;
    bool bijverdeling = true;
    bool toongemiddelde = false;
    bool toonmediaan = false;
    bool normalebenadering = false;
    bool intervalschuiven = false;
    bool intervalschuiven2 = false;
    bool paginatoets = false;
    bool nietinzoomen = true;  // "Inzoomen" stored inverted
    std::array<ext, eigenverdelingbalken> eigenverdeling1{};
    std::array<ext, eigenverdelingbalken> eigenverdeling2{};
    int32_t spreidingsmarker = 4;  // 1 "m ± s", 2 "m ± 2 s", 3 "Kwartielafstand", 4 "Niets"
    bool toonpopulatie = true;
    bool toonsteekproef = true;
    bool toonverdeling = true;
    ext gemnormaal = 0;
    ext sprnormaal = 1;
    ext lambda = 1;
    ext gemnormaal2 = 0;
    ext sprnormaal2 = 1;
    int32_t vangeheel = 1;
    int32_t totgeheel = 6;
    ext vanreal = 0;
    ext totreal = 10;

    // The defaults, with a fresh own distribution: bars 0..79 each a whole
    // height from 10 to 29 drawn from the program's generator, bar 80 zero.
    tdistsampling();
    // The defaults with every bar 0, drawing nothing: what a file is read into.
    struct leeg_t {};
    explicit tdistsampling(leeg_t) {}

    // Reads a document from a file (or an http or https address). When it
    // cannot be read the reason is in `fout` and the result is null, so the
    // caller keeps the document it had.
    static std::unique_ptr<tdistsampling> laad(const std::string& naam, tsamplingsoort soort, std::string& fout);

    // Reads a document from the stream's position. Null when it cannot: a
    // newer version (its warning shown here, `fout` empty), or a damaged
    // one, too short for its version or with a value its window cannot
    // show (`fout` says so).
    static std::unique_ptr<tdistsampling> leesdocument(MemoryStream& s, const std::string& naam,
                                                       tsamplingsoort soort, std::string& fout);
    void schrijfstream(MemoryStream& s) const;

    // Writes the file through a temporary file; a failed save says so in the
    // message box, leaves an existing file as it was and gives false.
    bool bewaren(const std::string& naam) const;

    bool operator==(const tdistsampling&) const = default;
};

// The version stored in the last document read.
extern int32_t gelezenversie;

// The documents of the two windows; they outlive the windows and are null
// until a window or the start-up opener makes them.
extern std::unique_ptr<tdistsampling> samplingdoc;
extern std::unique_ptr<tdistsampling> sampling2doc;
// The window's document in `doc`, made with the defaults when there is none.
tdistsampling& samplingdocument(std::unique_ptr<tdistsampling>& doc);
