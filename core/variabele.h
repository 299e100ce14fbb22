#pragma once
// Variables of a data set and their ordered list.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "core/indeling.h"
#include "core/base/memorystream.h"
#include "core/mylist.h"

// Type codes: single bits, so callers can pass a set of types as a mask.
enum : uint16_t {
    soortgeheel = 1,
    soortreal = 2,
    soortmultipunt = 4,
    soorttekst = 8,
    soortcategorie = 16,
    soortmemo = 32,
};

// Type masks with which callers fill the variable pickers.
inline constexpr uint16_t typenumeriek = soortgeheel | soortreal | soortcategorie;         // 19
inline constexpr uint16_t typetelbaar = typenumeriek | soortmultipunt;                       // 23

// Display name and value size of a type code; codes 0..32 that are none of the
// six have no name and no bytes. A code above 32 is a RangeError.
int soortindex(unsigned soort);
std::string soortnaam(unsigned soort);
int soortgrootte(unsigned soort);
inline bool istekstsoort(unsigned soort) { return soort == soorttekst || soort == soortmemo; }

// A record's values must lie within its first 50000 bytes.
inline constexpr int maxwaardepositie = 50000;

// Decimals of the shortest text of x.
int geefaantaldecimalen(ext x);

class tvariabele {
public:
    std::string naam;
    uint16_t soort = 0;
    int32_t minint = -2147483647;
    int32_t maxint = 2147483647;
    ext minreal = -1e100L;
    ext maxreal = 1e100L;
    double extra1 = 0;
    double extra2 = 2147483647.0;
    int16_t decimalen = 2;
    uint8_t kenmerk1 = 0;
    std::string commentaar;
    uint8_t kenmerk2 = 0;
    uint8_t kenmerk3 = 1;
    uint16_t kolombreedte = 0;
    uint16_t labelbreedte = 0;
    uint16_t breedte3 = 0;
    uint16_t breedte4 = 0;
    bool toonlabels = true;
    uint16_t positie = 0;
    uint16_t kenmerk4 = 65535;
    tvariabele* origineel = nullptr;  // not owned
    ext bovengrens = 1e100L;
    ext ondergrens = -1e100L;
    int32_t bovengrensint = 2147483647;
    int32_t ondergrensint = -2147483647;
    uint64_t optieunie = 0;
    int32_t kenwaarden[4] = {-2147483647, -2147483647, -2147483647, -2147483647};
    bool extremengeldig = false;
    int32_t aantalwaarden = 0;
    uint8_t kenmerk5 = 1;
    std::unique_ptr<tindeling> indeling;
    bool allesgeheel = false;
    std::string naam2;

    tvariabele();
    tvariabele(std::string n, uint16_t s);
    ~tvariabele();
    tvariabele(const tvariabele&) = delete;
    tvariabele& operator=(const tvariabele&) = delete;

    static std::unique_ptr<tvariabele> Createkopie(const tvariabele& v);
    static std::unique_ptr<tvariabele> Createjanee();
    static std::unique_ptr<tvariabele> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;

    int geefdecimalen() const;
    std::string geefcommentaar() const { return commentaar; }
    std::string geefnaammetcommentaar() const;
    ext geefmin() const;
    ext geefmax() const;
    std::string geefmintekst() const;
    std::string geefmaxtekst() const;
    bool iscategorisch() const;
    int32_t minlabelwaarde() const;
    int32_t maxlabelwaarde() const;
    int geefkolombreedte() const;
    int bepaaldecimalen(ext x, ext stap) const;
    int waardegrootte() const { return soortgrootte(soort); }
    // Checks the design before the design window accepts it; the first fault
    // gives false and its message.
    bool controleer(std::string& melding);
};

class tvarlist : public tmylistvan<tvariabele> {
public:
    uint16_t recordgrootte = 1;

    static std::unique_ptr<tvarlist> Createkopie(const tvarlist& l);
    static std::unique_ptr<tvarlist> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s);
    void schrijfoud(MemoryStream& s);

    bool isleeg(int index) const override;
    ptr nieuwitem() const override { return std::make_unique<tvariabele>(); }
    bool isgoed(int) const override { return true; }

    void berekenposities();
    tvariabele* voegtoe(const std::string& naam, uint16_t soort);

    // Index of the variable with the name (case ignored; the last of equal
    // names), 32000 for "Recordnummer", -1 for none.
    int16_t zoekvariabele(const std::string& naam) const;
    std::string nieuwenaam() const;
    std::string nieuwenamen(int n) const;
    std::string uniekenaam(const std::string& naam) const;
};
