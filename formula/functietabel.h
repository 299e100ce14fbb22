#pragma once
// The names of the formula language besides bracketed variables: built-in
// functions, logical words, "@" aggregates, random draws, hidden names, and
// while the random-number lab is open the aggregates over its draws.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One name. `naam` holds code-page bytes (the hidden names use the bytes
// 0x88, 0xFB and 0xAF; every name a dialog lists is plain ASCII).
class TFunDesc {
public:
    std::string naam;
    uint8_t opcode = 0;
    int32_t argumenten = 0;  // -1: any number
    int32_t groep = 0;       // 0..3 listed by the formula dialogs, 5 and -1 hidden

    TFunDesc() = default;
    TFunDesc(std::string n, uint8_t op, int32_t args, int32_t g)
        : naam(std::move(n)), opcode(op), argumenten(args), groep(g)
    {
    }
};

// Opcode of a user function; its name is stored between square brackets.
inline constexpr uint8_t opgebruikersfunctie = 175;

class TNameTable {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TFunDesc* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    const std::vector<std::unique_ptr<TFunDesc>>& items() const { return items_; }

    // The entry whose name is the longest prefix of `tekst` (letters A to Z
    // without regard to case; the first of equal length in table order). A
    // text that starts with "[" loses the blanks after it and before the next "]".
    bool Vind(std::string_view tekst, const TFunDesc*& entry) const;
    bool FindFunctie(const std::string& naam, const TFunDesc*& entry) const;

    // Replaces the first entry with the opcode by a new one (no arguments, group 0).
    void Toevoegen(const std::string& naam, uint8_t opcode);
    void Insertpointer(std::unique_ptr<TFunDesc> entry);
    void verwijderdomein(uint8_t opcode);
    void Freepointer(const TFunDesc* entry);
    void Deletepointer(const TFunDesc* entry) { Freepointer(entry); }
    void VerwijderFunctie(const std::string& naam);

    static std::string KeyOf(const TFunDesc& entry) { return entry.naam; }
    // Case-blind comparison of the common prefix; on a tie the longer name sorts first.
    static int Compare(std::string_view a, std::string_view b);

    // The aggregates over the draws of the random-number lab, added when it
    // opens and removed when it closes (which also forgets the first draw column).
    void toevoegensimulaties();
    void verwijdersimulaties();

    // The built-in rows only.
    void maakstandaard();

private:
    void voegtoe(const char* naam, uint8_t opcode, int32_t args, int32_t groep);
    std::vector<std::unique_ptr<TFunDesc>> items_;
};

// The engine's one table; built before first use, alive for the whole run.
extern TNameTable functietabel;

// Letters A to Z compared without regard to case; every other byte exactly.
bool gelijkzonderhoofdletters(std::string_view a, std::string_view b);
