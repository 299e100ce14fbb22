#pragma once
// The parser of the formula language (recursive descent, one routine per
// level of the grammar), the expression graph it builds, and the compiler's
// entry `vertaalformule`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "formula/bytecode.h"

class tsetup;

enum : uint8_t {
    knoperator = 0,
    knvariabele = 1,
    knconstante = 2,
};

// One node. Unary nodes and calls have their operand or argument list on the
// left; a list of several arguments is a chain of separator nodes (181).
class TNode {
public:
    TNode* links = nullptr;   // owned by the graph
    TNode* rechts = nullptr;  // owned by the graph
    uint8_t opcode = 0;
    std::string tekst;        // code-page bytes of the token the node came from
    uint8_t soort = knoperator;
    ext waarde = 0;           // a constant's number; a variable's index
};

// The graph owns every node; each node has at most one parent.
class tdag {
public:
    TNode* wortel = nullptr;

    TNode* maak(uint8_t opcode, const std::string& tekst, TNode* links = nullptr, TNode* rechts = nullptr);
    TNode* maakblad(uint8_t soort, ext waarde, const std::string& tekst);
    const std::vector<std::unique_ptr<TNode>>& knopen() const { return knopen_; }

private:
    std::vector<std::unique_ptr<TNode>> knopen_;
};

// Compiles a formula (UTF-8, at most 255 characters in the code page) against
// the variables of `setup`. On success the code holds at most 255 bytes
// without a zero and `aantalconstanten` entries of `constanten` are filled;
// on failure the code is empty, the count 0, and `fouttekst` holds the first
// error, found at `foutpositie` (0-based character offset, -1 when the fault
// has no place in the text).
bool vertaalformule(const std::string& tekst, std::string& code, int& aantalconstanten, const tsetup& setup,
                    std::string& fouttekst, tconstanten& constanten, int32_t* foutpositie = nullptr);

// Parses only: the graph of the formula, or false with the first error.
bool parseformule(const std::string& tekst, const tsetup& setup, tdag& dag, std::string& fouttekst,
                  int32_t& foutpositie);
