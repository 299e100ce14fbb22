#pragma once
// The regular tree diagram `tboom`: a chance experiment of `stappen` equal
// steps, each offering the same `aantaltakken` branches with the same
// probabilities. Only the first-level branches are edited; every deeper
// level copies them. The tree computes cumulative probabilities and expected
// counts out of a population N and is stored as a ".TRE" document.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "platform/canvas.h"

class tboom;

// The window allows these; a ".TRE" outside them is damaged.
inline constexpr int32_t kansboomminstappen = 1, kansboommaxstappen = 6;
inline constexpr int32_t kansboommintakken = 2, kansboommaxtakken = 6;
// `bouw` refuses when steps to the power of branches exceeds this.
inline constexpr int64_t kansboomlimiet = 200;

class ttak {
public:
    ttak() = default;
    // Deep copy of the node and its subtree, without positions and owner.
    static std::unique_ptr<ttak> kopie(const ttak& bron);

    std::string naam;
    std::string kanstekst;
    int32_t boven = 0, onder = 0;
    ext cumkans = 0;
    ext aantal = 0;
    ext kans = 1;
    int32_t teller = 0, noemer = 1;
    bool isbreuk = false, isprocent = false;
    std::vector<std::unique_ptr<ttak>> takken;
    bool geldig = false;
    int32_t midden = 0, kadertop = 0;
    int32_t links = 0, rechts = 0;
    TRect naamvak, kansvak;
    tboom* boom = nullptr;
    std::string uitkomst;
    std::string kansweergave;
    std::string aantaltekst;
    int32_t aantalbreedte = 0;

    // A typed probability: "1/4", "25%", "0,25" or, in percent mode, "25".
    // Sets `geldig`; a rejected text changes nothing else.
    void leeskans(const std::string& tekst, bool procentmodus);
    void bereken();
    // The probability as displayed.
    std::string kanstekstweergave() const;
    void neemtakkenover(const ttak& voorbeeld);
    // The probability of `bron` as it was read, without its text.
    void neemkansover(const ttak& bron);
    void maakvorm(int32_t kinderen, int32_t diepte);
    void zetsoort(bool breuk, bool procent);
    void zeteigenaar(tboom* eigenaar);
    void teken(TCanvas& c);
    void tekenuitkomst(TCanvas& c) const;
};

class tboom {
public:
    // A new tree: 2 steps of branches A and B, each 1/2, N = 1000.
    tboom();
    // The copy a print run draws: shape, switches and counts of `bron`.
    static std::unique_ptr<tboom> printkopie(const tboom& bron);

    TCanvas* canvas = nullptr;
    std::string bestandsnaam;
    bool printen = false;
    int32_t stappen = 2;
    int32_t gebouwdestappen = 0, gebouwdetakken = 0;
    int32_t aantaltakken = 2;
    uint8_t bewaardebyte = 1;
    int32_t populatiegrootte = 1000;
    bool procenten = false;
    bool toonaantallen = true;
    bool geenkansen = true;
    bool toontabel = false;
    bool geldig = true;
    bool getalleninvakken = true;
    std::string melding;
    int32_t tabellinks = 0, kolom1 = 0, kolomgrens = 0, tabelrechts = 0;
    ext bewaardreeel = 1;
    int32_t beschikbarehoogte = 0, beschikbarebreedte = 0;
    int32_t bovenmarge = 0, linkermarge = 0;
    int32_t tekenhoogte = 0;
    int32_t tekenvlakhoogte = 0, tekenvlakbreedte = 0;
    int32_t boomhoogte = 0, boombreedte = 0;
    std::unique_ptr<ttak> wortel;
    int32_t vakbreedte = 0;
    int32_t kolombreedte = 0;
    std::string stapwoord = "Stap";
    TRect stapvak, wortelvak;
    int32_t paginabreedte = 0, paginahoogte = 0;
    bool toonteksten = true;
    // Width of the table's first column, found while drawing.
    int32_t kolombreedte1 = 0;
    // Pen widths and node marks in device pixels of a 96-dpi screen times this.
    int32_t lijnschaal = 1;

    // Builds the hierarchy for `stappen` and `aantaltakken`, or refuses
    // (geldig false, `melding`) and leaves the old one.
    void bouw();
    // Completes the probabilities after first-level branch `tak` changed.
    // False, changing nothing, when the other branches would exceed 1.
    bool vulrestkans(int32_t tak);
    // Types `tekst` into first-level branch `tak` and completes the rest;
    // false, changing nothing, for a bad text or one the others cannot make up to 1.
    bool zetkans(int32_t tak, const std::string& tekst);
    // Propagates names, recomputes counts and box width.
    void herbereken();
    // Number of first-level branches (the built ones).
    int32_t eerstetakken() const { return wortel ? static_cast<int32_t>(wortel->takken.size()) : 0; }
    ttak& eerstetak(int32_t i) { return *wortel->takken[static_cast<size_t>(i)]; }
    // The leaves, top to bottom.
    std::vector<const ttak*> bladeren() const;

    // Layouts and drawing (kansboomtekening.cpp).
    void schermindeling();
    void printindeling();
    // `huidig` is the window's tree: a print copy takes its step word and
    // header and probability switches from it.
    void teken(int32_t dx, int32_t dy, const tboom* huidig = nullptr);
    void print(const tboom* huidig = nullptr);

    // ".TRE". `lees` refuses (ReadError) a damaged stream and leaves the
    // tree as it was.
    void lees(MemoryStream& s);
    MemoryStream alsstream() const;
    // False after the message when it could not be written.
    bool bewaar(const std::string& naam);
    static std::unique_ptr<tboom> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    // From a file or an http or https address; null with a Dutch message.
    static std::unique_ptr<tboom> laad(const std::string& naam, std::string& fout);

    TCanvas& tekendoek();

private:
    // Measures text while no canvas is bound.
    std::unique_ptr<TCanvas> meetdoek_ = std::make_unique<TCanvas>();
};

// What the window's layout of the regular tree works from: the room the
// window offers, the text height, the box and table widths (0 when not
// shown), the steps, the widest first-level name and probability when the
// texts are on, and the number of leaves.
struct tkansboommaten {
    int32_t breedte = 0, hoogte = 0;
    int32_t regel = 0;
    int32_t vak = 0, tabel = 0;
    int32_t stappen = 0;
    bool teksten = false, geenkansen = false;
    int32_t naam = 0, kans = 0;
    ext bladeren = 0;
    // The height of a count box, 0 without boxes: leaves are at least that
    // far apart, and a little more, so neighbouring boxes never meet.
    int32_t vakhoogte = 0;
};
// The layout: the paint area, the tree in it, its columns and margins.
struct tkansboomindeling {
    int32_t tekenvlakbreedte = 0, tekenvlakhoogte = 0;
    int32_t boombreedte = 0, boomhoogte = 0;
    int32_t kolombreedte = 0;
    int32_t linkermarge = 0, bovenmarge = 0;
};
tkansboomindeling berekenkansboomindeling(const tkansboommaten& m);
// The same on a printed page of m.breedte x m.hoogte: nine tenths of it for
// the tree, a twentieth as the left and top margins, and each of m.stappen
// columns what the tree's width leaves beside a box (m.vak) per step and
// m.tabel (a space, and the table's room) shared out. The paint area stays 0.
tkansboomindeling berekenkansboomprintindeling(const tkansboommaten& m);

// The page a tree prints on, from the printer's: its width, halved for a
// half page, and its height; lines one pixel thick per 100 dpi, six device
// pixels on a 600-dpi page and as thick on any other.
struct tboomprintpagina {
    int32_t breedte = 0, hoogte = 0, lijnschaal = 1;
    bool operator==(const tboomprintpagina&) const = default;
};
tboomprintpagina boomprintpagina(int32_t apparaatbreedte, int32_t apparaathoogte, int32_t dpi, bool halvepagina);

// What the regular tree's drawing shows, on screen and on paper alike,
// computed from its frame and a text measure; the drawing only puts it on
// the canvas.
using tkansboommaat = std::function<int32_t(const std::string&)>;

// One step column: its grey line (none at the last when the table stands
// there) and, with the texts on, the step's head centred over the column.
struct tkansboomkolom {
    int32_t x = 0;
    bool lijn = true;
    bool metkop = false;
    std::string kop;
    int32_t kopx = 0, kopy = 0;
};
struct tkansboomkoppen {
    std::vector<tkansboomkolom> kolommen;
    // The box round the first head, clicked to rename the steps; only
    // where the heads are shown.
    bool metstapvak = false;
    TRect stapvak;
};
// The columns start at the root's right edge `rechts`, one every
// kolombreedte plus the root's width `vak`; y0 is the top of the frame and
// T the text height.
tkansboomkoppen berekenkansboomkoppen(int32_t rechts, int32_t vak, int32_t kolombreedte, int32_t stappen,
                                      bool tabel, bool teksten, const std::string& stapwoord, int32_t y0,
                                      int32_t T, const tkansboommaat& maat);

// The children of a node spanning boven..onder whose right edge is at
// `rechts` and middle at `midden`: each child's band and box, and where the
// name and probability on its line stand. h is half the text height.
struct tkansboomkind {
    int32_t links = 0, rechts = 0, boven = 0, onder = 0, midden = 0;
    int32_t naamx = 0, naamy = 0, kansx = 0, kansy = 0;
    TRect naamvak, kansvak;
};
struct tkansboomtakken {
    // Whether the names and probabilities fit the children's bands.
    bool naampast = false, kanspast = false;
    std::vector<tkansboomkind> kinderen;
};
// `teksten` holds each child's name and probability text; `breed` is a
// child's box width.
tkansboomtakken berekenkansboomtakken(int32_t rechts, int32_t midden, int32_t boven, int32_t onder,
                                      int32_t kolombreedte, int32_t breed, int32_t h, bool geenkansen,
                                      const std::vector<std::pair<std::string, std::string>>& teksten,
                                      const tkansboommaat& maat);

// The outcome table right of the tree: its columns from `tabellinks` with
// a first column kolombreedte1 wide (a second as wide holds the
// probabilities), and where its heads "Uitkomst" and "Kansen" stand.
struct tkansboomtabel {
    int32_t kolom1 = 0, kolomgrens = 0, rechts = 0;
    int32_t uitkomstx = 0, kansenx = 0;
};
tkansboomtabel berekenkansboomtabel(int32_t tabellinks, int32_t kolombreedte1, bool geenkansen,
                                    const tkansboommaat& maat);
// The first column's width before the outcomes widen it: its widest head
// and a margin.
int32_t kansboomeerstekolom(int32_t lijnschaal, const tkansboommaat& maat);

// A leaf's row in the table at height `midden`: the outcome centred in the
// first column and its cumulative probability, in percent with three
// decimals or as a fraction with five (with the counts, six for N below
// 11 and seven for N below 2), measured by `maat` (when given) so that it
// keeps half a line from the table's frame.
struct tkansboomuitkomst {
    int32_t uitkomstx = 0, y = 0;
    std::string kans;
    int32_t kansx = 0;
};
tkansboomuitkomst berekenkansboomuitkomst(const tkansboomtabel& t, int32_t midden, int32_t T,
                                          int32_t uitkomstbreedte, ext cumkans, bool procenten,
                                          bool toonaantallen, int32_t populatiegrootte,
                                          const tkansboommaat& maat = {});

// base to the power exponent, 1 for an exponent below 1; saturates far above any limit.
int64_t gehelemacht(int32_t exponent, int32_t basis);

// The colour of the branch to child i.
TColor takkleur(int32_t i);

// The message of the tree windows for a typed text that is no probability.
std::string geenkanstekst(const std::string& tekst);

// The window's tree; freed when its window closes. A ".TRE" named at start-up waits here.
extern std::unique_ptr<tboom> huidigeboom;
