/*
 * Keeps the formula language's names in one ordered list and finds which of them a piece of text
 * starts with. The constant rows are copied into separately allocated entries, and later additions
 * go at the end. The lab's rows are appended as a block and removed again by opcode. A lookup
 * walks the whole list, so order matters only between names of equal length. It hands out a raw
 * pointer, which stays valid until that entry is removed or maakstandaard rebuilds the list.
 */
#include "formula/functietabel.h"

#include <algorithm>

#include "formula/trekkingaggregaten.h"

namespace {
// Only a to z change, so 'a' (97) gives 65 while a byte such as 0x88 passes through whatever the
// locale.
unsigned char hoofdletter(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

// Blanks right after a leading "[" and right before the next "]" removed.
std::string strtrimhaken(std::string_view t)
{
    // Blanks inside the name stay: "[  x y ]+1" becomes "[x y]+1".
    std::string s(t);
    if (s.empty() || s[0] != '[')
        return s;
    size_t b = 1;
    while (b < s.size() && s[b] == ' ')
        ++b;
    // With two blanks b stops at 3, so 2 characters go; with none the count is 0.
    s.erase(1, b - 1);
    const size_t sluit = s.find(']');
    if (sluit != std::string::npos) {
        size_t e = sluit;
        // Stopping at 1 keeps the opening bracket when nothing stands between the two.
        while (e > 1 && s[e - 1] == ' ')
            --e;
        s.erase(e, sluit - e);
    }
    return s;
}

bool isvoorvoegsel(std::string_view naam, std::string_view tekst)
{
    // An empty name would be a prefix of every text, so it never matches.
    return !naam.empty() && naam.size() <= tekst.size() && gelijkzonderhoofdletters(naam, tekst.substr(0, naam.size()));
}

bool istrekkingsopcode(uint8_t op)
{
    // These are exactly the opcodes used in simulatierijen, and no built-in row has one. A lab row
    // with an opcode not listed here would survive verwijdersimulaties.
    switch (op) {
    case 209: case 210: case 211: case 213: case 220: case 221: case 222: case 223: case 227:
    case 230: case 231: case 232: case 233: case 234: case 235: case 236: case 237:
    case 239: case 240: case 241: case 242:
        return true;
    default:
        return false;
    }
}

struct Rij {
    const char* naam;
    uint8_t opcode;
    int32_t args;
    int32_t groep;
};

// The built-in rows, in table order.
constexpr Rij standaardrijen[] = {
    {"min", 133, -1, 0}, {"max", 134, -1, 1}, {"sin", 144, 1, 1}, {"cos", 145, 1, 1},
    {"tan", 146, 1, 1}, {"cot", 147, 1, 1}, {"abs", 137, 1, 1}, {"exp", 148, 1, 0},
    {"ln", 149, 1, 0}, {"log", 150, 1, 1}, {"sqrt", 151, 1, 1}, {"sqr", 152, 1, 1},
    {"sgn", 154, 1, 1}, {"int", 155, 1, 1}, {"\x88", 163, 0, 5}, {"\xFB", 151, 1, 5},
    {"als", 169, 3, 0}, {"if", 169, 3, -1}, {"en", 166, 1, -1}, {"niet", 168, 1, 0},
    {"of", 167, 1, -1}, {"if\xAF", 159, 2, 5}, {"@gem", 191, 1, 2}, {"@som", 190, 1, 2},
    {"@tel", 194, 1, 2}, {"@var", 195, 1, 2}, {"@kwadraatsom", 192, 1, 2}, {"@sd", 193, 1, 2},
    {"@z", 198, 1, 2}, {"@max", 196, 1, 2}, {"@min", 197, 1, 2}, {"and", 166, 1, -1},
    {"not", 168, 1, 0}, {"or", 167, 1, -1}, {"Poisson", 200, 1, 3}, {"Bernouilli", 201, 1, 3},
    {"Random", 202, 1, 3}, {"Binomial", 187, 2, 3}, {"Norm", 203, 2, 3}, {"exponentieel", 206, 1, 3},
    {"Uniform", 205, 1, 3}, {"code", 184, -1, 5}, {"perm", 188, 2, 1}, {"comb", 189, 2, 1},
    {"fac", 186, 1, 1},
};

// The lab's rows, in the order they are added. The skewness and kurtosis of a
// part take (x; lo; hi) like every other part form.
constexpr Rij simulatierijen[] = {
    {"TelDeel", 210, 3, -1}, {"SDdeel", 223, 3, -1}, {"gemdeel", 221, 3, -1}, {"countpart", 210, 3, -1},
    {"SomDeel", 227, 3, -1}, {"sumpart", 227, 3, -1}, {"meanpart", 221, 3, -1}, {"SDpart", 223, 3, -1},
    {"meddeel", 235, 3, -1}, {"q1deel", 236, 3, -1}, {"q3deel", 237, 3, -1}, {"Som", 213, 1, -1},
    {"V", 211, 0, -1}, {"gem", 220, 1, -1}, {"SD", 222, 1, -1}, {"nvar", 230, 0, -1},
    {"gemdeel", 221, 3, -1}, {"Tel", 209, 1, -1}, {"count", 209, 1, -1}, {"Sum", 213, 1, -1},
    {"mean", 220, 1, -1}, {"med", 234, 1, -1}, {"median", 234, 1, -1}, {"q1", 232, 1, -1},
    {"q3", 233, 1, -1}, {"uniekegetallen", 231, 1, -1}, {"uniquenumbers", 231, 1, -1}, {"SD", 222, 1, -1},
    {"nvar", 230, 0, -1}, {"scheefheiddeel", 241, 3, -1}, {"kurtosisdeel", 242, 3, -1},
    {"skewnesspart", 241, 3, -1}, {"skewness", 239, 1, -1}, {"curtosispart", 242, 3, -1},
    {"countpart", 210, 3, -1}, {"count", 209, 1, -1}, {"Scheefheid", 239, 1, -1}, {"skewness", 239, 1, -1},
    {"Kurtosis", 240, 1, -1}, {"curtosis", 240, 1, -1},
};
} // namespace

TNameTable functietabel = [] {
    TNameTable t;
    t.maakstandaard();
    return t;
}();

bool gelijkzonderhoofdletters(std::string_view a, std::string_view b)
{
    // Equal lengths also keep b[i] in range in the loop.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (hoofdletter(static_cast<unsigned char>(a[i])) != hoofdletter(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void TNameTable::voegtoe(const char* naam, uint8_t opcode, int32_t args, int32_t groep)
{
    // Each entry has its own allocation, so growth of the vector does not move it and pointers
    // from Vind survive additions.
    items_.push_back(std::make_unique<TFunDesc>(naam, opcode, args, groep));
}

void TNameTable::maakstandaard()
{
    // This drops user functions and lab rows too, and ends every pointer handed out earlier.
    items_.clear();
    for (const Rij& r : standaardrijen)
        voegtoe(r.naam, r.opcode, r.args, r.groep);
}

bool TNameTable::Vind(std::string_view tekst, const TFunDesc*& entry) const
{
    // Declared outside the block because t goes on viewing it during the search.
    std::string kopie;
    std::string_view t = tekst;
    if (!t.empty() && t[0] == '[') {
        kopie = strtrimhaken(tekst);
        t = kopie;
    }
    entry = nullptr;
    // For "median(V)" with the lab open, "med" matches first and the longer "median" then replaces
    // it.
    for (const auto& e : items_)
        if (isvoorvoegsel(e->naam, t) && (!entry || e->naam.size() > entry->naam.size()))
            entry = e.get();
    return entry != nullptr;
}

bool TNameTable::FindFunctie(const std::string& naam, const TFunDesc*& entry) const
{
    // The closing bracket makes the prefix search cover the whole name: "[f]" does not match
    // "[fg]".
    return Vind("[" + naam + "]", entry);
}

void TNameTable::Toevoegen(const std::string& naam, uint8_t opcode)
{
    // Removal comes first; afterwards the search by opcode could hit the new entry.
    verwijderdomein(opcode);
    items_.push_back(std::make_unique<TFunDesc>(naam, opcode, 0, 0));
}

void TNameTable::Insertpointer(std::unique_ptr<TFunDesc> entry)
{
    if (!entry)
        return;
    // User functions arrive with a bare name and get the brackets that FindFunctie and
    // VerwijderFunctie search for.
    if (entry->opcode == opgebruikersfunctie)
        entry->naam = "[" + entry->naam + "]";
    items_.push_back(std::move(entry));
}

void TNameTable::verwijderdomein(uint8_t opcode)
{
    // Opcodes can be shared: 166 belongs to both "en" and "and", and only the earlier one would
    // go.
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e->opcode == opcode; });
    if (it != items_.end())
        items_.erase(it);
}

void TNameTable::Freepointer(const TFunDesc* entry)
{
    // Matches by address, so null or a pointer from elsewhere removes nothing.
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e.get() == entry; });
    if (it != items_.end())
        items_.erase(it);
}

void TNameTable::VerwijderFunctie(const std::string& naam)
{
    const std::string gezocht = "[" + naam + "]";
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) {
        // The opcode test spares other kinds of entry that happen to have the same bracketed name.
        return e->opcode == opgebruikersfunctie && gelijkzonderhoofdletters(e->naam, gezocht);
    });
    if (it != items_.end())
        items_.erase(it);
}

int TNameTable::Compare(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int d = hoofdletter(static_cast<unsigned char>(a[i])) - hoofdletter(static_cast<unsigned char>(b[i]));
        if (d != 0)
            return d;
    }
    // "sin" against "sinus" gives 5 - 3 = 2, positive, so "sinus" comes first. Zero means equal
    // apart from case.
    return static_cast<int>(b.size()) - static_cast<int>(a.size());
}

void TNameTable::toevoegensimulaties()
{
    // A second call appends the rows again; verwijdersimulaties clears every copy.
    for (const Rij& r : simulatierijen)
        voegtoe(r.naam, r.opcode, r.args, r.groep);
}

void TNameTable::verwijdersimulaties()
{
    std::erase_if(items_, [](const auto& e) { return istrekkingsopcode(e->opcode); });
    eerstetrekking = -1;
}
