#include "formula/scanner.h"

#include <cstring>
#include <vector>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "formula/functietabel.h"

namespace {
bool iscijfer(uint8_t c) { return c >= '0' && c <= '9'; }
bool isletter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isnaamstart(uint8_t c) { return c == '@' || isletter(c) || c == 0x88 || c == 0xE3 || c == 0xFB; }

// The 80-bit value nearest to 0.1, the first decimal factor.
constexpr ext eentiende = 0.1L;

bool islogischwoord(const std::string& t)
{
    for (const char* w : {"en", "of", "niet", "AND", "OR", "NOT"})
        if (gelijkzonderhoofdletters(t, w))
            return true;
    return false;
}
} // namespace

std::unique_ptr<TToken> TScanner::geeftoken()
{
    auto t = std::make_unique<TToken>();
    scan(*t);
    return t;
}

void TScanner::scan(TToken& t)
{
    t = TToken();
    while (teken(positie_) == ' ')
        ++positie_;
    t.positie = positie_;
    const int32_t begin = positie_;
    const uint8_t c = teken(positie_);
    bool mettekst = true;
    if (c == 0) {
        t.soort = tkeinde;
    } else if (c == '.' || iscijfer(c)) {
        scangetal(t);
    } else if (c == ';') {
        t.soort = tkscheiding;
        ++positie_;
    } else if (c == '<' || c == '=' || c == '>') {
        scanvergelijking(t);
    } else if (c == '[') {
        mettekst = scanvariabele(t);
    } else if (isnaamstart(c)) {
        mettekst = scannaam(t);
    } else {
        t.soort = c;
        ++positie_;
    }
    if (!mettekst)
        return;
    t.tekst.assign(start_ + begin, static_cast<size_t>(positie_ - begin));
    if (t.soort == tknaam && islogischwoord(t.tekst))
        t.soort = tklogisch;
    laatstesoort_ = t.soort;
}

// Digits with at most one decimal separator (a point or a comma); no sign and
// no exponent. A dot right after a bracketed variable, or a dot without a
// digit after it, is a multiplication sign.
void TScanner::scangetal(TToken& t)
{
    ext factor = eentiende;
    ext waarde = 0;
    bool fractie = false;
    if (teken(positie_) == '.') {
        if (teken(positie_ + 1) == '.') {
            t.soort = tkpuntpunt;
            positie_ += 2;
            return;
        }
        if (laatstesoort_ == tkvariabele) {
            t.soort = tkmaal;
            ++positie_;
            return;
        }
        ++positie_;
        if (!iscijfer(teken(positie_))) {
            t.soort = tkmaal;
            return;
        }
        fractie = true;
    } else {
        while (iscijfer(teken(positie_))) {
            waarde = waarde * 10 + (teken(positie_) - '0');
            ++positie_;
        }
        if (teken(positie_) == '.' || teken(positie_) == ',') {
            ++positie_;
            fractie = true;
        }
    }
    if (fractie) {
        while (iscijfer(teken(positie_))) {
            waarde = waarde + (teken(positie_) - '0') * factor;
            factor = factor * eentiende;
            ++positie_;
        }
    }
    t.soort = tkgetal;
    t.waarde = waarde;
}

void TScanner::scanvergelijking(TToken& t)
{
    const uint8_t c = teken(positie_);
    const uint8_t d = teken(positie_ + 1);
    uint8_t op = 0;
    int lengte = 1;
    if (c == '<') {
        op = d == '=' ? 172 : d == '>' ? 174 : 165;
    } else if (c == '>') {
        op = d == '=' ? 173 : 164;
    } else if (d == '>') {
        op = 173;
    } else if (d == '<') {
        op = 172;
    }
    if (op == 0) {
        t.soort = tkis;
        ++positie_;
        return;
    }
    if (op != 165 && op != 164)
        lengte = 2;
    t.soort = tkvergelijking;
    t.opcode = op;
    positie_ += lengte;
}

// "[" name "]", the name trimmed and looked up without regard to case. A name
// of no variable gives the value -2 and, like a missing "]", leaves the
// scanner just after the "[". Returns whether the token keeps its text.
bool TScanner::scanvariabele(TToken& t)
{
    const char* open = start_ + positie_;
    const char* sluit = std::strchr(open + 1, ']');
    if (!sluit) {
        t.soort = tkfout;
        t.waarde = foutgeenhaak;
        t.tekst = "[";
        ++positie_;
        return false;
    }
    const char* b = open + 1;
    const char* e = sluit;
    while (b < e && *b == ' ')
        ++b;
    while (e > b && e[-1] == ' ')
        --e;
    int32_t index = -1;
    if (setup_ && setup_->variabelen)
        index = setup_->variabelen->zoekvariabele(cpnaarutf8(std::string_view(b, static_cast<size_t>(e - b))));
    t.soort = tkvariabele;
    if (index < 0) {
        t.waarde = geenvariabele;
        ++positie_;
        return false;
    }
    t.waarde = index;
    positie_ = static_cast<int32_t>(sluit - start_) + 1;
    return true;
}

// A name of the table, exactly its length consumed. An unknown name consumes
// itself (its first byte and the letters and digits after it), so that every
// scan advances.
bool TScanner::scannaam(TToken& t)
{
    const TFunDesc* f = nullptr;
    if (functietabel.Vind(std::string_view(start_ + positie_), f)) {
        t.soort = tknaam;
        t.functie = f;
        t.opcode = f->opcode;
        t.argumenten = f->argumenten;
        t.waarde = 0;
        positie_ += static_cast<int32_t>(f->naam.size());
        return true;
    }
    const int32_t begin = positie_;
    ++positie_;
    while (isletter(teken(positie_)) || iscijfer(teken(positie_)))
        ++positie_;
    t.soort = tkfout;
    t.waarde = foutonbekendenaam;
    t.tekst.assign(start_ + begin, static_cast<size_t>(positie_ - begin));
    return false;
}

namespace {
// The search of the bar labelling. A step that failed from a bar with a
// label and a depth fails again, as nothing is written until the search
// succeeds; remembering those makes the search linear in the bars.
class Strepenzoeker {
public:
    explicit Strepenzoeker(TScanner& s) : s_(s), mislukt_(256 * 2 * 258, false) {}

    bool stap(bool openen, int diepte, int32_t streeppositie)
    {
        if (diepte < 0 || diepte > 256)
            return false;
        const size_t sleutel = (static_cast<size_t>(streeppositie) * 2 + (openen ? 1 : 0)) * 258 + diepte;
        if (sleutel >= mislukt_.size() || mislukt_[sleutel])
            return false;
        bool moetopenen = openen;
        int haakjes = 0;
        bool gelukt = false;
        TToken t;
        for (;;) {
            s_.scan(t);
            const uint8_t k = t.soort;
            if (k == tkeinde || k == ')') {
                if (haakjes > 0) {
                    --haakjes;
                    continue;
                }
                gelukt = diepte == 0 && !openen;
                break;
            }
            if (k == '(') {
                ++haakjes;
            } else if (k == tknaam) {
                moetopenen = t.argumenten > 0;
            } else if (k == '*' || k == '+' || k == '-' || k == '/' || k == tkis || k == '^' || k == '{' ||
                       k == tkscheiding || k == tklogisch || k == tkvergelijking) {
                // An operand must follow, so a bar here can only open.
                moetopenen = true;
            } else if (k == '|') {
                if (haakjes > 0)
                    continue;
                const int32_t pos = s_.positie();
                const uint8_t laatste = s_.laatstesoort();
                const int32_t hier = t.positie;
                if (!moetopenen)
                    gelukt = stap(false, diepte - 1, hier);
                if (!gelukt) {
                    s_.herstel(pos, laatste);
                    gelukt = stap(true, diepte + 1, hier);
                }
                break;
            } else {
                moetopenen = false;
            }
        }
        if (gelukt)
            s_.tekst()[streeppositie] = openen ? '{' : '}';
        else
            mislukt_[sleutel] = true;
        return gelukt;
    }

private:
    TScanner& s_;
    std::vector<bool> mislukt_;
};
} // namespace

bool koppelabsoluutstrepen(TScanner& scanner, const TToken& streep)
{
    const int32_t pos = scanner.positie();
    const uint8_t laatste = scanner.laatstesoort();
    Strepenzoeker z(scanner);
    const bool gelukt = z.stap(true, 1, streep.positie);
    scanner.herstel(pos, laatste);
    return gelukt;
}
