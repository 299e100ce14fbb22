#pragma once
// The compiled form of a formula: a short postfix byte code and a table of
// constants, and the code generator that makes it from the expression graph.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/ext80.h"

class tdag;
class TNode;

// Constants of one formula, numbered from 1 (entry 0 is unused). A push
// opcode is the constant's number, so one formula uses at most 31.
using tconstanten = std::array<ext, 501>;
inline constexpr int maxconstanten = 31;
// Bytes of code before the terminating zero.
inline constexpr size_t maxcodelengte = 255;

enum Opcode : uint8_t {
    opaftrekken = 128,
    opoptellen = 129,
    opvermenigvuldigen = 130,
    opdelen = 131,
    opmacht = 132,
    opmin = 133,
    opmax = 134,
    opabs = 137,
    opsin = 144,
    opcos = 145,
    optan = 146,
    opcot = 147,
    opexp = 148,
    opln = 149,
    oplog = 150,
    opwortel = 151,
    opkwadraat = 152,
    opsgn = 154,
    opint = 155,
    opnegatief = 158,
    oprecordbereik = 159,
    oppositief = 161,
    opgelijk = 162,
    ope = 163,
    opgroter = 164,
    opkleiner = 165,
    open_ = 166,
    opof = 167,
    opniet = 168,
    opals = 169,
    opspringnul = 170,
    opspring = 171,
    opkleinergelijk = 172,
    opgrotergelijk = 173,
    opongelijk = 174,
    opscheiding = 181,
    opcode_ = 184,
    opfac = 186,
    opbinomiaal = 187,
    opperm = 188,
    opcomb = 189,
    opatsom = 190,
    opatgem = 191,
    opatkwadraatsom = 192,
    opatsd = 193,
    opattel = 194,
    opatvar = 195,
    opatmax = 196,
    opatmin = 197,
    opatz = 198,
    oppoisson = 200,
    opbernouilli = 201,
    oprandom = 202,
    opnorm = 203,
    opuniform = 205,
    opexponentieel = 206,
    optel = 209,
    opaggregaat = 210,   // code: start of an "@" aggregate; graph and code: TelDeel
    optrekking = 211,    // V; in an "@" layout a one-byte filler before the constant
    opberekend = 212,    // a computed "@" aggregate: jump to its constant
    opsom = 213,
    opoverslaan = 215,   // a computed "@z"; also the end of a draw aggregate's body
    opgem = 220,
    opgemdeel = 221,
    opsd = 222,
    opsddeel = 223,
    opmaxtrekking = 224,
    opmintrekking = 226,
    opsomdeel = 227,
    opnvar = 230,
    opuniek = 231,
    opq1 = 232,
    opq3 = 233,
    opmediaan = 234,
    opmeddeel = 235,
    opq1deel = 236,
    opq3deel = 237,
    opscheefheid = 239,
    opkurtosis = 240,
    opscheefheiddeel = 241,
    opkurtosisdeel = 242,
    opvariabele = 255,
};

// Graph opcodes of the aggregates over the draws of an experiment.
bool istrekkingaggregaat(uint8_t op);
// The "@" aggregates over records (190..198).
inline bool isrecordaggregaat(uint8_t op) { return op >= opatsom && op <= opatz; }

// The index bytes of a variable reference: (i mod 200) + 1, (i div 200) + 1.
inline void schrijfvariabele(std::string& code, int32_t i)
{
    code += static_cast<char>(opvariabele);
    code += static_cast<char>(i % 200 + 1);
    code += static_cast<char>(i / 200 + 1);
}
inline int32_t leesvariabele(uint8_t b1, uint8_t b2) { return (b2 - 1) * 200 + b1 - 1; }

// Before code generation: min and max over V become min and max over the
// draws; V alone, V outside every draw aggregate, and "@" aggregates mixed
// with draw aggregates are refused with the reason in `fout`.
bool controleertrekkingen(tdag& dag, std::string& fout);

// Emits the code of the graph with `aantalconstanten` new constants numbered
// from 1. Code longer than 255 bytes or more than 31 constants is refused
// with the reason in `fout`.
bool maakcode(const tdag& dag, std::string& code, int& aantalconstanten, tconstanten& constanten,
              std::string& fout);
