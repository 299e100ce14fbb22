// The ".TRE" document of a regular tree, little-endian, no version:
// texts flag (u8); steps, built steps, branches (i32); a stored byte, counts,
// table, no-probabilities and numbers-in-boxes flags (u8); the step word
// (short string); N (i32) and a stored real (10 bytes); per first-level
// branch its name and typed text (short strings), cumulative probability and
// probability (10 bytes each), numerator and denominator (i32), fraction and
// percent flags (u8); and, missing in older files, the percent mode (u8).
// A negative N or a probability outside 0 to 1 is refused.
#include <cmath>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/trees/documentnaam.h"
#include "core/streamtext.h"
#include "modules/trees/kansboom.h"

void tboom::lees(MemoryStream& s)
{
    auto t = std::make_unique<tboom>();
    t->canvas = canvas;
    t->toonteksten = s.readU8() != 0;
    t->stappen = s.leesbereik(kansboomminstappen, kansboommaxstappen, "aantal stappen");
    t->gebouwdestappen = s.readI32();
    t->aantaltakken = s.leesbereik(kansboommintakken, kansboommaxtakken, "aantal takken");
    t->bewaardebyte = s.readU8();
    t->toonaantallen = s.readU8() != 0;
    t->toontabel = s.readU8() != 0;
    t->geenkansen = s.readU8() != 0;
    t->getalleninvakken = s.readU8() != 0;
    leesshortstring(s, t->stapwoord);
    t->populatiegrootte = s.leesbereik(0, INT32_MAX, "populatie");
    t->bewaardreeel = s.leeseindig();
    // A fresh root: the build below always makes the hierarchy.
    t->wortel = std::make_unique<ttak>();
    t->wortel->aantal = t->populatiegrootte;
    t->wortel->cumkans = 1;
    t->gebouwdetakken = 0;
    t->bouw();
    if (!t->geldig)
        throw ReadError("te veel stappen of takken");
    for (auto& k : t->wortel->takken) {
        leesshortstring(s, k->naam);
        leesshortstring(s, k->kanstekst);
        k->cumkans = s.leeseindig();
        k->kans = s.leeseindig();
        if (!(k->kans >= 0 && k->kans <= 1))
            throw ReadError("kans buiten 0 tot en met 1");
        k->teller = s.readI32();
        k->noemer = s.readI32();
        k->isbreuk = s.readU8() != 0;
        k->isprocent = s.readU8() != 0;
    }
    t->procenten = s.remaining() > 0 && s.readU8() != 0;
    t->herbereken();
    t->bestandsnaam = bestandsnaam;
    *this = std::move(*t);
    wortel->zeteigenaar(this);
}

MemoryStream tboom::alsstream() const
{
    // After a refused build the hierarchy is the one built before: its shape
    // goes into the file, so the file reads back.
    const int32_t st = geldig ? stappen : gebouwdestappen;
    const int32_t tk = geldig ? aantaltakken : gebouwdetakken;
    MemoryStream s;
    s.writeU8(toonteksten ? 1 : 0);
    s.writeI32(st);
    s.writeI32(gebouwdestappen);
    s.writeI32(tk);
    s.writeU8(bewaardebyte);
    s.writeU8(toonaantallen ? 1 : 0);
    s.writeU8(toontabel ? 1 : 0);
    s.writeU8(geenkansen ? 1 : 0);
    s.writeU8(getalleninvakken ? 1 : 0);
    schrijfshortstring(s, stapwoord);
    s.writeI32(populatiegrootte);
    s.writeExt(bewaardreeel);
    for (const auto& k : wortel->takken) {
        schrijfshortstring(s, k->naam);
        schrijfshortstring(s, k->kanstekst);
        s.writeExt(k->cumkans);
        s.writeExt(k->kans);
        s.writeI32(k->teller);
        s.writeI32(k->noemer);
        s.writeU8(k->isbreuk ? 1 : 0);
        s.writeU8(k->isprocent ? 1 : 0);
    }
    s.writeU8(procenten ? 1 : 0);
    return s;
}

bool tboom::bewaar(const std::string& naam)
{
    if (!bewaarbenoemd(*this, naam))
        return false;
    herbereken();
    return true;
}

std::unique_ptr<tboom> tboom::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"boomdiagram"};
    auto t = leesbenoemddocument(soort, s, naam, fout, std::make_unique<tboom>(),
                                 [](MemoryStream& s, tboom& d) { d.lees(s); });
    if (t)
        t->printen = false;
    return t;
}

std::unique_ptr<tboom> tboom::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tboom>(naam, fout);
}
