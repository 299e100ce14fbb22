#pragma once
// Exact fractions as the user types them (1/6, 25%, 0,5), arithmetic on them
// that stays exact while both operands are ratios of integers, their display
// texts, and the enumeration of every choice of k positions out of n.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

// Euclid with the remainder (sign of the dividend); the result may be
// negative. ggd(a, 0) = a and ggd(0, b) = b.
int32_t ggd(int32_t a, int32_t b);

// Reads a fraction "t/n", a percentage ("25%", "1/4%") or a decimal. An
// unreadable text, a zero denominator or a number beyond 32 bits gives
// geldig = false and leaves teller, noemer, invoer and waarde as they were.
void leesbreuk(const std::string& tekst, bool& geldig, int32_t& teller, int32_t& noemer, bool& isbreuk,
               bool& procent, std::string& invoer, ext& waarde);

// " - rest" for a text without "/" that starts with "-"; other texts as given.
std::string mintekst(const std::string& tekst);

// A default-constructed tbreuk is the empty fraction: empty texts, zero
// numbers, all flags false. Arithmetic neither reduces nor rebuilds the text;
// a result whose numerator or denominator does not fit in 32 bits, even in
// lowest terms, is refused: geldig becomes false and nothing else changes.
class tbreuk {
public:
    std::string invoer;
    std::string tekst;
    int32_t teller = 0;
    int32_t noemer = 0;
    ext waarde = 0;
    bool procent = false;
    bool isbreuk = false;
    bool geldig = false;

    static tbreuk Createkopie(const tbreuk& b) { return b; }
    static tbreuk Createnegatief(const tbreuk& b);
    // ReadError when the stream ends early or the value is no finite number.
    static tbreuk leesuitstream(MemoryStream& s);
    void schrijfnaarstream(MemoryStream& s) const;

    void settekst(const std::string& t);
    void maaktekst(bool alsprocent);
    void nul();
    // This := 1 - b; its fraction is the ratio of its value, also after "t/n%".
    void complement(const tbreuk& b);
    void optellen(const tbreuk& b);
    void aftrekken(const tbreuk& b);
    void vermenigvuldig(const tbreuk& b);
    // Division by a zero value makes the fraction invalid and changes nothing else.
    void delen(const tbreuk& b);
    void vereenvoudig();
};

// One term of a linear expression: e followed by the coefficient c and name.
std::string termtekst(const tbreuk& c, const std::string& e, const std::string& naam);

// Every choice of k positions out of n, in lexicographic order of the chosen
// positions.
class t_k_uit_n {
public:
    std::vector<int32_t> gekozen;
    int32_t klaatste = -1;
    int32_t nlaatste = -1;
    int32_t positie = 0;

    explicit t_k_uit_n(int32_t n);
    void eerste(int32_t k);
    bool volgende();
    // With no chosen position, positie becomes n.
    void eerstegekozen();
    bool volgendegekozen();
    int32_t volgendena(int32_t p) const;
    int32_t eerstepositie() const;

private:
    // Moves the last chosen position at or before i one place on; where it
    // was, or -1 when there is none.
    int32_t schuifop(int32_t i);
};
