#include "datasheet/tekstimport.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isgeldigeutf8(std::string_view t)
{
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        // Runs of plain ASCII eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t blok;
            std::memcpy(&blok, p + i, 8);
            if (blok & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t lengte;
        uint32_t laagste;
        uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            lengte = 2, laagste = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            lengte = 3, laagste = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            lengte = 4, laagste = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (i + lengte > n)
            return false;
        for (size_t k = 1; k < lengte; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (code < laagste || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += lengte;
    }
    return true;
}

inline bool isimportblanco(unsigned char c) { return c <= ' '; }

// Walks the records and fields of the text. A record is a line that is not
// empty once trimmed; a double-quoted field may run on over line breaks.
class ttekstscanner {
public:
    ttekstscanner(std::string_view tekst, const std::string& scheidingstekens) : t_(tekst)
    {
        for (const char c : scheidingstekens) {
            const auto u = static_cast<unsigned char>(c);
            issep_[u] = true;
            if (c == ';' || c == ',' || c == ' ' || c == '\t')
                isveldeind_[u] = true;
        }
        dubbel_ = issep_[static_cast<unsigned char>('"')];
        enkel_ = issep_[static_cast<unsigned char>('\'')];
        tab_ = issep_[static_cast<unsigned char>('\t')];
        // Files of old Macs end their lines with a lone carriage return.
        if (!std::memchr(t_.data(), '\n', t_.size()) && std::memchr(t_.data(), '\r', t_.size()))
            regelteken_ = '\r';
    }

    // To the next record that is not empty; false at the end of the text.
    bool volgenderecord()
    {
        size_t p = begonnen_ ? regeleind_ + (regeleind_ < t_.size() ? 1 : 0) : 0;
        begonnen_ = true;
        while (p < t_.size()) {
            const size_t eind = regeleindvanaf(p);
            size_t b = p;
            // A leading tab is an empty first field when tabs separate.
            while (b < eind && isimportblanco(static_cast<unsigned char>(t_[b])) && !(tab_ && t_[b] == '\t'))
                ++b;
            size_t e = eind;
            while (e > b && isimportblanco(static_cast<unsigned char>(t_[e - 1])))
                --e;
            regeleind_ = eind;
            if (b < e) {
                p_ = b;
                eind_ = e;
                return true;
            }
            p = eind + 1;
        }
        regeleind_ = t_.size();
        p_ = eind_ = t_.size();
        return false;
    }

    bool meervelden() const { return p_ < eind_; }
    size_t positie() const { return p_; }

    // The next field of the record, trimmed; empty past its end. The view
    // lasts until the next call.
    std::string_view volgendveld()
    {
        if (p_ >= eind_)
            return {};
        const char c = t_[p_++];
        std::string_view veld;
        if ((c == '"' && dubbel_) || (c == '\'' && enkel_)) {
            veld = c == '"' ? dubbelgequoot() : enkelgequoot();
            // What stands between the closing quote and the next separator is dropped.
            while (p_ < eind_ && !isveldeind_[static_cast<unsigned char>(t_[p_])])
                ++p_;
            if (p_ < eind_)
                ++p_;
        } else if (!issep_[static_cast<unsigned char>(c)]) {
            // A quote inside a field is part of it (O'Brien): only a field
            // that starts with one is quoted.
            const size_t begin = p_ - 1;
            size_t q = p_;
            while (q < eind_ && !isveldeind_[static_cast<unsigned char>(t_[q])])
                ++q;
            veld = t_.substr(begin, q - begin);
            p_ = q < eind_ ? q + 1 : q;
        }
        while (p_ < eind_ && t_[p_] == ' ')
            ++p_;
        while (!veld.empty() && isimportblanco(static_cast<unsigned char>(veld.front())))
            veld.remove_prefix(1);
        while (!veld.empty() && isimportblanco(static_cast<unsigned char>(veld.back())))
            veld.remove_suffix(1);
        return veld;
    }

private:
    size_t regeleindvanaf(size_t p) const
    {
        const void* r = std::memchr(t_.data() + p, regelteken_, t_.size() - p);
        return r ? static_cast<size_t>(static_cast<const char*>(r) - t_.data()) : t_.size();
    }

    size_t zoekdubbelequote(size_t vanaf)
    {
        if (vanaf >= geenquotevanaf_ || vanaf >= t_.size())
            return std::string_view::npos;
        const void* r = std::memchr(t_.data() + vanaf, '"', t_.size() - vanaf);
        if (!r) {
            geenquotevanaf_ = vanaf;
            return std::string_view::npos;
        }
        return static_cast<size_t>(static_cast<const char*>(r) - t_.data());
    }

    // As in RFC 4180: two quotes stand for one, and line breaks inside
    // belong to the field. Without a closing quote the field is the rest
    // of the line.
    std::string_view dubbelgequoot()
    {
        const size_t begin = p_;
        size_t stuk = begin;
        bool verdubbeld = false;
        for (;;) {
            const size_t k = zoekdubbelequote(stuk);
            if (k == std::string_view::npos) {
                p_ = eind_;
                return t_.substr(begin, eind_ - begin);
            }
            if (k + 1 < t_.size() && t_[k + 1] == '"') {
                if (!verdubbeld) {
                    kladblok_.clear();
                    verdubbeld = true;
                }
                kladblok_.append(t_.substr(stuk, k + 1 - stuk));
                stuk = k + 2;
                continue;
            }
            if (k >= regeleind_) {
                // The record goes on over the line breaks up to the quote's line.
                regeleind_ = regeleindvanaf(k);
                size_t e = regeleind_;
                while (e > k + 1 && isimportblanco(static_cast<unsigned char>(t_[e - 1])))
                    --e;
                eind_ = e;
            }
            p_ = k + 1;
            if (!verdubbeld)
                return t_.substr(begin, k - begin);
            kladblok_.append(t_.substr(stuk, k - stuk));
            return kladblok_;
        }
    }

    std::string_view enkelgequoot()
    {
        const size_t begin = p_;
        const void* r = std::memchr(t_.data() + begin, '\'', eind_ - begin);
        const size_t k = r ? static_cast<size_t>(static_cast<const char*>(r) - t_.data()) : eind_;
        p_ = r ? k + 1 : eind_;
        return t_.substr(begin, k - begin);
    }

    std::string_view t_;
    std::array<bool, 256> issep_{};
    std::array<bool, 256> isveldeind_{};
    bool dubbel_ = false, enkel_ = false, tab_ = false;
    char regelteken_ = '\n';
    bool begonnen_ = false;
    size_t p_ = 0, eind_ = 0, regeleind_ = 0;
    size_t geenquotevanaf_ = std::string_view::npos;
    std::string kladblok_;
};

// Decimals a number text shows: the characters after its first point, or
// after its first comma when it has no point.
int getoonddecimalen(std::string_view veld)
{
    size_t s = veld.find('.');
    if (s == std::string_view::npos)
        s = veld.find(',');
    return s == std::string_view::npos ? 0 : static_cast<int>(veld.size() - s - 1);
}

// A field read as a number. Plain decimal texts of up to 18 digits are read
// here directly: the digits make an exact integer and one correctly rounded
// division gives the same value as `leesgetal`, which reads the others.
struct timportgetal {
    ext x = 0;
    bool geheel = false;  // a whole number, exactly `m` (with its sign)
    int64_t m = 0;
};

// With `waarde` false the value of a plain decimal text is left out: the
// first pass only asks whether a field is a number and what kind.
bool leesimportgetal(std::string_view veld, timportgetal& g, std::string& kladblok, bool waarde = true)
{
    size_t i = 0;
    const size_t n = veld.size();
    bool negatief = false;
    if (i < n && (veld[i] == '-' || veld[i] == '+'))
        negatief = veld[i++] == '-';
    uint64_t m = 0;
    int cijfers = 0, decimalen = 0;
    bool punt = false, snel = i < n;
    for (; i < n; ++i) {
        const char c = veld[i];
        if (c >= '0' && c <= '9') {
            m = m * 10 + static_cast<uint64_t>(c - '0');
            ++cijfers;
            decimalen += punt ? 1 : 0;
            if (cijfers > 18) {
                snel = false;
                break;
            }
        } else if ((c == '.' || c == ',') && !punt) {
            punt = true;
        } else {
            snel = false;
            break;
        }
    }
    if (snel && cijfers > 0) {
        ext v = static_cast<ext>(m);
        if (decimalen > 0 && waarde)
            v /= machtvantien(decimalen);
        g.x = negatief ? -v : v;
        g.geheel = decimalen == 0;
        g.m = negatief ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
        return true;
    }
    kladblok.assign(veld);
    std::string melding;
    if (!leesgetal(kladblok, g.x, melding))
        return false;
    const ext r = std::nearbyint(g.x);
    g.geheel = r == g.x && std::fabs(r) < 9e18L;
    g.m = g.geheel ? static_cast<int64_t>(r) : 0;
    return true;
}

// The largest number of decimals a column gets.
constexpr int maximportdecimalen = 18;

// What the first pass learns of one column.
struct tkolomstaat {
    bool tekst = false;
    bool buitengeheel = false;  // a whole number too large for an integer cell
    int decimalen = 0;
};

constexpr int32_t grootsteimportgeheel = 2147483646;

bool pastingeheel(int64_t m) { return m >= -2147483647 && m <= grootsteimportgeheel; }

} // namespace

std::string_view tekstalsutf8(std::string_view bytes, std::string& opslag)
{
    if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const bool klein = bytes[0] == '\xFF';
        std::u16string tekens((bytes.size() - 2) / 2, u'\0');
        for (size_t i = 0; i < tekens.size(); ++i) {
            const auto a = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const auto b = static_cast<unsigned char>(bytes[3 + 2 * i]);
            tekens[i] = static_cast<char16_t>(klein ? (b << 8 | a) : (a << 8 | b));
        }
        opslag = QString::fromUtf16(tekens.data(), static_cast<qsizetype>(tekens.size())).toStdString();
        return opslag;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (isgeldigeutf8(bytes))
        return bytes;
    opslag = cpnaarutf8(bytes);
    return opslag;
}

std::vector<std::string> splitstekstregel(std::string_view regel, const std::string& scheidingstekens)
{
    ttekstscanner s(regel, scheidingstekens);
    std::vector<std::string> velden;
    if (s.volgenderecord())
        do
            velden.emplace_back(s.volgendveld());
        while (s.meervelden());
    return velden;
}

ttekstimportuitkomst importeertekst(std::string_view bytes, const ttekstimportopties& opties,
                                    const ttekstimportvoortgang& voortgang)
{
    ttekstimportuitkomst uit;
    std::string opslag;
    const std::string_view tekst = tekstalsutf8(bytes, opslag);
    const double totaal = static_cast<double>(std::max<size_t>(tekst.size(), 1));
    std::string kladblok;
    // The first record gives the variables: its names, or V1, V2 ...
    std::vector<std::string> namen;
    {
        ttekstscanner s(tekst, opties.scheidingstekens);
        if (s.volgenderecord())
            do
                namen.emplace_back(s.volgendveld());
            while (s.meervelden());
    }
    if (namen.empty())
        namen.emplace_back();
    const size_t n = namen.size();
    // Each value lies within the record's first bytes; a text or integer
    // needs 4 of them, so a file with more columns cannot be held.
    if (1 + 4 * n > static_cast<size_t>(maxwaardepositie)) {
        uit.melding = "Import is niet gelukt. Het bestand heeft meer kolommen dan een record kan bevatten.";
        return uit;
    }
    auto meld = [&](const ttekstscanner& s, double begin) {
        return !voortgang || voortgang(begin + 0.5 * static_cast<double>(s.positie()) / totaal);
    };

    // First pass: the type and decimals of every column.
    std::vector<tkolomstaat> kolommen(n);
    size_t records = 0;
    {
        ttekstscanner s(tekst, opties.scheidingstekens);
        if (opties.namenrij)
            s.volgenderecord();
        for (size_t& r = records; s.volgenderecord(); ++r) {
            if ((r & 4095) == 4095 && !meld(s, 0)) {
                uit.afgebroken = true;
                return uit;
            }
            for (size_t i = 0; i < n && s.meervelden(); ++i) {
                const std::string_view veld = s.volgendveld();
                tkolomstaat& k = kolommen[i];
                if (k.tekst || veld.empty() || veld == opties.ontbrekend)
                    continue;
                timportgetal g;
                if (!leesimportgetal(veld, g, kladblok, false)) {
                    k.tekst = true;
                    continue;
                }
                int d = getoonddecimalen(veld);
                // An exponent form such as 1E-3 shows no decimals, yet has them.
                if (d == 0 && !g.geheel)
                    d = std::max(1, geefaantaldecimalen(g.x));
                k.decimalen = std::min(maximportdecimalen, std::max(k.decimalen, d));
                if (g.geheel && !pastingeheel(g.m))
                    k.buitengeheel = true;
            }
        }
    }

    auto d = std::make_unique<tsetup>();
    for (size_t i = 0; i < n; ++i) {
        const tkolomstaat& k = kolommen[i];
        std::string naam = opties.namenrij ? namen[i] : std::string();
        if (naam.empty())
            naam = "V" + std::to_string(i + 1);
        // A whole number that an integer cell can't hold keeps the column decimal.
        const uint16_t soort = k.tekst ? soorttekst : (k.decimalen == 0 && !k.buitengeheel) ? soortgeheel : soortreal;
        auto v = std::make_unique<tvariabele>(std::move(naam), soort);
        v->decimalen = static_cast<int16_t>(soort == soortreal ? k.decimalen : 0);
        d->variabelen->Add(std::move(v));
    }
    d->variabelen->berekenposities();
    d->maaklegerecord();

    // Second pass: the records.
    d->personen->reserve(records);
    std::vector<int> plek(n);
    std::vector<uint16_t> soorten(n);
    // The extremes of the decimal columns, for their column widths.
    std::vector<ext> laagste(n, ontbrekend), hoogste(n, -ontbrekend);
    std::vector<int32_t> tellingen(n, 0);
    for (size_t i = 0; i < n; ++i) {
        plek[i] = d->variabelen->Items(static_cast<int>(i))->positie - 1;
        soorten[i] = d->variabelen->Items(static_cast<int>(i))->soort;
    }
    {
        ttekstscanner s(tekst, opties.scheidingstekens);
        if (opties.namenrij)
            s.volgenderecord();
        for (size_t r = 0; s.volgenderecord(); ++r) {
            if ((r & 4095) == 4095 && !meld(s, 0.5)) {
                uit.afgebroken = true;
                return uit;
            }
            tpersoon* p = d->voegrecordtoe();
            for (size_t i = 0; i < n && s.meervelden(); ++i) {
                const std::string_view veld = s.volgendveld();
                const bool ontbreekt = veld.empty() || veld == opties.ontbrekend;
                if (soorten[i] == soorttekst) {
                    if (!veld.empty())
                        p->zettekst(plek[i], veld.size() > maxtekstimportlengte
                                                 ? cplinks(veld, maxtekstimportlengte)
                                                 : std::string(veld));
                    continue;
                }
                if (ontbreekt)
                    continue;  // the template holds the missing value
                timportgetal g;
                leesimportgetal(veld, g, kladblok);
                if (soorten[i] == soortgeheel) {
                    p->zetint(plek[i], static_cast<int32_t>(g.m));
                } else {
                    p->zetreal(plek[i], g.x);
                    if (p->meetellen) {
                        laagste[i] = std::min(laagste[i], g.x);
                        hoogste[i] = std::max(hoogste[i], g.x);
                        ++tellingen[i];
                    }
                }
            }
        }
    }
    // The column widths. Only a decimal column's width depends on its values;
    // its summary itself is made when first asked for.
    for (size_t i = 0; i < n; ++i) {
        tvariabele& v = *d->variabelen->Items(static_cast<int>(i));
        if (v.soort == soortreal && tellingen[i] >= 2 && laagste[i] != hoogste[i]) {
            v.minreal = laagste[i];
            v.maxreal = hoogste[i];
            v.aantalwaarden = tellingen[i];
            v.extremengeldig = true;
        } else if (v.soort == soortreal) {
            d->bepaalextremen(v);
        }
        v.kolombreedte = static_cast<uint16_t>(std::max(0, v.geefkolombreedte()));
        v.extremengeldig = false;
    }
    d->gewijzigd = false;
    uit.setup = std::move(d);
    return uit;
}

ttekstimportuitkomst importeertekstbestand(const std::string& bestandsnaam, const ttekstimportopties& opties,
                                           const ttekstimportvoortgang& voortgang)
{
    std::ifstream f(bestandsnaam, std::ios::binary);
    std::string bytes;
    if (f) {
        f.seekg(0, std::ios::end);
        const std::streamoff lengte = f.tellg();
        f.seekg(0, std::ios::beg);
        if (lengte > 0) {
            try {
                bytes.resize(static_cast<size_t>(lengte));
            } catch (const std::bad_alloc&) {
                f.setstate(std::ios::failbit);
            }
            f.read(bytes.data(), lengte);
        }
    }
    if (!f) {
        ttekstimportuitkomst uit;
        uit.melding = tekstimportmislukt;
        return uit;
    }
    try {
        return importeertekst(bytes, opties, voortgang);
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
    }
    ttekstimportuitkomst uit;
    uit.melding = tekstimportmislukt;
    return uit;
}
