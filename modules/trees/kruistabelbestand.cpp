// The ".crs" document of a cross table and its JSON export.
//
// ".crs", little-endian: R and C (i32); (R+2) x (C+2) i32 counts of the
// older layout, row by row (written as -1); the row names, the column names
// (all R+2 and C+2 entries, placeholders included) and the explanation as
// short-string lists; the swapped flag (one byte). A document of the older
// layout ends there. Then the two variable names as short strings, a
// version (i32, 2) and, from version 2 on, the counts again as 10-byte reals.
#include <charconv>
#include <cmath>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/trees/documentnaam.h"
#include "datasheet/jsonexport.h"
#include "modules/trees/kruistabeldoc.h"
#include "platform/taal.h"

namespace {

constexpr int32_t kruis_crsversie = 2;

// The i32 count in front of a list, left unread.
int32_t kruis_kijkaantal(MemoryStream& s)
{
    const size_t p = s.position();
    const int32_t n = s.readI32();
    s.seek(p);
    return n;
}

void kruis_leesnamen(MemoryStream& s, tstrings& namen, int32_t aantal)
{
    if (kruis_kijkaantal(s) != aantal)
        throw ReadError("aantal namen past niet bij de tabel");
    leesstringsshort(s, namen, INT32_MAX, tnegatiefaantal::weiger);
}

// The shortest form with up to 15 significant digits, a point as decimal
// separator whatever the locale.
std::string kruis_jsongetal(ext v)
{
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

} // namespace

void tvulmat::leesstream(MemoryStream& s)
{
    const int32_t r = s.leesbereik(1, maxkruiscategorien, "aantal rijen");
    const int32_t c = s.leesbereik(1, maxkruiscategorien, "aantal kolommen");
    tvulmat t(r, c);
    const size_t cellen = static_cast<size_t>(r + 2) * static_cast<size_t>(c + 2);
    s.eisruimte(cellen, 4);
    for (auto& rij : t.aantallen)
        for (ext& v : rij)
            v = s.readI32();
    kruis_leesnamen(s, t.rijnamen, r + 2);
    kruis_leesnamen(s, t.kolomnamen, c + 2);
    leesstringsshort(s, t.toelichting, INT32_MAX, tnegatiefaantal::weiger);
    t.gewisseld = s.readU8() != 0;
    if (s.remaining() > 0) {
        leesshortstring(s, t.rijvariabele);
        leesshortstring(s, t.kolomvariabele);
        if (s.readI32() >= kruis_crsversie) {
            s.eisruimte(cellen, Ext80Size);
            for (auto& rij : t.aantallen)
                for (ext& v : rij)
                    v = s.leeseindig("aantal");
        }
    }
    // Margins stored in a document are never trusted.
    t.berekentotalen();
    t.controleertotalen();
    t.bestandsnaam = bestandsnaam;
    *this = std::move(t);
}

MemoryStream tvulmat::alsstream() const
{
    MemoryStream s;
    s.writeI32(R);
    s.writeI32(C);
    for (int32_t k = 0; k < (R + 2) * (C + 2); ++k)
        s.writeI32(-1);
    schrijfstringsshort(rijnamen, s);
    schrijfstringsshort(kolomnamen, s);
    schrijfstringsshort(toelichting, s);
    s.writeU8(gewisseld ? 1 : 0);
    schrijfshortstring(s, rijvariabele);
    schrijfshortstring(s, kolomvariabele);
    s.writeI32(kruis_crsversie);
    for (const auto& rij : aantallen)
        for (const ext v : rij)
            s.writeExt(v);
    return s;
}

bool tvulmat::bewaar(const std::string& naam)
{
    return bewaarbenoemd(*this, naam);
}

std::string tvulmat::alsjson() const
{
    const std::string eol = "\r\n";
    std::string u = "{\"app\": \"crosstabs\",\"words\": [" + eol;
    u += "[" + jsontekst(rijvariabele + " en " + kolomvariabele) + " ]," + eol;
    u += "[" + jsontekst(rijvariabele) + " ]," + eol;
    u += "[" + jsontekst(kolomvariabele) + " ]," + eol;
    for (int32_t i = 1; i <= R; ++i)
        u += "[" + jsontekst(rijnamen[i]) + "],";
    u += eol;
    for (int32_t j = 1; j <= C; ++j)
        u += "[" + jsontekst(kolomnamen[j]) + (j < C ? "]," : "]");
    u += eol;
    u += "]," + eol;
    u += " \"info\": [  \"Informatie over deze tabel\"]," + eol;
    u += "\"numberrows\": " + std::to_string(R) + "," + eol;
    u += "\"numbercols\": " + std::to_string(C) + "," + eol;
    u += "\"content\":[" + eol;
    for (int32_t i = 1; i <= R; ++i) {
        u += "[";
        for (int32_t j = 1; j <= C; ++j)
            u += (j > 1 ? "," : "") + kruis_jsongetal(aantallen[i][j]);
        u += (i < R ? "]," : "]") + eol;
    }
    u += "]}" + eol;
    return u;
}

bool tvulmat::naarjson(const std::string& naam) const
{
    const std::string tekst = alsjson();
    return bewaardocumentbytes(naam, MemoryStream(tekst.data(), tekst.size()));
}

std::unique_ptr<tvulmat> tvulmat::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"kruistabel"};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tvulmat>(2, 2),
                               [](MemoryStream& s, tvulmat& d) { d.leesstream(s); });
}

std::unique_ptr<tvulmat> tvulmat::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tvulmat>(naam, fout);
}
