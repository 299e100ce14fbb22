#pragma once
// A box of balls: coloured balls (a few colour entries, each with a count)
// or numbered balls (a typed list of numbers, repeats allowed). `tball` holds
// the box, its settings and the statistics of the last sample; it is saved
// as a ".ball" document. The spinner (spinner.h) extends it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/streamtext.h"
#include "platform/canvas.h"

// Stands for "no value" in the statistics.
inline constexpr ext balontbreekt = 1e100L;

// Ranges the windows allow; a document outside them is damaged.
inline constexpr int32_t balmaxaantal = 10000;          // balls of one colour entry
inline constexpr int32_t balmaxperkeer = 100000;        // balls per sample, spinners per round
inline constexpr int32_t balmaxkeer = 100000000;        // samples or rounds
inline constexpr int32_t balmaxentries = 64;            // colour entries in a document
inline constexpr int32_t balmaxlijstregels = 100000;    // lines of the number list

// One named colour of a colour list.
struct tbalkleur {
    const char* naam;
    TColor kleur; // 0x00BBGGRR
};
// The colour lists of the balls window and of the spinner window; a colour
// entry's `kleur` is an index into the list of its kind.
const std::vector<tbalkleur>& ballenkleuren();
const std::vector<tbalkleur>& spinnerkleuren();
// The name of a colour of the balls window's list; a clear name for any other index.
std::string balkleurnaam(int32_t kleur);

// One colour entry of a box or spinner.
struct tbal {
    int32_t kleur = 0;
    int32_t aantal = 0;
    int32_t getrokken = 0; // how many of this colour the current sample holds

    tbal() = default;
    tbal(int32_t k, int32_t a) : kleur(k), aantal(a) {}
    bool operator==(const tbal&) const = default;
};

class tball {
public:
    std::vector<tbal> ballen;
    bool metterugleggen = false;
    int32_t aantalperkeer = 1;
    int32_t aantalkeer = 10;
    int32_t vraagkleur = 0;
    int32_t vraaggetal = 0;
    tstrings getallenlijst;
    std::string bestandsnaam;
    int32_t aantalballen = 0;          // as last counted by the window that draws them
    std::vector<int32_t> cumulatief;   // running totals of `aantal`; one more, the last total + 1
    tstrings getalteksten;             // the text of each number read, in list order
    std::vector<ext> getallen;         // the numbers read, ascending
    std::vector<int32_t> tekstvolgorde; // per sorted number, its index in `getalteksten`
    int32_t decimalen = 0;
    int32_t aantalgetallen = 0;
    int32_t uniek = 0;
    std::vector<int32_t> uitkomsten;   // colour-entry index, or the whole number
    std::vector<ext> uitkomstwaarden;  // the numbers when not all are whole
    bool kleurballen = true;
    ext minimum = balontbreekt, maximum = -balontbreekt, som = 0, gemiddelde = balontbreekt;
    std::vector<ext> waarden;          // the different numbers, ascending
    std::vector<int32_t> frequenties;
    int32_t totaal = 0;
    std::vector<int32_t> kleursectoren;
    std::vector<int32_t> getalsectoren;
    bool allesgeheel = true;
    bool beeldzichtbaar = true;
    bool onderkantzichtbaar = true;
    bool lijstverwerkt = false;
    std::string melding; // why the last `verwerklijst` failed, empty when it said nothing

    // The default box.
    tball();
    // Every field zero or empty: what a document read from an address starts from.
    struct leeg_t {};
    explicit tball(leeg_t);
    virtual ~tball() = default;
    tball(const tball&) = default;
    tball& operator=(const tball&) = default;

    // A box read from a local file or an address. Null when it cannot be read,
    // with a Dutch message in `fout`; the caller keeps its document or takes
    // the default.
    static std::unique_ptr<tball> laad(const std::string& naam, std::string& fout);
    // A box read from a whole document in memory; `adres` tells where it came from.
    static std::unique_ptr<tball> leesdocument(MemoryStream& s, const std::string& naam, bool adres,
                                               std::string& fout);
    // Writes the ".ball" file through a temporary file; false with the reason in `fout`.
    bool bewaar(const std::string& naam, std::string& fout) const;
    void schrijfstream(MemoryStream& s) const;

    // Reads `getallenlijst` into the number fields and rebuilds the colour tables.
    bool verwerklijst();
    // `cumulatief` and `totaal` from the entries.
    void maakkleurtabellen();
    // The colour entry of the k-th ball when the balls are lined up entry by
    // entry; -1 when k is outside the box.
    int32_t zoekindex(int32_t k) const;
    // Statistics of the first n outcomes of the current sample.
    void berekensteekproef(int32_t n);
    // The text of the k-th number in ascending order: what a number ball shows.
    std::string baltekst(int32_t k) const;
    // Entries with count 0 move behind the others, the others keep their order.
    void legeachteraan();
};

// The box of the balls window: empty until the window or start-up fills it.
extern std::unique_ptr<tball> baldata;
