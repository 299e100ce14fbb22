// The ".mrk" document, little-endian: the version (i32, 3 when written), the
// number of matrices (i32) and their records.
//
// Matrix record: name and vector name (i32 length, bytes); n (i32); the cells
// (n+1) x (n+1) as 10-byte reals, row-major; n category names; n node
// records; the vector record; the explanation.
// Node record: number (i32); from version 2 the placement (u8); half width,
// half height, loop angle, loop size, x, y (i32); 4 x 8 reserved bytes; the
// number k of arrow slots (i32, n + 1) and k - 1 arrow records of 23 bytes:
// from, to, width (i32), value (10 bytes), side (u8).
// Vector record: n (i32) and n + 1 reals.
// Explanation, from version 3: the offset of the size field (i32), the size
// (i32) and the lines, each ended by CR LF; before: a short-string list.
//
// Nothing from a file is trusted: every count and length is checked against
// the bytes left before anything is made, and a node or arrow that does not
// belong where it stands refuses the file.
#include <algorithm>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/streamtext.h"
#include "modules/games/markov/markov.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/gedeeld/tekeningbytes.h"
#include "platform/taal.h"

namespace varsmarkov {

namespace {

constexpr size_t mb_pijlgrootte = 3 * 4 + Ext80Size + 1;
// The smallest matrix record (n = 2, empty texts): enough to bound a count.
constexpr size_t mb_minmatrix = 4 + 4 + 4 + 9 * Ext80Size + 2 * 4 + 2 * (4 + 6 * 4 + 32 + 4 + 2 * mb_pijlgrootte) +
                                4 + 3 * Ext80Size + 4;

void mb_leestekst(MemoryStream& s, std::string& tekst)
{
    const int32_t n = s.leesaantal(1, INT32_MAX, "tekens");
    const uint8_t* p = s.take(static_cast<size_t>(n));
    tekst = cpnaarutf8(p, static_cast<size_t>(n));
}

tverbinding mb_leespijl(MemoryStream& s, int32_t naar, int32_t van)
{
    tverbinding v;
    v.van = s.readI32();
    v.naar = s.readI32();
    if (v.van != van || v.naar != naar)
        throw ReadError("pijl op een verkeerde plaats");
    v.breedte = leestekeningpositie(s);
    v.waarde = s.leeseindig();
    v.kant = s.readU8();
    return v;
}

void mb_schrijfpijl(MemoryStream& s, const tverbinding& v)
{
    s.writeI32(v.van);
    s.writeI32(v.naar);
    s.writeI32(v.breedte);
    s.writeExt(v.waarde);
    s.writeU8(v.kant);
}

tpunt mb_leespunt(MemoryStream& s, int32_t i, int32_t n, int32_t versie)
{
    tpunt p(i, n);
    if (s.readI32() != i)
        throw ReadError("knoop op een verkeerde plaats");
    if (versie >= 2) {
        p.plaatsing = s.readU8();
        if (p.plaatsing > 3)
            throw ReadError("onbekende plaats van de stippen");
    } else {
        p.plaatsing = 1;
    }
    // Smaller nodes would divide the hit test by (almost) nothing.
    p.halvebreedte = std::max(leestekeningpositie(s), minhalvemaat);
    p.halvehoogte = std::max(leestekeningpositie(s), minhalvemaat);
    p.lushoek = s.readI32();
    p.lusgrootte = leestekeningpositie(s);
    p.x = s.readI32();
    if (p.x != nietgeplaatst && (p.x > tekeningmaxpositie || p.x < -tekeningmaxpositie))
        throw ReadError("positie buiten de tekening");
    p.y = leestekeningpositie(s);
    for (auto& r : p.reserve)
        s.read(r.data(), r.size());
    const int32_t k = s.readI32();
    if (k != n + 1)
        throw ReadError("aantal pijlen past niet bij de matrix");
    s.eisruimte(static_cast<uint64_t>(n), mb_pijlgrootte);
    for (int32_t j = 1; j <= n; ++j)
        p.verbindingen[static_cast<size_t>(j)] = mb_leespijl(s, i, j);
    return p;
}

void mb_schrijfpunt(MemoryStream& s, const tpunt& p)
{
    s.writeI32(p.nummer);
    s.writeU8(p.plaatsing);
    for (int32_t v : {p.halvebreedte, p.halvehoogte, p.lushoek, p.lusgrootte, p.x, p.y})
        s.writeI32(v);
    for (const auto& r : p.reserve)
        s.write(r.data(), r.size());
    s.writeI32(static_cast<int32_t>(p.verbindingen.size()));
    for (size_t j = 1; j < p.verbindingen.size(); ++j)
        mb_schrijfpijl(s, p.verbindingen[j]);
}

// The lines of a text as a list would split it: at CR LF, CR or LF.
std::vector<std::string> mb_regels(const std::string& tekst)
{
    std::vector<std::string> regels;
    std::string r;
    for (size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            regels.push_back(r);
            r.clear();
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
                ++i;
        } else {
            r += c;
        }
    }
    if (!r.empty())
        regels.push_back(r);
    return regels;
}

} // namespace

void tmatrix::schrijfstream(MemoryStream& s) const
{
    schrijfstring(s, naam);
    schrijfstring(s, vectornaam);
    s.writeI32(n);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            s.writeExt(cellen(i, j));
    for (int32_t i = 1; i <= n; ++i)
        schrijfstring(s, categorieen[static_cast<size_t>(i)]);
    for (int32_t i = 1; i <= n; ++i)
        mb_schrijfpunt(s, punten[static_cast<size_t>(i)]);
    s.writeI32(vector.n);
    for (int32_t i = 0; i <= vector.n; ++i)
        s.writeExt(vector.waarden[static_cast<size_t>(i)]);
    const size_t p = s.position();
    s.writeI32(static_cast<int32_t>(p + 4));
    s.writeI32(10);
    for (const std::string& r : toelichting) {
        const std::string cp = utf8naarcp(r);
        s.write(cp.data(), cp.size());
        s.write("\r\n", 2);
    }
    const size_t e = s.position();
    s.seek(p + 4);
    s.writeI32(static_cast<int32_t>(e - p - 8));
    s.seek(e);
}

std::unique_ptr<tmatrix> tmatrix::leesstream(MemoryStream& s, int32_t versie)
{
    std::string naam, vectornaam;
    mb_leestekst(s, naam);
    mb_leestekst(s, vectornaam);
    const int32_t n = s.leesbereik(2, maxdimensie, "dimensie");
    s.eisruimte(static_cast<uint64_t>(n + 1) * static_cast<uint64_t>(n + 1), Ext80Size);
    auto m = std::make_unique<tmatrix>(n);
    m->naam = std::move(naam);
    m->vectornaam = std::move(vectornaam);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            m->cellen(i, j) = s.leeseindig();
    for (int32_t i = 1; i <= n; ++i)
        mb_leestekst(s, m->categorieen[static_cast<size_t>(i)]);
    for (int32_t i = 1; i <= n; ++i)
        m->punten[static_cast<size_t>(i)] = mb_leespunt(s, i, n, versie);
    if (s.readI32() != n)
        throw ReadError("vector past niet bij de matrix");
    for (int32_t i = 0; i <= n; ++i)
        m->vector.waarden[static_cast<size_t>(i)] = s.leeseindig();
    m->vector.waarden[static_cast<size_t>(n + 1)] = 0;
    if (versie >= 3) {
        s.readI32();  // the offset of the size field
        const int32_t grootte = s.leesaantal(1, INT32_MAX, "tekens van de toelichting");
        const uint8_t* p = s.take(static_cast<size_t>(grootte));
        m->toelichting = mb_regels(cpnaarutf8(p, static_cast<size_t>(grootte)));
    } else {
        // Kept as a version-3 file keeps them: a line break inside an older
        // file's line starts a new line, so the file writes back as it reads.
        tstrings regels;
        leesstringsshort(s, regels);
        std::string tekst;
        for (const std::string& r : regels)
            tekst += r + "\r\n";
        m->toelichting = mb_regels(tekst);
    }
    m->berekentotaal();
    return m;
}

MemoryStream tmatricen::alsstream() const
{
    MemoryStream s;
    s.writeI32(markovversie);
    s.writeI32(Count());
    for (const auto& m : lijst)
        m->schrijfstream(s);
    return s;
}

bool tmatricen::lees(MemoryStream& s, int32_t& versie, std::string& fout)
{
    std::vector<std::unique_ptr<tmatrix>> nieuw;
    try {
        versie = s.readI32();
        if (versie > markovversie) {
            fout = "File is made with a more recent version of quibex";
            return false;
        }
        if (versie < 1)
            throw ReadError("geen Markov-bestand");
        const int32_t m = s.leesaantal(mb_minmatrix, INT32_MAX, "matrices");
        for (int32_t i = 0; i < m; ++i)
            nieuw.push_back(tmatrix::leesstream(s, versie));
    } catch (const std::exception&) {
        fout = "Het bestand is beschadigd of is geen bestand met Markov-matrices; het is niet gelezen";
        return false;
    }
    lijst = std::move(nieuw);
    return true;
}

bool tmatricen::bewaar(const std::string& naam) const { return bewaardocumentbytes(naam, alsstream()); }

std::string tmatricen::inhoud() const
{
    MemoryStream s;
    for (const auto& m : lijst) {
        schrijfstring(s, m->naam);
        schrijfstring(s, m->vectornaam);
        s.writeI32(m->n);
        for (int32_t i = 1; i <= m->n; ++i) {
            schrijfstring(s, m->categorieen[static_cast<size_t>(i)]);
            for (int32_t j = 1; j <= m->n; ++j)
                s.writeExt(m->cellen(i, j));
            if (static_cast<size_t>(i) < m->vector.waarden.size())
                s.writeExt(m->vector.waarden[static_cast<size_t>(i)]);
            if (static_cast<size_t>(i) < m->punten.size())
                s.writeU8(m->punten[static_cast<size_t>(i)].plaatsing);
        }
        s.writeI32(static_cast<int32_t>(m->toelichting.size()));
        for (const std::string& r : m->toelichting)
            schrijfstring(s, r);
    }
    const auto& b = s.bytes();
    return std::string(b.begin(), b.end());
}

std::unique_ptr<tmatricen> tmatricen::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{"bestand met Markov-matrices", tnieuwereversie::waarschuwing, markovversie};
    int32_t versie = 0;
    auto d = leesdocumentvolgens(soort, s, naam, fout, std::make_unique<tmatricen>(),
                                 [&versie](MemoryStream& s, tmatricen& d) {
                                     std::string reden;
                                     return d.lees(s, versie, reden);
                                 });
    if (!d)
        return nullptr;
    opgeslagenversie = versie;
    d->bestandsnaam = naam;
    return d;
}

std::unique_ptr<tmatricen> laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tmatricen>(naam, fout);
}

} // namespace varsmarkov
