#include "datasheet/tekstimport.h"

#include <QString>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/base/grootgeheugen.h"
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
    // A scan from `begin` (a line's start) that takes no record starting at
    // or after `grens`.
    ttekstscanner(std::string_view tekst, const std::string& scheidingstekens, size_t begin = 0,
                  size_t grens = std::string_view::npos)
        : t_(tekst), start_(begin), grens_(grens)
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
        size_t p = scanbegin();
        begonnen_ = true;
        while (p < t_.size() && p < grens_) {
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

    // Where the next record's search starts.
    size_t scanbegin() const { return begonnen_ ? regeleind_ + (regeleind_ < t_.size() ? 1 : 0) : start_; }
    char regelteken() const { return regelteken_; }

    bool meervelden() const { return p_ < eind_; }
    size_t positie() const { return p_; }

    // The next field of the record, trimmed; empty past its end. The view
    // lasts until the next call.
    [[gnu::always_inline]] std::string_view volgendveld()
    {
        if (p_ >= eind_)
            return {};
        const auto c = static_cast<unsigned char>(t_[p_]);
        if (issep_[c])
            return veldbijscheidingsteken();
        // A field as most are: up to the next separator. A quote inside a
        // field is part of it (O'Brien): only a field that starts with one
        // is quoted.
        size_t q = p_ + 1;
        while (q < eind_ && !isveldeind_[static_cast<unsigned char>(t_[q])])
            ++q;
        std::string_view veld = t_.substr(p_, q - p_);
        p_ = q < eind_ ? q + 1 : q;
        while (p_ < eind_ && t_[p_] == ' ')
            ++p_;
        if (isimportblanco(c) || isimportblanco(static_cast<unsigned char>(veld.back())))
            veld = bijgesneden(veld);
        return veld;
    }

private:
    static std::string_view bijgesneden(std::string_view veld)
    {
        while (!veld.empty() && isimportblanco(static_cast<unsigned char>(veld.front())))
            veld.remove_prefix(1);
        while (!veld.empty() && isimportblanco(static_cast<unsigned char>(veld.back())))
            veld.remove_suffix(1);
        return veld;
    }

    // A field that starts with a separator: quoted, or empty.
    std::string_view veldbijscheidingsteken()
    {
        const char c = t_[p_++];
        std::string_view veld;
        if ((c == '"' && dubbel_) || (c == '\'' && enkel_)) {
            veld = c == '"' ? dubbelgequoot() : enkelgequoot();
            // What stands between the closing quote and the next separator is dropped.
            while (p_ < eind_ && !isveldeind_[static_cast<unsigned char>(t_[p_])])
                ++p_;
            if (p_ < eind_)
                ++p_;
        }
        while (p_ < eind_ && t_[p_] == ' ')
            ++p_;
        return bijgesneden(veld);
    }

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
    size_t start_ = 0, grens_ = std::string_view::npos;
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
    int decimalen = -1;  // the digits after the decimal sign of a plain text; -1 for other forms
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
        g.decimalen = decimalen;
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

// One stretch of records, imported by one thread: it starts where `begin`
// says and, in the first pass, takes no record starting at or after `grens`.
struct timportdeel {
    size_t begin = 0;
    size_t grens = std::string_view::npos;
    size_t records = 0;
    std::vector<tkolomstaat> kolommen;
    size_t weggelaten = 0, langeregels = 0;  // fields past the columns that held something, and their lines
    // Second pass: its records and the extremes of its decimal columns.
    std::vector<tpersoonptr> personen;
    std::vector<ext> laagste, hoogste;
    std::vector<int32_t> tellingen;
};

// Told a stretch's scan position now and then; false stops the work.
using timporthaak = std::function<bool(size_t positie)>;

// A stretch for every this many records when record starts are noted.
constexpr size_t importblok = 8192;
// The least text a thread of its own is worth.
constexpr size_t importdeelgrootte = size_t{512} << 10;

// First pass over a stretch: its records, and the type and decimals of every
// column. With `blokken` the scan start of every `importblok`-th record is noted.
bool tekstimport_typeer(std::string_view tekst, const ttekstimportopties& opties, size_t n, timportdeel& deel,
                        std::vector<size_t>* blokken, const timporthaak& haak)
{
    ttekstscanner s(tekst, opties.scheidingstekens, deel.begin, deel.grens);
    deel.kolommen.assign(n, tkolomstaat());
    std::string kladblok;
    for (size_t r = 0;; ++r) {
        if (blokken && r % importblok == 0)
            blokken->push_back(s.scanbegin());
        if (!s.volgenderecord())
            break;
        if ((r & 4095) == 4095 && !haak(s.positie()))
            return false;
        ++deel.records;
        for (size_t i = 0; i < n && s.meervelden(); ++i) {
            const std::string_view veld = s.volgendveld();
            tkolomstaat& k = deel.kolommen[i];
            if (k.tekst || veld.empty() || veld == opties.ontbrekend)
                continue;
            timportgetal g;
            if (!leesimportgetal(veld, g, kladblok, false)) {
                k.tekst = true;
                continue;
            }
            int d = g.decimalen >= 0 ? g.decimalen : getoonddecimalen(veld);
            // An exponent form such as 1E-3 shows no decimals, yet has them.
            if (d == 0 && !g.geheel)
                d = std::max(1, geefaantaldecimalen(g.x));
            k.decimalen = std::min(maximportdecimalen, std::max(k.decimalen, d));
            if (g.geheel && !pastingeheel(g.m))
                k.buitengeheel = true;
        }
        if (s.meervelden()) {
            size_t extra = 0;
            while (s.meervelden())
                extra += s.volgendveld().empty() ? 0 : 1;
            deel.weggelaten += extra;
            deel.langeregels += extra > 0 ? 1 : 0;
        }
    }
    return true;
}

// Where each column's value lies in a record, and what it is.
struct timportkolom {
    int plek = 0;
    uint16_t soort = soorttekst;
};

// Second pass over a stretch: its records, each a copy of `leeg` (the
// missing values) with the fields of its line written in.
bool tekstimport_vul(std::string_view tekst, const ttekstimportopties& opties, const std::vector<timportkolom>& kolommen,
                     const tpersoon& leeg, timportdeel& deel, const timporthaak& haak)
{
    const size_t n = kolommen.size();
    deel.laagste.assign(n, ontbrekend);
    deel.hoogste.assign(n, -ontbrekend);
    deel.tellingen.assign(n, 0);
    deel.personen.reserve(deel.records);
    // Records of one stretch lie side by side; each chunk lives as long as its records.
    RecordArena arena;
    ttekstscanner s(tekst, opties.scheidingstekens, deel.begin);
    std::string kladblok;
    for (size_t r = 0; r < deel.records && s.volgenderecord(); ++r) {
        if ((r & 4095) == 4095 && !haak(s.positie()))
            return false;
        deel.personen.emplace_back(tpersoon::Createvan(leeg, &arena));
        tpersoon* p = deel.personen.back().get();
        for (size_t i = 0; i < n && s.meervelden(); ++i) {
            const std::string_view veld = s.volgendveld();
            const timportkolom& k = kolommen[i];
            if (k.soort == soorttekst) {
                if (veld.size() > maxtekstimportlengte)
                    p->vultekst(k.plek, std::string_view(cplinks(veld, maxtekstimportlengte)));
                else if (!veld.empty())
                    p->vultekst(k.plek, veld);
                continue;
            }
            if (veld.empty() || veld == opties.ontbrekend)
                continue;  // the template holds the missing value
            timportgetal g;
            leesimportgetal(veld, g, kladblok);
            // The places were checked against the record size once.
            if (k.soort == soortgeheel) {
                const auto w = static_cast<int32_t>(g.m);
                std::memcpy(p->waarden + k.plek, &w, 4);
            } else {
                putExt80(p->waarden + k.plek, g.x);
                deel.laagste[i] = std::min(deel.laagste[i], g.x);
                deel.hoogste[i] = std::max(deel.hoogste[i], g.x);
                ++deel.tellingen[i];
            }
        }
        // Read past as the first pass did, so that a quoted field there ends the same line.
        while (s.meervelden())
            s.volgendveld();
    }
    return true;
}

// Runs `werk` on every stretch: a lone stretch in the calling thread, more
// on threads of their own while this one reports progress. `meld` gets the
// bytes scanned so far and says whether to go on. An exception of a stretch
// is raised here once every thread has stopped.
bool tekstimport_verdeel(std::vector<timportdeel>& delen,
                         const std::function<bool(timportdeel&, const timporthaak&)>& werk,
                         const std::function<bool(size_t gedaan)>& meld)
{
    if (delen.size() == 1) {
        const size_t begin = delen[0].begin;
        return werk(delen[0], [&](size_t positie) { return meld(positie - begin); });
    }
    std::atomic<bool> stop{false};
    std::vector<std::atomic<size_t>> gedaan(delen.size());
    std::vector<std::exception_ptr> fouten(delen.size());
    std::mutex slot;
    std::condition_variable klaarsein;
    size_t klaar = 0;
    std::vector<std::thread> draden;
    draden.reserve(delen.size());
    for (size_t d = 0; d < delen.size(); ++d)
        draden.emplace_back([&, d] {
            try {
                const size_t begin = delen[d].begin;
                if (!werk(delen[d], [&, d, begin](size_t positie) {
                        gedaan[d].store(positie - begin, std::memory_order_relaxed);
                        return !stop.load(std::memory_order_relaxed);
                    }))
                    stop = true;
            } catch (...) {
                fouten[d] = std::current_exception();
                stop = true;
            }
            std::lock_guard<std::mutex> l(slot);
            ++klaar;
            klaarsein.notify_one();
        });
    // Asked once at the start, so a stop is heard however fast the threads are.
    if (!meld(0))
        stop = true;
    {
        std::unique_lock<std::mutex> l(slot);
        while (klaar < delen.size()) {
            if (klaarsein.wait_for(l, std::chrono::milliseconds(50), [&] { return klaar == delen.size(); }))
                break;
            if (stop)
                continue;
            size_t som = 0;
            for (const auto& g : gedaan)
                som += g.load(std::memory_order_relaxed);
            l.unlock();
            const bool verder = meld(som);
            l.lock();
            if (!verder)
                stop = true;
        }
    }
    for (std::thread& t : draden)
        t.join();
    for (const std::exception_ptr& f : fouten)
        if (f)
            std::rethrow_exception(f);
    return !stop;
}

// No NUL byte anywhere, and hardly any other control character at the
// start: what a binary file (a spreadsheet, a picture, a data file) has.
bool isimporttekst(std::string_view t)
{
    if (std::memchr(t.data(), '\0', t.size()))
        return false;
    const size_t n = std::min<size_t>(t.size(), size_t{64} << 10);
    size_t stuur = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        // Tab, line feed, vertical tab, form feed, carriage return and the
        // old end-of-file mark stand in text files.
        if (c < 0x20 && !(c >= 0x09 && c <= 0x0D) && c != 0x1A)
            ++stuur;
    }
    return stuur * 100 <= n;
}

} // namespace

std::string tekstimportgereed(const ttekstimportuitkomst& uitkomst)
{
    std::string m = "Importeren gereed";
    const size_t n = uitkomst.weggelatenvelden, r = uitkomst.langeregels;
    if (n == 0)
        return m;
    m += "\n" + (n == 1 ? std::string("1 veld") : std::to_string(n) + " velden") + " in " +
         (r == 1 ? std::string("1 regel") : std::to_string(r) + " regels") + (n == 1 ? " stond" : " stonden") +
         " na de laatste kolom en " + (n == 1 ? "is" : "zijn") +
         " weggelaten: de eerste regel bepaalt het aantal variabelen.";
    return m;
}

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
    if (!isimporttekst(tekst)) {
        uit.melding = tekstimportgeentekst;
        return uit;
    }
    if (tekst.find_first_not_of(" \t\r\n\f\v\x1A") == std::string_view::npos) {
        uit.melding = tekstimportleeg;
        return uit;
    }
    const double totaal = static_cast<double>(std::max<size_t>(tekst.size(), 1));
    // The first record gives the variables: its names, or V1, V2 ...
    std::vector<std::string> namen;
    size_t databegin = 0;
    bool eenregelperrecord = true;
    char regelteken = '\n';
    {
        ttekstscanner s(tekst, opties.scheidingstekens);
        regelteken = s.regelteken();
        if (s.volgenderecord())
            do
                namen.emplace_back(s.volgendveld());
            while (s.meervelden());
        if (opties.namenrij)
            databegin = s.scanbegin();
        // Only a double-quoted field can run on over a line break.
        eenregelperrecord = opties.scheidingstekens.find('"') == std::string::npos ||
                            !std::memchr(tekst.data(), '"', tekst.size());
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
    auto melder = [&](double begin) {
        return [&voortgang, begin, totaal](size_t gedaan) {
            return !voortgang || voortgang(begin + 0.5 * static_cast<double>(gedaan) / totaal);
        };
    };

    // A large text is split over threads. Where every record is one line the
    // stretches start at line starts; otherwise the first pass runs as one
    // and notes where the second pass's stretches start.
    const size_t draden = std::clamp<size_t>(static_cast<size_t>(std::max(1, QThread::idealThreadCount())), 1, 8);
    const size_t aantaldelen =
        std::clamp<size_t>((tekst.size() - std::min(databegin, tekst.size())) / importdeelgrootte, 1, draden);
    std::vector<timportdeel> delen;
    std::vector<size_t> blokken;
    if (eenregelperrecord && aantaldelen > 1) {
        const size_t stuk = (tekst.size() - databegin) / aantaldelen;
        size_t begin = databegin;
        for (size_t d = 0; d < aantaldelen && begin < tekst.size(); ++d) {
            size_t grens = tekst.size();
            if (d + 1 < aantaldelen) {
                const size_t doel = std::max(begin, databegin + (d + 1) * stuk);
                const void* r = std::memchr(tekst.data() + doel, regelteken, tekst.size() - doel);
                grens = r ? static_cast<size_t>(static_cast<const char*>(r) - tekst.data()) + 1 : tekst.size();
            }
            timportdeel deel;
            deel.begin = begin;
            deel.grens = grens;
            delen.push_back(std::move(deel));
            begin = grens;
        }
    } else {
        delen.resize(1);
        delen[0].begin = databegin;
    }
    if (delen.empty()) {
        delen.resize(1);
        delen[0].begin = databegin;
    }

    // First pass: the type and decimals of every column.
    const bool noteer = delen.size() == 1 && aantaldelen > 1;
    if (!tekstimport_verdeel(
            delen,
            [&](timportdeel& deel, const timporthaak& haak) {
                return tekstimport_typeer(tekst, opties, n, deel, noteer ? &blokken : nullptr, haak);
            },
            melder(0))) {
        uit.afgebroken = true;
        return uit;
    }
    std::vector<tkolomstaat> kolommen(n);
    size_t records = 0;
    for (const timportdeel& deel : delen) {
        records += deel.records;
        uit.weggelatenvelden += deel.weggelaten;
        uit.langeregels += deel.langeregels;
        for (size_t i = 0; i < n; ++i) {
            kolommen[i].tekst |= deel.kolommen[i].tekst;
            kolommen[i].buitengeheel |= deel.kolommen[i].buitengeheel;
            kolommen[i].decimalen = std::max(kolommen[i].decimalen, deel.kolommen[i].decimalen);
        }
    }
    // Names alone are no data set to replace the open one with.
    if (records == 0) {
        uit.melding = tekstimportgeenrecords;
        return uit;
    }
    if (noteer) {
        // Whole blocks of noted record starts per stretch.
        const size_t aantalblokken = (records + importblok - 1) / importblok;
        const size_t perdeel = (aantalblokken + aantaldelen - 1) / aantaldelen;
        delen.clear();
        for (size_t b = 0; b < aantalblokken; b += perdeel) {
            timportdeel deel;
            deel.begin = blokken[b];
            deel.records = std::min(records, (b + perdeel) * importblok) - b * importblok;
            delen.push_back(std::move(deel));
        }
        if (delen.empty()) {
            delen.resize(1);
            delen[0].begin = databegin;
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
    std::vector<timportkolom> plekken(n);
    for (size_t i = 0; i < n; ++i) {
        const tvariabele& v = *d->variabelen->Items(static_cast<int>(i));
        plekken[i] = {v.positie - 1, v.soort};
        const int bytes = v.soort == soortreal ? Ext80Size : 4;
        if (plekken[i].plek < 0 || plekken[i].plek + bytes > d->variabelen->recordgrootte ||
            plekken[i].plek >= maxwaardepositie)
            throw RangeError("Waarde buiten het record");
    }

    // Second pass: the records.
    const tpersoon& leeg = *d->personen->leegrecord;
    if (!tekstimport_verdeel(
            delen,
            [&](timportdeel& deel, const timporthaak& haak) {
                return tekstimport_vul(tekst, opties, plekken, leeg, deel, haak);
            },
            melder(0.5))) {
        uit.afgebroken = true;
        return uit;
    }
    // The extremes of the decimal columns, for their column widths.
    std::vector<ext> laagste(n, ontbrekend), hoogste(n, -ontbrekend);
    std::vector<int32_t> tellingen(n, 0);
    auto& personen = d->personen->items();
    personen.reserve(records);
    for (timportdeel& deel : delen) {
        for (tpersoonptr& p : deel.personen)
            personen.push_back(std::move(p));
        std::vector<tpersoonptr>().swap(deel.personen);
        for (size_t i = 0; i < n; ++i) {
            laagste[i] = std::min(laagste[i], deel.laagste[i]);
            hoogste[i] = std::max(hoogste[i], deel.hoogste[i]);
            tellingen[i] += deel.tellingen[i];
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
    ttekstimportuitkomst mislukt;
    mislukt.melding = tekstimportmislukt;
    try {
        std::ifstream f(bestandsnaam, std::ios::binary);
        if (!f)
            return mislukt;
        f.seekg(0, std::ios::end);
        const std::streamoff lengte = f.tellg();
        f.seekg(0, std::ios::beg);
        if (lengte < 0 || !f)
            return mislukt;
        // A large file is read into memory on huge pages, without first
        // clearing it as a string would.
        const auto n = static_cast<size_t>(lengte);
        std::unique_ptr<char, std::function<void(char*)>> bytes(
            static_cast<char*>(neemgrootgeheugen(n)), [n](char* p) { geefgrootgeheugenterug(p, n); });
        if (n > 0 && !f.read(bytes.get(), lengte))
            return mislukt;
        return importeertekst(std::string_view(bytes.get(), n), opties, voortgang);
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
    }
    return mislukt;
}
