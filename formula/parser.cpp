/*
 * Turns the text of a formula into an expression graph and, through `vertaalformule`, into code.
 * The text is first copied as code-page bytes into a zero-terminated buffer; the parser then pulls
 * tokens from the scanner one at a time and lets the graph make its nodes, each routine handing
 * its subtree up to the looser level that called it. Parsing goes on after an error, but just the
 * first message and its position are kept, and a graph counts as valid only when no message was
 * recorded. Compilation adds a check of the draws and the making of the code, each run only when
 * the step before it succeeded.
 */
#include "formula/parser.h"

#include <array>
#include <cstring>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "formula/functietabel.h"
#include "formula/scanner.h"

// The graph keeps the ownership and hands out a bare pointer. That pointer stays valid while
// `knopen_` grows, since the vector moves its unique_ptrs and not the nodes themselves.
TNode* tdag::maak(uint8_t opcode, const std::string& tekst, TNode* links, TNode* rechts)
{
    auto n = std::make_unique<TNode>();
    n->opcode = opcode;
    n->tekst = tekst;
    n->links = links;
    n->rechts = rechts;
    knopen_.push_back(std::move(n));
    return knopen_.back().get();
}

TNode* tdag::maakblad(uint8_t soort, ext waarde, const std::string& tekst)
{
    TNode* n = maak(0, tekst);
    n->soort = soort;
    n->waarde = waarde;
    return n;
}

namespace {
// Longest text of an error message, in code-page characters.
constexpr size_t maxfoutlengte = 255;

// Tokens that can start a factor and so imply a multiplication when they directly follow another
// one. "+" and "-" are left out because they continue a sum there, and "^" because it is read as a
// power.
bool isnevenschikbaar(uint8_t k)
{
    return k == tkvariabele || k == tknaam || k == tkgetal || k == '(' || k == '{' || k == '|';
}

// A token as the user can read it in a message: its own text (an unknown
// name, a "[" without "]" and a tab included); the end of the text is none.
std::string leesbaar(const TToken& t)
{
    if (t.soort == tkeinde)
        return "";
    std::string s = t.tekst;
    // A variable token whose name was not found has no text, because the scanner stops just after
    // its "[".
    if (s.empty())
        s = t.soort == tkvariabele ? "[" : std::string(1, static_cast<char>(t.soort));
    return cpnaarutf8(s);
}

class Parser {
public:
    Parser(char* tekst, const tsetup& setup, tdag& dag) : scanner_(tekst, &setup), setup_(setup), dag_(dag) {}

    // Accepts a sum, or two sums with "=" between them, followed by the end of the text. Other
    // comparisons are read only inside a condition.
    bool parseformule()
    {
        fout_.clear();
        volgendetoken();
        TNode* w = parsesom();
        if (huidig_.soort == tkis) {
            volgendetoken();
            TNode* r = parsesom();
            w = dag_.maak(opgelijk, "=", w, r);
        }
        // The scanner skips spaces, so asking for one here serves to report the token that was
        // left over.
        if (huidig_.soort != tkeinde)
            verwachtteken(' ');
        // The root is set even after an error; the return value decides whether the graph may be
        // used.
        dag_.wortel = w;
        if (fout_.empty() && !w) {
            fout_ = "foute formule";
            foutpositie_ = huidig_.positie;
        }
        return fout_.empty();
    }

    const std::string& fout() const { return fout_; }
    int32_t foutpositie() const { return foutpositie_; }

private:
    void volgendetoken() { scanner_.scan(huidig_); }

    // Records the position before moving on, so it points at the offending token. Later messages
    // are dropped, as they may merely follow from the first. Moving on at the end of the text is
    // harmless: the scanner gives the end token again.
    void meldfout(const std::string& melding)
    {
        if (fout_.empty()) {
            fout_ = cplinks(melding, maxfoutlengte);
            foutpositie_ = huidig_.positie;
        }
        volgendetoken();
    }

    // `c` is compared with the kind of the token, which for a single-character token is that
    // character. A kind such as `tknaam` can therefore be passed too.
    void verwachtteken(char c)
    {
        if (huidig_.soort == static_cast<uint8_t>(c))
            volgendetoken();
        else
            meldfout(std::string(1, c) + " verwacht ipv " + leesbaar(huidig_));
    }

    // condition: relation { en relation | of relation }
    TNode* parselogisch()
    {
        TNode* n = parserelatie();
        // Both words have the same rank and group from the left: "a of b en c" becomes (a of b) en
        // c.
        while (huidig_.soort == tklogisch && (huidig_.opcode == open_ || huidig_.opcode == opof)) {
            const uint8_t op = huidig_.opcode;
            const std::string t = huidig_.tekst;
            volgendetoken();
            TNode* r = parserelatie();
            n = dag_.maak(op, t, n, r);
        }
        return n;
    }

    // relation: negation { comparison negation | "=" negation }
    TNode* parserelatie()
    {
        TNode* n = parseniet();
        while (huidig_.soort == tkvergelijking || huidig_.soort == tkis) {
            // The scanner gives "=" a kind of its own without an opcode, so the opcode is filled
            // in here. It is copied, like the text, before the next token overwrites `huidig_`.
            const uint8_t op = huidig_.soort == tkis ? static_cast<uint8_t>(opgelijk) : huidig_.opcode;
            const std::string t = huidig_.tekst;
            volgendetoken();
            TNode* r = parseniet();
            n = dag_.maak(op, t, n, r);
        }
        return n;
    }

    // negation: niet negation | "(" condition ")" | sum
    TNode* parseniet()
    {
        // The nested condition may be a plain sum, since each level falls through to `parsesom`:
        // in "(3 + 4) = 7" this returns the sum and `parserelatie` compares it with 7.
        if (huidig_.soort == '(') {
            volgendetoken();
            TNode* n = parselogisch();
            verwachtteken(')');
            return n;
        }
        if (huidig_.soort == tklogisch && huidig_.opcode == opniet) {
            const std::string t = huidig_.tekst;
            volgendetoken();
            // The operand is a negation, not a relation, so "niet a = b" is read as (niet a) = b.
            TNode* a = parseniet();
            return dag_.maak(opniet, t, a);
        }
        return parsesom();
    }

    // Builds the tree from the left, so 8 - 3 - 2 is (8 - 3) - 2 = 3.
    TNode* parsesom()
    {
        TNode* n = parseproduct();
        while (huidig_.soort == '+' || huidig_.soort == '-') {
            const uint8_t op = huidig_.soort == '+' ? opoptellen : opaftrekken;
            const std::string t = huidig_.tekst;
            volgendetoken();
            TNode* r = parseproduct();
            n = dag_.maak(op, t, n, r);
        }
        return n;
    }

    // product: power { "*" power | "/" power | power written right after }
    TNode* parseproduct()
    {
        TNode* n = parsemacht();
        for (;;) {
            uint8_t op;
            std::string t;
            if (huidig_.soort == '*' || huidig_.soort == '/') {
                op = huidig_.soort == '*' ? opvermenigvuldigen : opdelen;
                t = huidig_.tekst;
                volgendetoken();
            } else if (isnevenschikbaar(huidig_.soort)) {
                // The current token already starts the right operand, so it is not skipped. An
                // implied multiplication ranks equal to "/": 6/2(3) is (6/2) * 3 = 9.
                op = opvermenigvuldigen;
                t = "*";
            } else {
                return n;
            }
            TNode* r = parsemacht();
            n = dag_.maak(op, t, n, r);
        }
    }

    // power: factor [ "^" factor ]
    TNode* parsemacht()
    {
        TNode* n = parsefactor();
        // One "^" is taken here, so a power in the exponent needs brackets, as in 2^(3^2).
        if (huidig_.soort == '^') {
            volgendetoken();
            TNode* r = parsefactor();
            n = dag_.maak(opmacht, "^", n, r);
        }
        return n;
    }

    // Reads one operand. A null result means there was none; callers may still hang it in a node,
    // because the parse as a whole then fails.
    TNode* parsefactor()
    {
        const uint8_t k = huidig_.soort;
        if (k == '+' || k == '-') {
            const std::string t = huidig_.tekst;
            volgendetoken();
            // The sign applies to a whole power: -2^2 is -(2^2) = -4. As an exponent is itself a
            // factor, 2^-1 is accepted too.
            TNode* a = parsemacht();
            return dag_.maak(k == '+' ? oppositief : opnegatief, t, a);
        }
        if (k == tkgetal) {
            TNode* n = dag_.maakblad(knconstante, huidig_.waarde, huidig_.tekst);
            volgendetoken();
            return n;
        }
        if (k == tkvariabele)
            return parsevariabele();
        if (k == tknaam)
            return parseaanroep();
        // An unknown name or a "[" without "]" stays the current token: the
        // construct around it reports it as the character it expected there.
        if (k == tkfout)
            return nullptr;
        if (k == '(') {
            volgendetoken();
            TNode* n = parsesom();
            verwachtteken(')');
            return n;
        }
        if (k == '|' || k == '{') {
            // Pairing overwrites the bars in the scanner's text with braces: "|3 - |4||" becomes
            // "{3 - {4}}". This token was read before that and still has the kind "|", but the
            // bars after it are scanned as braces, which is why "}" is expected at the end.
            if (k == '|' && !koppelabsoluutstrepen(scanner_, huidig_)) {
                meldfout("fout absoluut teken");
                return nullptr;
            }
            volgendetoken();
            TNode* a = parsesom();
            TNode* n = dag_.maak(opabs, "abs", a);
            verwachtteken('}');
            return n;
        }
        // A "^" where an operand should start introduces the base of a logarithm. With ^2, the
        // logarithm's name and 8, the node gets 8 on the left and the base 2 on the right; a call
        // without a base leaves the right side null.
        if (k == '^') {
            volgendetoken();
            TNode* grondtal = parsefactor();
            if (huidig_.soort != tknaam || huidig_.opcode != oplog) {
                meldfout("logaritme verwacht");
                return nullptr;
            }
            const std::string t = huidig_.tekst;
            verwachtteken(static_cast<char>(tknaam));
            int aantal = 0;
            TNode* a = parseargumenten(1, t, aantal);
            return dag_.maak(oplog, t, a, grondtal);
        }
        // The end token has no text, so an operand missing at the end gets the general message.
        if (!huidig_.tekst.empty() && huidig_.tekst[0] != ' ')
            meldfout("dit symbool wordt niet verwacht: " + leesbaar(huidig_));
        else
            meldfout("foute formule");
        return nullptr;
    }

    TNode* parsevariabele()
    {
        TNode* n = dag_.maakblad(knvariabele, huidig_.waarde, huidig_.tekst);
        if (huidig_.waarde == geenvariabele) {
            meldfout("[ wordt niet gevolgd door een geldige gebruikersfunctie");
            return n;
        }
        const int32_t i = static_cast<int32_t>(huidig_.waarde);
        // The record number is no variable of the setup's list, so it has no kind to check.
        if (i != recordnummervariabele && i >= 0 && i < setup_.variabelen->Count()) {
            const tvariabele* v = setup_.variabelen->Items(i);
            if (v->soort != soortgeheel && v->soort != soortreal && v->soort != soortcategorie) {
                meldfout("variabele " + v->naam + " (" + soortnaam(v->soort) + ") kan niet in een formule staan");
                return n;
            }
        }
        volgendetoken();
        return n;
    }

    // A name of the table: its arguments by its count; "als", "Tel" and
    // "TelDeel" take a condition first.
    TNode* parseaanroep()
    {
        const std::string t = huidig_.tekst;
        const uint8_t op = huidig_.opcode;
        const int32_t n = huidig_.argumenten;
        volgendetoken();
        // The condition goes on the left and the two values on the right, under one separator
        // node: for "als(V > 3; 1; 0)" these are V > 3 and the pair 1; 0. `aantal` counts the
        // values without the condition, hence the required 2.
        if (op == opals || op == opaggregaat) {
            verwachtteken('(');
            TNode* c = parselogisch();
            verwachtteken(';');
            int aantal = 0;
            TNode* waarden = parseargumentlijst(1, aantal);
            sluitlijst(aantal, 2, t);
            return dag_.maak(op, t, c, waarden);
        }
        if (op == optel) {
            verwachtteken('(');
            TNode* c = parselogisch();
            verwachtteken(')');
            return dag_.maak(op, t, c);
        }
        // An exponent may stand between name and argument: for a function f of one argument,
        // f^2(3) means f(3)^2. `parsefactor` stops after the 2, which leaves (3) as the argument.
        TNode* exponent = nullptr;
        if (huidig_.soort == '^') {
            volgendetoken();
            exponent = parsefactor();
        }
        int aantal = 0;
        TNode* a = parseargumenten(n, t, aantal);
        TNode* aanroep = dag_.maak(op, t, a);
        if (exponent)
            return dag_.maak(opmacht, "^", aanroep, exponent);
        return aanroep;
    }

    // Without brackets a single argument takes in the powers written right after each other and
    // stops at any operator: "f 2[V] + 1" is f(2 * V) + 1. With brackets it ends at the ")", so
    // f(2)3 is f(2) * 3.
    TNode* parseargumenten(int32_t n, const std::string& naam, int& aantal)
    {
        aantal = 0;
        if (n == 0)
            return nullptr;
        if (n == 1 && huidig_.soort != '(') {
            TNode* a = parsemacht();
            while (isnevenschikbaar(huidig_.soort)) {
                TNode* b = parsemacht();
                a = dag_.maak(opvermenigvuldigen, "*", a, b);
            }
            aantal = 1;
            return a;
        }
        verwachtteken('(');
        TNode* a = parseargumentlijst(n - 1, aantal);
        sluitlijst(aantal, n, naam);
        return a;
    }

    // The ")" of an argument list; a function of a fixed count of two or more
    // arguments given fewer is refused, since it would take a value that is no
    // argument of it.
    void sluitlijst(int aantal, int32_t nodig, const std::string& naam)
    {
        // Too many arguments need no test here: the list stops at its limit, and the ";" that
        // remains is reported where ")" was expected.
        if (nodig >= 2 && aantal < nodig && huidig_.soort == ')')
            meldfout("te weinig argumenten voor " + cpnaarutf8(naam));
        else
            verwachtteken(')');
    }

    // `m` is how many more arguments may follow; a negative value sets no limit, as it does not
    // count down to 0. The chain nests to the right: 1; 2; 3 becomes 1; (2; 3).
    TNode* parseargumentlijst(int32_t m, int& aantal)
    {
        TNode* a = parsesom();
        ++aantal;
        if (m != 0 && huidig_.soort == tkscheiding) {
            volgendetoken();
            TNode* rest = parseargumentlijst(m - 1, aantal);
            return dag_.maak(opscheiding, ";", a, rest);
        }
        return a;
    }

    TScanner scanner_;
    // The one token of lookahead. A parse routine starts with the first token of its construct
    // here and, on success, leaves the first token after it.
    TToken huidig_;
    const tsetup& setup_;
    tdag& dag_;
    std::string fout_;
    int32_t foutpositie_ = -1;
};

// The formula as code-page bytes in a zero-terminated working copy; false
// with the message when the text cannot stand as a formula.
bool maakwerkkopie(const std::string& tekst, std::array<char, 256>& buffer, std::string& fout, int32_t& positie)
{
    std::string utf8 = tekst;
    // The square-root sign has no code-page byte; it means the name 0xFB.
    for (size_t p; (p = utf8.find("\xE2\x88\x9A")) != std::string::npos;)
        utf8.replace(p, 3, "\xC3\xBB");
    const std::string cp = utf8naarcp(utf8);
    // One byte is kept for the closing zero, so 255 characters fit. The reported position 255,
    // counted from 0, is that of the first character too many.
    if (cp.size() > buffer.size() - 1) {
        fout = "formule te lang: hoogstens 255 tekens";
        positie = static_cast<int32_t>(buffer.size() - 1);
        return false;
    }
    // The scanner takes a zero byte as the end of the text, so whatever followed one would be
    // silently ignored.
    const size_t nul = cp.find('\0');
    if (nul != std::string::npos) {
        fout = "foute formule";
        positie = static_cast<int32_t>(nul);
        return false;
    }
    buffer.fill(0);
    std::memcpy(buffer.data(), cp.data(), cp.size());
    return true;
}
} // namespace

bool parseformule(const std::string& tekst, const tsetup& setup, tdag& dag, std::string& fouttekst,
                  int32_t& foutpositie)
{
    fouttekst.clear();
    foutpositie = -1;
    // The buffer is needed only during this call, since the nodes hold their own copies of the
    // token texts.
    std::array<char, 256> buffer;
    if (!maakwerkkopie(tekst, buffer, fouttekst, foutpositie))
        return false;
    Parser p(buffer.data(), setup, dag);
    if (p.parseformule())
        return true;
    fouttekst = p.fout();
    foutpositie = p.foutpositie();
    return false;
}

bool vertaalformule(const std::string& tekst, std::string& code, int& aantalconstanten, const tsetup& setup,
                    std::string& fouttekst, tconstanten& constanten, int32_t* foutpositie)
{
    code.clear();
    aantalconstanten = 0;
    int32_t positie = -1;
    bool gelukt = false;
    try {
        tdag dag;
        // `positie` is filled by the parser alone; an error from the later two steps leaves it at
        // -1.
        if (parseformule(tekst, setup, dag, fouttekst, positie) && controleertrekkingen(dag, fouttekst))
            gelukt = maakcode(dag, code, aantalconstanten, constanten, fouttekst);
    } catch (const std::exception&) {
        fouttekst = "foute formule";
        gelukt = false;
    }
    // A failed step may have left part of the code behind. `constanten` is not reset here; the
    // count 0 says that none of its entries belong to a formula.
    if (!gelukt) {
        code.clear();
        aantalconstanten = 0;
        if (fouttekst.empty())
            fouttekst = "foute formule";
    }
    if (foutpositie)
        *foutpositie = gelukt ? -1 : positie;
    return gelukt;
}
