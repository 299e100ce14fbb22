#pragma once
// Value labels, multipoint options and class divisions of a variable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/mylist.h"
#include "core/streamtext.h"

class tvariabele;
class TCanvas;

// Boundary arrays hold at most this many entries (1000 classes).
inline constexpr int maxgrenzen = 1001;
// Free boundaries and options a division may hold (larger counts in a file are read as none).
inline constexpr int maxvrijegrenzen = 100;
inline constexpr int maxopties = 100;

class tlabelrec {
public:
    int32_t waarde = 2147483647;
    std::string tekst;

    tlabelrec() = default;
    tlabelrec(int32_t w, std::string t) : waarde(w), tekst(std::move(t)) {}
    static std::unique_ptr<tlabelrec> Createkopie(const tlabelrec& l) { return std::make_unique<tlabelrec>(l); }
    static std::unique_ptr<tlabelrec> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;
};

class tlabellist : public tmylistvan<tlabelrec> {
public:
    tlabellist() = default;
    static std::unique_ptr<tlabellist> Createkopie(const tlabellist& l);
    static std::unique_ptr<tlabellist> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;

    bool isleeg(int index) const override;
    ptr nieuwitem() const override { return std::make_unique<tlabelrec>(); }
    bool isgoed(int index) const override;

    tlabelrec* voegtoe(int32_t waarde, const std::string& tekst);
    std::string geeflabel(int32_t waarde) const;
    int maxtekstlengte() const;
    std::string geeftekst() const;
    void vultitels(tstrings& titels) const;
    bool genoeg() const { return Count() > 1; }
    void sorteer();
    void maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const;
};

class tmultipunt {
public:
    char code = ' ';  // a code-page byte of the set table
    std::string tekst;

    tmultipunt() = default;
    tmultipunt(char c, std::string t) : code(c), tekst(std::move(t)) {}
    static std::unique_ptr<tmultipunt> Createkopie(const tmultipunt& m) { return std::make_unique<tmultipunt>(m); }
    static std::unique_ptr<tmultipunt> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;
};

class tmultipuntlist : public tmylistvan<tmultipunt> {
public:
    static std::unique_ptr<tmultipuntlist> Createkopie(const tmultipuntlist& l);
    static std::unique_ptr<tmultipuntlist> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;

    bool isleeg(int index) const override;
    ptr nieuwitem() const override { return std::make_unique<tmultipunt>(); }
    bool isgoed(int index) const override;

    int maxtekstlengte() const;
    std::string geeftekst() const;
    void vultitels(tstrings& titels) const;
    void maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const;
};

// Equal-width classes from a start value.
class tfixedIndeling {
public:
    int16_t klassen = 12;
    ext start = 1e100L;
    ext breedte = 1e100L;

    static std::unique_ptr<tfixedIndeling> Createkopie(const tfixedIndeling& f) { return std::make_unique<tfixedIndeling>(f); }
    static std::unique_ptr<tfixedIndeling> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const { schrijf(s); }

    std::string geeftekst(int d) const;
    void maaktitels(tstrings& titels, int d) const;
    void maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal) const;
    bool isgeldig(const tvariabele& v);
    void automatisch(const tvariabele& v);
};

// Start and width of `n` equal classes that cover lo..hi with a nice width.
void bepaalklasseindeling(int d, ext lo, ext hi, int n, ext& start, ext& breedte);

class trealobject {
public:
    ext getal = 1e100L;
};

// Classes between freely typed boundaries, each kept as the user typed it.
class tfreeindeling {
public:
    struct grens {
        std::string tekst;
        std::unique_ptr<trealobject> object;
    };

    tfreeindeling() = default;
    static std::unique_ptr<tfreeindeling> Createkopie(const tfreeindeling& f);
    static std::unique_ptr<tfreeindeling> Createuitstream(MemoryStream& s);
    void store(MemoryStream& s) const;
    void storeold(MemoryStream& s) const;

    int Count() const { return static_cast<int>(grenzen_.size()); }
    const std::string& Strings(int i) const { return grenzen_.at(i).tekst; }
    void zettekst(int i, const std::string& t) { grenzen_.at(i).tekst = t; }
    trealobject* Objects(int i) const { return grenzen_.at(i).object.get(); }
    void Add(const std::string& t) { grenzen_.push_back({t, nullptr}); }
    void Insert(int i, const std::string& t);
    void Delete(int i);
    void Clear() { grenzen_.clear(); }

    std::string geefall_tekst() const;
    void maakobjects();
    void maaktitels(tstrings& titels, int d);
    void maakgrensmat(std::vector<ext>& grenzen, int32_t& aantal);
    bool gevuld() const { return Count() > 1; }

private:
    std::vector<grens> grenzen_;
};

class tindeling {
public:
    tvariabele* variabele = nullptr;  // not owned
    std::unique_ptr<tfixedIndeling> vast;
    std::unique_ptr<tfreeindeling> vrij;
    std::unique_ptr<tlabellist> labels;
    std::unique_ptr<tmultipuntlist> opties;
    std::vector<ext> grenzen;
    int32_t aantalgrenzen = 0;
    int32_t aantalklassen = 0;
    uint8_t keuze = 0;  // 0 fixed, 1 free
    tstrings titels;
    ext eerstegrens = 0;
    ext laatstegrens = 0;

    tindeling();
    static std::unique_ptr<tindeling> Createkopie(const tindeling& d);
    static std::unique_ptr<tindeling> Createuitstream(MemoryStream& s);
    void schrijf(MemoryStream& s) const;
    void schrijfoud(MemoryStream& s) const;

    bool maaktitels();
    bool isgeldig();
    void maakgrenzen();
    void telklassen();
    ext geefondergrens() const { return eerstegrens; }
    ext geefbovengrens() const { return laatstegrens; }
    std::string geefgrenzentekst() const;
    std::string geefsplitstekst() const;
    // The width in pixels of the widest class title, at least that of
    // "WWWWW": measured on the canvas in its font, or by any function that
    // gives a text's width (so a layout can be computed without a surface).
    int maxtitelbreedte(TCanvas& canvas) const;
    int maxtitelbreedte(const std::function<int(const std::string&)>& tekstbreedte) const;
    void titelsmetnaam();
};
