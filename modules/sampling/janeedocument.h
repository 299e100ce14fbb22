#pragma once
// The document of the yes/no sampling window (".prop"): the population's
// proportion and size, its clustering, the sample size and how samples are
// drawn, the confidence and significance levels, the null hypothesis and
// the window's show/hide switches. Version 3 is written; versions 1 and 2
// lack the last byte (drawing with replacement).
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

inline constexpr int32_t propversie = 3;
// Bytes of a version-3 file with the texts "95%" and "5%".
inline constexpr size_t propstandaardlengte = 102;
// The ranges of the window's controls.
inline constexpr int32_t propmaxpopulatie = 1000000;
inline constexpr int32_t propmaxsteekproef = 10000;
inline constexpr int32_t propmaxclustering = 5;

class tprop {
public:
    ext proportie = 0;              // p, share of green units
    std::string bestandsnaam;       // the local file it was read from; not stored
    int32_t reserve = 0;
    bool toonpopulatie = true;
    bool toonsteekproef = true;
    bool toonverdeling = true;
    int32_t steekproefomvang = 200;   // n
    int32_t populatieomvang = 1000;   // N
    int32_t clustering = 3;
    ext zbetrouwbaarheid = 0;         // critical z of the confidence level, kept by the window
    std::string betrouwbaarheidstekst = "95%";
    std::string significantietekst = "5%";
    ext betrouwbaarheid = 0.95L;
    ext alfa = 0.05L;
    int32_t populatievast = 0;        // not stored
    int32_t tabblad = 0;              // 0 "Verdeling", 1 intervals, 2 tests
    ext nulhypothese = 0.5L;          // p0
    // Working values of the test, not stored.
    int32_t kritiekonder = -1, kritiekboven = 0;
    ext zkritiekonder = -1e100L, zkritiekboven = 1e100L;
    bool toonkritiekgebied = true;
    int32_t toets = 0;                // 0 binomial, 1 z
    int32_t kental = 0;               // 0 count, 1 percentage, 2 proportion of green
    bool metterugleggen = true;

    // The defaults, with p drawn from 0.30, 0.31, ..., 0.70.
    tprop();
    // Every field zero or empty: what a file is read into.
    struct leeg_t {};
    explicit tprop(leeg_t);

    // Reads a document from the stream's position. Null when it cannot: a
    // newer version (its warning shown here, `fout` empty), or a damaged
    // one, too short or with a value the window cannot show (`fout` says so).
    static std::unique_ptr<tprop> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    // Reads a local file or an http or https address. When it cannot be
    // read the reason is in `fout` and the result is null, so the caller
    // keeps the document it had.
    static std::unique_ptr<tprop> laad(const std::string& naam, std::string& fout);

    void schrijfstream(MemoryStream& s) const;
    // Writes the file through a temporary file; a failed save says so in
    // the message box, leaves an existing file as it was and gives false.
    bool bewaren(const std::string& naam) const;

    // The stored fields are equal.
    bool zelfdeinhoud(const tprop& b) const;
};

// A ".prop" read at start-up, waiting for the window, which takes it.
extern std::unique_ptr<tprop> propwachtend;
