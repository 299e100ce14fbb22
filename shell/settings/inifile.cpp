/*
 * Keeps a settings file as a list of sections with their original lines, so that it can be written
 * back with only the changed lines rebuilt. uitbytes splits the text and fills two levels of
 * index, from folded section name to section and from folded key to line. The reads go through
 * them by way of zoek, while sectievoor and voegregeltoe extend them for schrijfstring. The
 * indexes hold positions, so sections are only appended and a line is only inserted where no
 * indexed line follows.
 */
#include "shell/settings/inifile.h"

#include <QFileInfo>
#include <QString>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/fileio.h"
#include "shell/settings/heeltal.h"

namespace {

constexpr std::string_view utf8bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

// The form a key or section name is compared in.
std::string gevouwen(std::string_view s)
{
    std::string uit(s);
    bool ascii = true;
    for (char& c : uit) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80)
            ascii = false;
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // Plain ASCII is finished here; other text is folded again from the original by Qt, so that
    // "É" and "é" also match.
    if (ascii)
        return uit;
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded().toStdString();
}

// Applied to new names, keys and values before they become part of a line, since a line break
// would split it on the next read and a zero byte would make uitbytes refuse the file.
std::string eenregel(std::string_view s)
{
    std::string uit(s);
    for (char& c : uit)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return uit;
}

} // namespace

// Creates the section for the lines before the first header, so back() is valid from the first
// line parsed.
tinifile::tinifile() { secties_.emplace_back(); }

tinifile tinifile::uitbytes(std::string_view bytes, const std::string& naam)
{
    if (bytes.size() > maxinigrootte)
        throw FileError("Het instellingenbestand " + naam + " is te groot (meer dan 4 MB) en is niet gelezen.");
    if (bytes.find('\0') != std::string_view::npos)
        throw FileError("Het instellingenbestand " + naam + " is beschadigd: het is geen tekstbestand.");

    std::string tekst;
    if (bytes.substr(0, utf8bom.size()) == utf8bom) {
        const std::string_view rest = bytes.substr(utf8bom.size());
        tekst = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())).toStdString();
    } else {
        tekst = cpnaarutf8(bytes);
    }

    tinifile ini;
    size_t begin = 0;
    while (begin < tekst.size()) {
        size_t einde = tekst.find_first_of("\r\n", begin);
        if (einde == std::string::npos)
            einde = tekst.size();
        const std::string_view regel(tekst.data() + begin, einde - begin);
        // CR LF, a lone CR and a lone LF each end one line. With CR LF at positions 1 and 2, einde
        // is 1 and the next line begins at 3.
        if (einde >= tekst.size())
            begin = tekst.size();
        else if (tekst[einde] == '\r' && einde + 1 < tekst.size() && tekst[einde + 1] == '\n')
            begin = einde + 2;
        else
            begin = einde + 1;

        const std::string_view kaal = trim(regel);
        const size_t sluit = kaal.find(']');
        if (!kaal.empty() && kaal[0] == '[' && sluit != std::string_view::npos) {
            Sectie s;
            s.naam = std::string(trim(kaal.substr(1, sluit - 1)));
            s.kop = std::string(regel);
            // The position is taken before the push, so it is that of the new section. With a
            // repeated name try_emplace keeps the first; later ones are preserved as lines but not
            // found by zoek.
            ini.sectieindex_.try_emplace(gevouwen(s.naam), ini.secties_.size());
            ini.secties_.push_back(std::move(s));
            continue;
        }
        Regel r;
        const size_t is = kaal.find('=');
        const bool insectie = ini.secties_.size() > 1;
        // Only lines inside a section count as keys; comments, and lines with nothing before the
        // "=", keep just their text. The split is at the first "=", so "a=b=c" gives key a with
        // value "b=c".
        if (insectie && is != std::string_view::npos && kaal[0] != ';' && !trim(kaal.substr(0, is)).empty()) {
            r.sleutel = std::string(trim(kaal.substr(0, is)));
            r.waarde = std::string(trim(kaal.substr(is + 1)));
            Sectie& s = ini.secties_.back();
            s.index.try_emplace(gevouwen(r.sleutel), s.regels.size());
        }
        r.tekst = std::string(regel);
        ini.secties_.back().regels.push_back(std::move(r));
    }
    return ini;
}

tinifile tinifile::uitbestand(const std::string& naam)
{
    const QFileInfo info(QString::fromStdString(naam));
    if (!info.exists())
        return tinifile();
    if (!info.isFile())
        throw FileError("Kan bestand " + naam + " niet openen");
    // Checks the size before reading, so an oversized file is not loaded into memory; uitbytes
    // checks the actual bytes again.
    if (info.size() > static_cast<qint64>(maxinigrootte))
        throw FileError("Het instellingenbestand " + naam + " is te groot (meer dan 4 MB) en is niet gelezen.");
    const MemoryStream s = leesbestand(naam);
    return uitbytes(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()), naam);
}

std::string tinifile::naarbytes() const
{
    std::string uit;
    auto regel = [&uit](const std::string& t) {
        uit += utf8naarcp(t);
        uit += "\r\n";
    };
    for (size_t i = 0; i < secties_.size(); ++i) {
        const Sectie& s = secties_[i];
        if (i > 0)
            regel(s.kop);
        for (const Regel& r : s.regels)
            regel(r.tekst);
    }
    return uit;
}

std::string tinifile::bestandsbytes(const std::string& naam) const
{
    std::string bytes = naarbytes();
    if (bytes.size() > maxinigrootte)
        throw FileError("Het instellingenbestand " + naam +
                        " zou groter worden dan 4 MB en dan niet meer te lezen zijn; het is niet opgeslagen. "
                        "Bewaar minder profielen of kortere teksten in één bestand.");
    return bytes;
}

void tinifile::bewaar(const std::string& naam) const
{
    // The bytes are made and checked before schrijfbestand is called, so a text that is too large
    // leaves the file untouched.
    const std::string bytes = bestandsbytes(naam);
    schrijfbestand(naam, MemoryStream(bytes.data(), bytes.size()));
}

// The pointer goes into a section's regels, so it must not be kept across a write, which may
// insert a line or a section.
const tinifile::Regel* tinifile::zoek(std::string_view sectie, std::string_view sleutel) const
{
    const auto s = sectieindex_.find(gevouwen(sectie));
    if (s == sectieindex_.end())
        return nullptr;
    const Sectie& sec = secties_[s->second];
    const auto r = sec.index.find(gevouwen(sleutel));
    return r == sec.index.end() ? nullptr : &sec.regels[r->second];
}

std::optional<std::string> tinifile::lees(std::string_view sectie, std::string_view sleutel) const
{
    const Regel* r = zoek(sectie, sleutel);
    if (!r)
        return std::nullopt;
    return r->waarde;
}

std::string tinifile::leesstring(std::string_view sectie, std::string_view sleutel,
                                 const std::string& standaard) const
{
    const Regel* r = zoek(sectie, sleutel);
    return r ? r->waarde : standaard;
}

int32_t tinifile::leesgeheel(std::string_view sectie, std::string_view sleutel, int32_t standaard) const
{
    const Regel* r = zoek(sectie, sleutel);
    if (!r)
        return standaard;
    std::string t = r->waarde;
    // Rewrites "0x1F" as "$1F", which leesheeltal reads as 31. A bare "0x" stays as it is and
    // yields standaard.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t = "$" + t.substr(2);
    int32_t w = standaard;
    return leesheeltal(t, w) ? w : standaard;
}

bool tinifile::heeftsectie(std::string_view sectie) const
{
    return sectieindex_.count(gevouwen(sectie)) > 0;
}

std::vector<std::string> tinifile::secties() const
{
    std::vector<std::string> uit;
    for (size_t i = 1; i < secties_.size(); ++i)
        uit.push_back(secties_[i].naam);
    return uit;
}

// The reference is valid until the next section is added, because secties_ may then move its
// elements.
tinifile::Sectie& tinifile::sectievoor(std::string_view sectie)
{
    const std::string sleutel = gevouwen(sectie);
    const auto s = sectieindex_.find(sleutel);
    if (s != sectieindex_.end())
        return secties_[s->second];
    Sectie nieuw;
    nieuw.naam = eenregel(sectie);
    nieuw.kop = "[" + nieuw.naam + "]";
    sectieindex_.emplace(sleutel, secties_.size());
    secties_.push_back(std::move(nieuw));
    return secties_.back();
}

void tinifile::voegregeltoe(Sectie& s, Regel r)
{
    // After the section's last line that is not blank, so blank lines that
    // separate it from the next section stay below it.
    size_t plek = s.regels.size();
    while (plek > 0 && trim(s.regels[plek - 1].tekst).empty())
        --plek;
    // Only blank lines stand from plek onward, so the insertion shifts no line that s.index points
    // to. With "a=1", "b=2" and a blank line, plek is 2 and the blank line moves to 3.
    s.index.try_emplace(gevouwen(r.sleutel), plek);
    s.regels.insert(s.regels.begin() + static_cast<std::ptrdiff_t>(plek), std::move(r));
}

void tinifile::schrijfstring(std::string_view sectie, std::string_view sleutel, std::string_view waarde)
{
    Sectie& s = sectievoor(sectie);
    const auto r = s.index.find(gevouwen(sleutel));
    if (r != s.index.end()) {
        Regel& bestaand = s.regels[r->second];
        bestaand.waarde = eenregel(waarde);
        // The key keeps its spelling, but blanks around it and the "=" are dropped: "Kleur = 3"
        // set to 5 becomes "Kleur=5".
        bestaand.tekst = bestaand.sleutel + "=" + bestaand.waarde;
        return;
    }
    Regel nieuw;
    nieuw.sleutel = eenregel(sleutel);
    nieuw.waarde = eenregel(waarde);
    nieuw.tekst = nieuw.sleutel + "=" + nieuw.waarde;
    voegregeltoe(s, std::move(nieuw));
}

void tinifile::schrijfgeheel(std::string_view sectie, std::string_view sleutel, int32_t waarde)
{
    schrijfstring(sectie, sleutel, std::to_string(waarde));
}
