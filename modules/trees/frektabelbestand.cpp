// The ".qxf" document of a population grid, little-endian: the seven
// category names as short strings (green, blue, white, circle, cross, no
// circle, no cross); i32 rows and columns; the cells column by column; when
// both sizes are 0 the tree order (4 bytes), the twelve i32 cell counts and
// a block of nine i32; the explanation as a short-string list. Nothing in
// the file is trusted before it is checked against the bytes left.
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/trees/documentnaam.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/regellijst.h"

namespace {

// Tree orders of a table file: distinct variables ended by the end mark.
bool frekb_goedevolgorde(const std::array<uint8_t, 4>& v)
{
    bool gezien[3] = {false, false, false};
    for (const uint8_t x : v) {
        if (x == volgordeeinde)
            return true;
        if (x > volgordeeinde || gezien[x])
            return false;
        gezien[x] = true;
    }
    return false;
}

}  // namespace

void tfrektabel::lees(MemoryStream& s)
{
    tfrektabel t;
    t.bestandsnaam = bestandsnaam;
    for (std::string* naam : {&t.naamgroen, &t.naamblauw, &t.naamwit, &t.naamcirkel, &t.naamkruis,
                              &t.naamgeencirkel, &t.naamgeenkruis})
        leesshortstring(s, *naam);
    t.rijen = s.leesbereik(0, INT32_MAX, "aantal rijen");
    t.kolommen = s.leesbereik(0, INT32_MAX, "aantal kolommen");
    // The window makes grids of at least one row and one column, and the
    // 0 by 0 form that holds counts instead. A grid with one size 0 takes no
    // cell bytes, so its other size would go unchecked (a huge column count
    // still makes one list per column): refused, whatever follows it.
    if ((t.rijen == 0) != (t.kolommen == 0))
        throw ReadError("lege afmeting");
    s.eisruimte(uint64_t(t.rijen) * uint64_t(t.kolommen), 1);
    t.raster.assign(size_t(t.kolommen), {});
    for (auto& kolom : t.raster) {
        const uint8_t* p = s.take(size_t(t.rijen));
        kolom.assign(p, p + t.rijen);
        for (const uint8_t c : kolom)
            if (c >= 12 && c < celuitgesloten)
                throw ReadError("ongeldige cel");
    }
    if (t.rijen == 0 && t.kolommen == 0) {
        s.read(t.volgorde.data(), 4);
        if (!frekb_goedevolgorde(t.volgorde))
            throw ReadError("ongeldige volgorde");
        int64_t som = 0;
        for (int32_t& n : t.celaantallen) {
            n = s.leesbereik(0, INT32_MAX, "aantal");
            som += n;
        }
        if (som > INT32_MAX)
            throw ReadError("aantallen te groot");
        for (int32_t& n : t.tabelblok)
            n = s.readI32();
    }
    leesregellijst(s, t.toelichting, 0);
    t.toonovergangspercentages = false;
    t.cirkelvarieert = t.kruisvarieert = true;
    t.kleurvarieert = false;
    t.tel();
    *this = std::move(t);
}

MemoryStream tfrektabel::alsstream() const
{
    MemoryStream s;
    for (const std::string* naam : {&naamgroen, &naamblauw, &naamwit, &naamcirkel, &naamkruis, &naamgeencirkel,
                                    &naamgeenkruis})
        schrijfshortstring(s, *naam);
    s.writeI32(rijen);
    s.writeI32(kolommen);
    for (const auto& kolom : raster)
        s.write(kolom.data(), kolom.size());
    if (rijen == 0 && kolommen == 0) {
        s.write(volgorde.data(), 4);
        for (const int32_t n : celaantallen)
            s.writeI32(n);
        for (const int32_t n : tabelblok)
            s.writeI32(n);
    }
    schrijfregellijst(s, toelichting);
    return s;
}

bool tfrektabel::bewaar(const std::string& naam)
{
    return bewaarbenoemd(*this, naam);
}

std::unique_ptr<tfrektabel> tfrektabel::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"frequentieraster"};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tfrektabel>(),
                               [](MemoryStream& s, tfrektabel& d) { d.lees(s); });
}

std::unique_ptr<tfrektabel> tfrektabel::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tfrektabel>(naam, fout);
}
