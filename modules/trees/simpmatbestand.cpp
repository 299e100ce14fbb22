// The ".par" document of a table pair, little-endian: a leading i32 (0);
// the sizes (i32, both 2); 64 i32 counts [t][i][j] with j fastest; the row,
// outcome, group and variable names and the explanation as short-string
// lists; a closing i32 0 that readers ignore. Margins and the pooled table
// in a document are never trusted: they are computed again.
#include <algorithm>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/trees/documentnaam.h"
#include "modules/trees/regellijst.h"
#include "modules/trees/simpmat.h"
#include "platform/taal.h"

void tsimpmat::leesstream(MemoryStream& s)
{
    tsimpmat p;
    s.readI32();
    p.aantalrijen = s.readI32();
    p.aantalkolommen = s.readI32();
    if (p.aantalrijen != 2 || p.aantalkolommen != 2)
        throw ReadError("geen tabel van 2 bij 2");
    s.eisruimte(64, 4);
    // Only the cells 1 and 2 of each table are counts; the others read
    // whatever they hold.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool telling = t >= 1 && t <= 2 && i >= 1 && i <= 2 && j >= 1 && j <= 2;
                const int32_t v = telling ? s.leesbereik(0, INT32_MAX, "aantal") : s.readI32();
                if (telling)
                    p.tellingen[t][i][j] = v;
            }
    if (!p.pastin())
        throw ReadError("aantallen te groot");
    leesregellijst(s, p.rijnamen, 4);
    leesregellijst(s, p.kolomnamen, 4);
    leesregellijst(s, p.groepnamen, 4);
    leesregellijst(s, p.variabelenamen, 4);
    leesregellijst(s, p.toelichting, 0);
    p.berekentotalen();
    p.diagramvolgorde1 = false;
    p.diagramvolgorde2 = true;
    p.mozaiekvolgorde1 = p.mozaiekvolgorde2 = false;
    p.bestandsnaam = bestandsnaam;
    *this = std::move(p);
}

MemoryStream tsimpmat::alsstream() const
{
    MemoryStream s;
    s.writeI32(0);
    s.writeI32(aantalrijen);
    s.writeI32(aantalkolommen);
    for (const auto& tabel : tellingen)
        for (const auto& rij : tabel)
            for (const int32_t v : rij)
                s.writeI32(v);
    for (const tstrings* lijst : {&rijnamen, &kolomnamen, &groepnamen, &variabelenamen, &toelichting})
        schrijfregellijst(s, *lijst);
    s.writeI32(0);
    return s;
}

bool tsimpmat::bewaar(const std::string& naam)
{
    return bewaarbenoemd(*this, naam);
}

std::unique_ptr<tsimpmat> tsimpmat::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"tabelpaar"};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tsimpmat>(),
                               [](MemoryStream& s, tsimpmat& d) { d.leesstream(s); });
}

std::unique_ptr<tsimpmat> tsimpmat::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tsimpmat>(naam, fout);
}
