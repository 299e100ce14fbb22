#include "formula/bytecode.h"

#include <algorithm>
#include <cmath>

#include "formula/parser.h"
#include "formula/trekkingaggregaten.h"

bool istrekkingaggregaat(uint8_t op)
{
    switch (op) {
    case optel: case opaggregaat: case opsom: case opgem: case opgemdeel: case opsd: case opsddeel:
    case opmaxtrekking: case opmintrekking: case opsomdeel: case opuniek: case opq1: case opq3:
    case opmediaan: case opmeddeel: case opq1deel: case opq3deel: case opscheefheid: case opkurtosis:
    case opscheefheiddeel: case opkurtosisdeel:
        return true;
    default:
        return false;
    }
}

namespace {
// Whether the subtree holds V outside every draw aggregate; the bodies of
// those bind their own V.
bool bevattrekking(const TNode* n)
{
    if (!n)
        return false;
    if (n->soort != knoperator)
        return false;
    if (n->opcode == optrekking)
        return true;
    if (istrekkingaggregaat(n->opcode))
        return false;
    return bevattrekking(n->links) || bevattrekking(n->rechts);
}

bool bevatopcode(const TNode* n, bool (*test)(uint8_t))
{
    if (!n || n->soort != knoperator)
        return false;
    return test(n->opcode) || bevatopcode(n->links, test) || bevatopcode(n->rechts, test);
}

// The deepest nesting of draw aggregates: each level runs its body once per
// draw, so the cost grows as the number of draws to that power. Bounds are
// evaluated outside the body and do not nest.
int trekdiepte(const TNode* n)
{
    if (!n || n->soort != knoperator)
        return 0;
    if (!istrekkingaggregaat(n->opcode))
        return std::max(trekdiepte(n->links), trekdiepte(n->rechts));
    const TNode* lichaam = n->links;
    const TNode* grenzen = nullptr;
    if (n->opcode == opaggregaat) {
        grenzen = n->rechts;
    } else if (lichaam && lichaam->opcode == opscheiding && lichaam->soort == knoperator &&
               n->opcode != opmaxtrekking && n->opcode != opmintrekking) {
        grenzen = lichaam->rechts;
        lichaam = lichaam->links;
    }
    return std::max(1 + trekdiepte(lichaam), trekdiepte(grenzen));
}

// The part form of an aggregate over all draws written with one argument.
uint8_t deelvorm(uint8_t op)
{
    switch (op) {
    case optel: return opaggregaat;
    case opsom: return opsomdeel;
    case opgem: return opgemdeel;
    case opsd: return opsddeel;
    case opscheefheid: return opscheefheiddeel;
    case opkurtosis: return opkurtosisdeel;
    default: return 0;
    }
}

class Codemaker {
public:
    Codemaker(std::string& code, int& aantal, tconstanten& c) : code_(code), aantal_(aantal), constanten_(c) {}

    void genereer(const TNode* n)
    {
        if (!n)
            return;
        if (n->soort == knconstante) {
            constante(n->waarde);
            return;
        }
        if (n->soort == knvariabele) {
            schrijfvariabele(code_, static_cast<int32_t>(std::nearbyint(n->waarde)));
            return;
        }
        const uint8_t op = n->opcode;
        if (op == opals) {
            als(n);
        } else if (isrecordaggregaat(op)) {
            recordaggregaat(n);
        } else if (deelvorm(op)) {
            constante(1.0L);
            constante(aantaltrekkingen);
            overtrekkingen(deelvorm(op), n->links);
        } else if (op == opmaxtrekking || op == opmintrekking || (op >= opuniek && op <= opmediaan)) {
            overtrekkingen(op, n->links);
        } else if (op == opaggregaat) {
            // TelDeel: the condition on the left, the bounds on the right.
            begrensd(op, n->rechts, n->links);
        } else if (op == opgemdeel || op == opsddeel || op == opsomdeel || (op >= opmeddeel && op <= opq3deel) ||
                   op == opscheefheiddeel || op == opkurtosisdeel) {
            // (x; lo; hi): the bounds first, then the body.
            const TNode* lijst = n->links;
            const TNode* x = lijst && lijst->opcode == opscheiding ? lijst->links : lijst;
            const TNode* grenzen = lijst && lijst->opcode == opscheiding ? lijst->rechts : nullptr;
            begrensd(op, grenzen, x);
        } else if (op == optrekking) {
            byte(optrekking);
            byte(1);
            byte(1);
        } else if (op == oplog && n->rechts) {
            // The logarithm to a base: the quotient of the two base-10 logarithms.
            genereer(n->links);
            byte(oplog);
            genereer(n->rechts);
            byte(oplog);
            byte(opdelen);
        } else {
            genereer(n->links);
            genereer(n->rechts);
            byte(op);
        }
    }

private:
    void byte(unsigned b) { code_ += static_cast<char>(static_cast<uint8_t>(b)); }

    void constante(ext w)
    {
        ++aantal_;
        if (aantal_ < static_cast<int>(constanten_.size()))
            constanten_[static_cast<size_t>(aantal_)] = w;
        byte(static_cast<unsigned>(aantal_));
    }

    // op x 215: a draw aggregate's body x, closed by its end byte.
    void overtrekkingen(unsigned op, const TNode* x)
    {
        byte(op);
        genereer(x);
        byte(opoverslaan);
    }

    // The two bounds first, then the aggregate op over x.
    void begrensd(unsigned op, const TNode* grenzen, const TNode* x)
    {
        genereer(grenzen ? grenzen->links : nullptr);
        genereer(grenzen ? grenzen->rechts : nullptr);
        overtrekkingen(op, x);
    }

    // A jump op with a length byte to fill in later; the length byte's place.
    size_t sprong(unsigned op)
    {
        byte(op);
        const size_t p = code_.size();
        byte(1);
        return p;
    }

    // The bytes n's code takes.
    size_t codelengte(const TNode* n)
    {
        const size_t begin = code_.size();
        genereer(n);
        return code_.size() - begin;
    }

    // c 170 o1 a 171 o2 b: a false condition jumps to b, the end of a past b.
    void als(const TNode* n)
    {
        const TNode* waarden = n->rechts;
        genereer(n->links);
        const size_t p1 = sprong(opspringnul);
        const size_t lengtea = codelengte(waarden ? waarden->links : nullptr);
        const size_t p2 = sprong(opspring);
        const size_t lengteb = codelengte(waarden ? waarden->rechts : nullptr);
        code_[p1] = static_cast<char>(static_cast<uint8_t>(lengtea + 3));
        code_[p2] = static_cast<char>(static_cast<uint8_t>(lengteb + 1));
    }

    // 210 o x op 211 k, for "@z" further 128 k+1 131; the offset leads from
    // its own byte to k.
    void recordaggregaat(const TNode* n)
    {
        const size_t po = sprong(opaggregaat);
        const size_t lengtex = codelengte(n->links);
        byte(n->opcode);
        byte(optrekking);
        constante(0);
        code_[po] = static_cast<char>(static_cast<uint8_t>(lengtex + 3));
        if (n->opcode == opatz) {
            byte(opaftrekken);
            constante(0);
            byte(opdelen);
        }
    }

    std::string& code_;
    int& aantal_;
    tconstanten& constanten_;
};
} // namespace

bool controleertrekkingen(tdag& dag, std::string& fout)
{
    // Knots are made children first, so an inner min or max is decided first.
    for (const auto& k : dag.knopen()) {
        if (k->soort != knoperator)
            continue;
        if (k->opcode == opmin && bevattrekking(k->links))
            k->opcode = opmintrekking;
        else if (k->opcode == opmax && bevattrekking(k->links))
            k->opcode = opmaxtrekking;
    }
    if (bevattrekking(dag.wortel)) {
        fout = "V kan alleen binnen een functie over de trekkingen staan";
        return false;
    }
    if (trekdiepte(dag.wortel) > maxtrekdiepte) {
        fout = "functies over de trekkingen staan hoogstens twee diep in elkaar";
        return false;
    }
    if (bevatopcode(dag.wortel, isrecordaggregaat) && bevatopcode(dag.wortel, istrekkingaggregaat)) {
        fout = "@-functies en functies over de trekkingen gaan niet samen in één formule";
        return false;
    }
    return true;
}

bool maakcode(const tdag& dag, std::string& code, int& aantalconstanten, tconstanten& constanten,
              std::string& fout)
{
    code.clear();
    aantalconstanten = 0;
    Codemaker m(code, aantalconstanten, constanten);
    m.genereer(dag.wortel);
    if (aantalconstanten > maxconstanten) {
        fout = "te veel getallen in de formule: hoogstens " + std::to_string(maxconstanten);
    } else if (code.size() > maxcodelengte) {
        fout = "formule te lang: de vertaalde formule is groter dan " + std::to_string(maxcodelengte) + " bytes";
    } else if (code.empty() || code.find('\0') != std::string::npos) {
        fout = "foute formule";
    } else {
        return true;
    }
    code.clear();
    aantalconstanten = 0;
    return false;
}
