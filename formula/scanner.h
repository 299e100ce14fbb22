#pragma once
// The scanner of the formula language: one token at a time from a formula
// text of code-page bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"

class tsetup;
class TFunDesc;

// Token kinds; any other kind is the code of the character itself.
enum : uint8_t {
    tkeinde = 0,
    tkvariabele = 2,    // value: variable index, 32000 the record number, -2 no such variable
    tknaam = 3,         // a name of the function table
    tkgetal = 4,
    tkfout = 5,         // value -1: "[" without "]"; -3: unknown name
    tklogisch = 6,      // en, of, niet, AND, OR, NOT
    tkvergelijking = 7, // opcode 164, 165, 172, 173 or 174
    tkmaal = 42,        // "*", also a lone "."
    tkscheiding = 59,   // ";"
    tkis = 61,          // "="
    tkpuntpunt = 185,   // "..", which no rule accepts
};

// The variable index that stands for the record number.
inline constexpr int32_t recordnummervariabele = 32000;
inline constexpr ext foutgeenhaak = -1;
inline constexpr ext foutonbekendenaam = -3;
inline constexpr ext geenvariabele = -2;

class TToken {
public:
    int32_t positie = 0;  // offset of the first character, blanks skipped
    uint8_t soort = tkeinde;
    ext waarde = 0;
    uint8_t opcode = 0;
    // The characters the token covers, as code-page bytes. Error tokens keep
    // them too (a message names the unknown name it was met at).
    std::string tekst;
    int32_t argumenten = 0;
    const TFunDesc* functie = nullptr;
};

class TScanner {
public:
    // `tekst` is the zero-terminated working copy the scanner reads and the
    // bar search writes; `setup` (may be null) supplies the variable names.
    TScanner(char* tekst, const tsetup* setup) : start_(tekst), setup_(setup) {}
    virtual ~TScanner() = default;

    virtual std::unique_ptr<TToken> geeftoken();
    void scan(TToken& t);

    int32_t positie() const { return positie_; }
    uint8_t laatstesoort() const { return laatstesoort_; }
    void herstel(int32_t positie, uint8_t laatstesoort)
    {
        positie_ = positie;
        laatstesoort_ = laatstesoort;
    }
    char* tekst() const { return start_; }

private:
    void scangetal(TToken& t);
    void scanvergelijking(TToken& t);
    bool scanvariabele(TToken& t);
    bool scannaam(TToken& t);
    uint8_t teken(int32_t i) const { return static_cast<uint8_t>(start_[i]); }

    char* start_;
    int32_t positie_ = 0;
    uint8_t laatstesoort_ = 1;
    const tsetup* setup_;
};

// Decides by a depth-first search whether the bar `streep` (the token just
// scanned) opens an absolute value with every later bar getting a consistent
// role, and writes '{' and '}' over the bars of the text when it does. The
// scanner stands where it stood before.
bool koppelabsoluutstrepen(TScanner& scanner, const TToken& streep);
