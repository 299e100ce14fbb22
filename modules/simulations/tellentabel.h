#pragma once
// The counting window's tables: n!, the variations V(m, k) and the
// combinations C(m, k) as exact decimal texts, with the texts that explain
// the selected row.
#include <cstdint>
#include <string>
#include <vector>

// The profile's number of permutation rows, kept within 20..100 when the
// tables are first built; the window writes it back to the profile.
int32_t tellenpermutatiegrens(int32_t profielwaarde);
// The largest number of objects of the variation and combination tables.
inline constexpr int32_t tellenmaxobjecten = 50;

// The exact n! in groups of three digits.
std::string tellenfaculteittekst(int32_t n);
// V(m, i) and C(m, i) for i = 0..m, m clamped to 0..50.
std::vector<std::string> tellenvariatieteksten(int32_t m);
std::vector<std::string> tellencombinatieteksten(int32_t m);

// The factors hoog, hoog - 1, ..., laag (none of them <= 0) joined by " * ";
// "1" when there are none.
std::string geefproduct(int32_t laag, int32_t hoog);

struct tpermutatielabels {
    std::string objecten, aantal, berekening, notatie;
};
tpermutatielabels tellenpermutatielabels(int32_t p);

struct tkeuzelabels {
    std::string keuze, combinatieaantal, variatieaantal, variatieberekening;
    std::string teller, noemer, breukwaarde;
};
// k out of m, with the texts of tellenvariatieteksten and
// tellencombinatieteksten for m.
tkeuzelabels tellenkeuzelabels(int32_t m, int32_t k, const std::vector<std::string>& variaties,
                               const std::vector<std::string>& combinaties);

// What a value cell shows: the text, or "Te groot om te passen" when it is
// wider than the column less 10 pixels (the value itself stays exact).
std::string tellencelwaarde(const std::string& tekst, int32_t tekstbreedte, int32_t kolombreedte);
