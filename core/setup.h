#pragma once
// A data set: variables, records and what goes with them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ext80.h"
#include "core/memorystream.h"
#include "core/mylist.h"
#include "core/streamtext.h"
#include "core/variabele.h"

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

// One record: the value block with every variable's value at its position.
// Records are allocated with their block in one piece (and, when read in bulk,
// many of them in one chunk), so make and free them through the static
// functions or `tpersoonptr`.
class tpersoon {
public:
    uint8_t* waarden = nullptr;
    uint16_t grootte = 0;
    const tvarlist* variabelen = nullptr;
    bool meetellen = true;
    bool ingelezen = false;
    int32_t groep1 = 0;
    int32_t groep2 = 0;
    int32_t groepnummer = 0;
    ext steekproefwaarde = 0;
    int32_t volgnummer = 0;
    ext hulpwaarde1 = 0;
    ext hulpwaarde2 = 0;
    int32_t stipx = 0;
    int32_t stiphoogte = 0;
    bool kruisgebruikt = false;

    // A record for the list, its block zeroed.
    static tpersoon* Create(const tvarlist& lijst);
    // Same list, block copied byte for byte; texts are copied too.
    static tpersoon* Createvan(const tpersoon& r);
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

    // Texts are kept beside the block; the block's 4-byte slot holds a handle.
    size_t teksthandle(int offset) const;

private:
    friend class RecordArena;
    static tpersoon* maak(const tvarlist* lijst, uint16_t grootte, RecordChunk* chunk);
    void controleer(int offset, int n) const;
    void kopieerteksten(const tpersoon& bron);

    std::unique_ptr<std::vector<std::string>> teksten_;
    RecordChunk* chunk_ = nullptr;
};

struct tpersoonvrijgever {
    void operator()(tpersoon* p) const { tpersoon::Destroy(p); }
};
using tpersoonptr = std::unique_ptr<tpersoon, tpersoonvrijgever>;

// Allocates many records of one size contiguously; a chunk frees itself when
// its last record is freed.
class RecordArena {
public:
    explicit RecordArena(const tvarlist& lijst) : lijst_(&lijst) {}
    ~RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    // A record of the list's record size; its block is not initialised.
    tpersoon* maak();

private:
    const tvarlist* lijst_;
    RecordChunk* huidig_ = nullptr;
};

class tppnlist : public tmylistvan<tpersoon, tpersoonvrijgever> {
public:
    tpersoonptr leegrecord;

    bool isleeg(int) const override { return false; }
    ptr nieuwitem() const override;
    bool isgoed(int) const override { return true; }

    void schrijf(MemoryStream& s, const tvarlist& vars) const;
    void schrijfoud(MemoryStream& s, const tvarlist& vars) const { schrijf(s, vars); }
    static std::unique_ptr<tppnlist> Createuitstream(MemoryStream& s, const tvarlist& vars);
};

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
    uint16_t staartwoord = 0;
    bool statgeldig1 = false;
    bool statgeldig2 = false;
    tstrings beschrijving;
    int32_t aantal2 = 1;
    int32_t aantal1 = 1;
    int32_t aantalgroepen = 1;
    bool plotoptie = true;

    tsetup();
    ~tsetup();
    tsetup(const tsetup&) = delete;
    tsetup& operator=(const tsetup&) = delete;

    void maaklegerecord();
    tpersoon* voegrecordtoe();
    std::string geefcaption() const;

    // Data file.
    // Never raises: damaged content gives an empty data set (and false in `gelukt`).
    static std::unique_ptr<tsetup> Createuitstream(MemoryStream& s, bool* gelukt = nullptr);
    static std::unique_ptr<tsetup> Createuitbestand(const std::string& naam);
    static std::unique_ptr<tsetup> Createuiturl(const std::string& adres);
    void schrijf(MemoryStream& s);
    // Save to a file; a failed save says so in the message box, leaves the
    // old file as it was and gives false.
    bool bewaar(const std::string& naam);
    bool bewaaroud(const std::string& naam);
    void schrijfoud(MemoryStream& s);
};

// The current data set, and the other program-wide data sets of start-up.
extern tsetup* huidigesetup;
extern tsetup* dataplotsetup;
extern tsetup* populatiesetup;
