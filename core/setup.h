#pragma once
// A data set: variables, records and what goes with them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/mylist.h"
#include "core/statistiek.h"
#include "core/streamtext.h"
#include "core/variabele.h"

class tfrekcolumn;
class tfreklist;
class tcrosslist;
class ttelgegmat;
namespace Mat {
class tvector;
class tmatrix;
} // namespace Mat

// One cell value of any type, carried between cells, parsers and formulas.
class tgegrecord {
public:
    int32_t intwaarde = 0;
    ext realwaarde = 0;
    tset64 setwaarde = 0;
    // The text of a text or memo cell; refers to the record's own text after
    // a read (not owned), or nullptr for no text.
    const std::string* tekst = nullptr;
};

class RecordChunk;
class RecordArena;

// One record: the value block with every variable's value at its position.
// Records are allocated with their block in one piece (and, when read in bulk,
// many of them in one chunk), so make and free them through the static
// functions or `tpersoonptr`.
class tpersoon {
private:
    // The texts of text and memo cells: the first `tekstplekken_` lie right
    // after the value block, in the record's own memory; more go here.
    std::unique_ptr<std::vector<std::string>> meerteksten_;
    RecordChunk* chunk_ = nullptr;
    uint32_t tekstplekken_ = 0;
    uint32_t uitgegeven_ = 0;  // text places handed out to cells

public:
    uint8_t* waarden = nullptr;
    const tvarlist* variabelen = nullptr;
    int32_t groep1 = 0;
    int32_t groep2 = 0;
    int32_t groepnummer = 0;
    int32_t volgnummer = 0;
    int32_t stipx = 0;
    int32_t stiphoogte = 0;
    ext10 steekproefwaarde = 0;
    ext10 hulpwaarde1 = 0;
    ext10 hulpwaarde2 = 0;
    uint16_t grootte = 0;
    bool meetellen = true;
    bool ingelezen = false;
    bool kruisgebruikt = false;

    // A record for the list, its block zeroed.
    static tpersoon* Create(const tvarlist& lijst);
    // Same list, block copied byte for byte; texts are copied too.
    static tpersoon* Createvan(const tpersoon& r, RecordArena* arena = nullptr);
    // Deep copy of the values and the two scratch values; not included, groups 0.
    static tpersoon* Createkopie(const tpersoon& r);
    static void Destroy(tpersoon* p);

    // Cell access by the variable's value offset (positie - 1); RangeError
    // when the value does not lie in the block or past the first 50000 bytes.
    int32_t geefint(int offset) const;
    ext geefreal(int offset) const;
    tset64 geefset(int offset) const;
    const std::string* geeftekst(int offset) const;
    void zetint(int offset, int32_t w);
    void zetreal(int offset, ext w);
    void zetset(int offset, tset64 w);
    void zettekst(int offset, std::optional<std::string> t);
    // A text (not none) written in place, as a bulk fill does.
    void vultekst(int offset, std::string_view t);

    // Texts are kept beside the block; the block's 4-byte slot holds a handle.
    size_t teksthandle(int offset) const;
    // How many texts the record keeps beside its block: at most one per text
    // or memo cell, however often the cells are edited.
    size_t aantaltekstplaatsen() const { return uitgegeven_; }

    // Sort order on a variable: included records first, then by value with
    // missing values last, ties by `volgnummer`.
    bool kleinerdan(const tpersoon& b, const tvariabele& v) const;

private:
    friend class RecordArena;
    static tpersoon* maak(const tvarlist* lijst, uint16_t grootte, uint32_t tekstplekken);
    // Sets up a record in memory of `recordbytes(grootte, tekstplekken)`.
    static tpersoon* plaats(void* mem, const tvarlist* lijst, uint16_t grootte, uint32_t tekstplekken,
                            RecordChunk* chunk);
    std::string* tekstplek(size_t handle);
    const std::string* tekstplek(size_t handle) const;
    size_t nieuwetekstplek();
    void controleer(int offset, int n) const;
    void kopieerteksten(const tpersoon& bron);
};

struct tpersoonvrijgever {
    void operator()(tpersoon* p) const { tpersoon::Destroy(p); }
};
using tpersoonptr = std::unique_ptr<tpersoon, tpersoonvrijgever>;

// Allocates many records of one size contiguously; a chunk frees itself when
// its last record is freed.
class RecordArena {
public:
    RecordArena();
    ~RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    // A record of the list's record size; its block is not initialised.
    tpersoon* maak(const tvarlist& lijst);
    // The same with the given number of text places in the record's memory.
    tpersoon* maak(const tvarlist& lijst, uint16_t grootte, uint32_t tekstplekken);
    // Room for `aantal` more records of the list's size in one chunk, made
    // resident when it is taken: a run that knows its length then takes no
    // further chunk and no page fault while it writes its records. Beyond
    // `grootstereservering` bytes the rest comes in chunks as usual.
    void reserveer(const tvarlist& lijst, size_t aantal);
    static constexpr size_t grootstereservering = size_t(256) << 20;

private:
    void neemchunk(size_t capaciteit);
    RecordChunk* huidig_ = nullptr;
    size_t stap_;  // the size of the next chunk
};

class tppnlist : public tmylistvan<tpersoon, tpersoonvrijgever> {
public:
    tpersoonptr leegrecord;

    bool isleeg(int) const override { return false; }
    ptr nieuwitem() const override;
    bool isgoed(int) const override { return true; }
    // Room for `aantal` more records like `leegrecord`: the list's places
    // and the records' memory in one piece, for a run that appends them one
    // by one.
    void reserveerrecords(size_t aantal);

    void schrijf(MemoryStream& s, const tvarlist& vars) const;
    void schrijfoud(MemoryStream& s, const tvarlist& vars) const { schrijf(s, vars); }
    static std::unique_ptr<tppnlist> Createuitstream(MemoryStream& s, const tvarlist& vars);

private:
    // New records lie side by side in memory, so a pass over all of them
    // stays in the cache.
    mutable RecordArena arena_;
};

// What reading a data set came to. On failure the data set is empty and
// `melding` says why, in Dutch, for the caller to show when it wants to
// (the reader itself shows nothing).
struct tleesuitkomst {
    bool gelukt = false;
    bool geheugen = false;  // it failed for want of memory, not on damage
    std::string melding;
};

// The message of a data file that did not read, for the user: `wat` names
// it ("Het bestand data.qbx"), and the rest says it is damaged (or that
// memory ran out).
std::string databestandmelding(const tleesuitkomst& u, const std::string& wat);

// A variable picker's list: each variable's name with the variable.
struct tkeuze {
    std::string naam;
    tvariabele* variabele = nullptr;  // not owned
};
using tkeuzelijst = std::vector<tkeuze>;

class tsetup {
public:
    std::unique_ptr<tvarlist> variabelen;
    std::unique_ptr<tppnlist> personen;
    std::unique_ptr<tgegrecord> waarde;
    std::string bestandsnaam;
    std::string pad;
    bool gewijzigd = false;
    bool gesplitst = false;
    std::unique_ptr<tindeling> splitsing1;
    tindeling* splitsing2 = nullptr;  // not owned
    // A second split division of the split dialog's own, which splitsing2
    // points to while installed; it goes with the data set.
    std::unique_ptr<tindeling> eigensplitsing2;
    uint16_t staartwoord = 0;
    bool statgeldig1 = false;
    bool statgeldig2 = false;
    tstrings beschrijving;
    int32_t aantal2 = 1;
    int32_t aantal1 = 1;
    int32_t aantalgroepen = 1;
    bool plotoptie = true;
    // Count, mean and spread per class of the first and second split division.
    std::vector<std::unique_ptr<tstatistic>> groepstat1;
    std::vector<std::unique_ptr<tstatistic>> groepstat2;

    tsetup();
    ~tsetup();
    tsetup(const tsetup&) = delete;
    tsetup& operator=(const tsetup&) = delete;

    void maaklegerecord();
    tpersoon* voegrecordtoe();
    std::string geefcaption() const;

    // Data file. None of these raises for damaged content: that gives an
    // empty data set without name, and the outcome says so. Only a file that
    // cannot be opened raises (FileError) from Createuitbestand.
    static std::unique_ptr<tsetup> Createuitstream(MemoryStream& s, tleesuitkomst* uitkomst = nullptr);
    // The whole of a file or download: as Createuitstream, but bytes behind
    // a block without variables are no data file (random bytes read so now
    // and then), and the outcome says so.
    static std::unique_ptr<tsetup> Createuitbestandsinhoud(MemoryStream& s, tleesuitkomst* uitkomst = nullptr);
    static std::unique_ptr<tsetup> Createuitbestand(const std::string& naam, tleesuitkomst* uitkomst = nullptr);
    static std::unique_ptr<tsetup> Createuiturl(const std::string& adres, tleesuitkomst* uitkomst = nullptr);
    void schrijf(MemoryStream& s);
    // Save to a file; a failed save says so in the message box (with
    // `misluktmelding` as a warning where the caller gives one), leaves the
    // old file as it was and gives false.
    bool bewaar(const std::string& naam, const char* misluktmelding = nullptr);
    bool bewaaroud(const std::string& naam);
    void schrijfoud(MemoryStream& s);

    // Cells. Without a record the holder gets the missing values.
    void leeswaarde(const tvariabele& v, const tpersoon* r, tgegrecord& w) const;
    void zetwaarde(tvariabele& v, tpersoon& r, const tgegrecord& w);
    void geefwaardetekst(const tvariabele* v, const tpersoon* r, std::string& tekst, bool& isgetal,
                         bool& rechts) const;
    bool geefgetal(const tvariabele& v, const tpersoon* r, ext& x) const;
    void wisextremen();

    // Design changes. `herstructureer` rebuilds every record for a new list
    // whose variables refer to their sources through `origineel`; the caller
    // installs the list.
    void herstructureer(tvarlist& nieuw);
    void verwijdervariabele(tvariabele* v);
    // Replaces `oud` by `nieuw`, or with `oud` null inserts `nieuw` after
    // `index` (-2 appends).
    void vervangvariabele(tvariabele* oud, std::unique_ptr<tvariabele> nieuw, int index);
    void vulvariabelenlijst(tkeuzelijst& lijst, bool check, int32_t minimum, uint16_t masker);

    // Split groups: whether there is a second split, and the class-title
    // counts N1 and N2 that number the groups g1 * N2 + g2 (N2 is 1 without
    // a second split, never 0).
    bool heeftsplitsing2() const;
    int32_t splitsklassen1() const;
    int32_t splitsklassen2() const;

    // Frequencies and cross tables.
    int32_t geefklasse(const tgegrecord& w, const tindeling& d) const;
    void telwaarde(const tgegrecord& w, const tindeling& d, tfrekcolumn& kolom) const;
    void telfrequenties(tfreklist& kolommen, const tindeling& d);
    void maakkruistabel(tcrosslist& tabellen, const tindeling& rij, const tindeling& kolom);

    // Statistics.
    void bepaalextremen(tvariabele& v);
    void berekengroepstatistiek();
    void berekengroepstatistiek2();
    // The included values of v with their groups, appended in record order;
    // maaksorteerlijst then sorts the list by group and value.
    void maakwaardelijst(std::vector<tsort>& lijst, const tvariabele& v);
    void maaksorteerlijst(std::vector<tsort>& lijst, const tvariabele& v);
    void vulbesstat(tbesstatlijst& blokken, int groep, const tvariabele& v, std::vector<tsort>& lijst);
    void maakbesstatlijst(tbesstatlijst& blokken, const std::vector<tvariabele*>& variabelen, tvariabele* v,
                          ext& minimum, ext& maximum, std::vector<tsort>& lijst);

    // Sorting, dates, cross products and group names.
    void sorteer(const tvariabele& v, bool oplopend);
    void datumnaargetal(tvariabele& bron, tvariabele& doel, int32_t startdag, int formaat);
    bool maakkruisproducten(Mat::tmatrix& matrix, Mat::tvector& vector, int32_t& aantal, int32_t minimum,
                            const std::vector<tvariabele*>& variabelen);
    void geefgroepnaam(int n, std::string& naam) const;
    void maakbesstatsteekproeven(tbesstatlijst& blokken, tvariabele* v);

    // Groups of the dancing-samples window.
    void vulpopulatie(ttelgegmat& groepen, const tindeling& d, int32_t& hoogste, std::vector<tpersoon*>& records,
                      ext& hoogstefractie);
    void geefgroepnaamveelgraf(int groep, std::string& titel) const;

private:
    void installeerlijst(std::unique_ptr<tvarlist> nieuw);
    void groepstatistiek(bool tweede);
};

// Frees a data set that nothing refers to any more on a thread of its own:
// a million records take longer to free than to show the next data set.
// Every data set handed over is freed before the program ends.
void geefvrijopachtergrond(std::unique_ptr<tsetup> oud);

// The current data set, and the other program-wide data sets of start-up.
extern tsetup* huidigesetup;
extern tsetup* dataplotsetup;
extern tsetup* populatiesetup;
