/*
 * Loads and saves a list of profiles as an ini file, with the password hash and the profile count
 * in the section ALGEMEEN. Profile objects belong to a store that only grows, while the lists hold
 * plain pointers into it, so clearing or replacing a list leaves those pointers valid. Inside the
 * methods of tinstellijst, profielen is the list's own member, not the global pointer of that
 * name.
 */
#include "shell/settings/instellijst.h"

#include <deque>

#include "core/base/errors.h"
#include "core/base/memorystream.h"
#include "core/mynet.h"
#include "shell/settings/inifile.h"
#include "shell/settings/profielini.h"
#include "shell/settings/wachtwoord.h"

namespace {

constexpr const char* algemeen = "ALGEMEEN";

std::deque<std::unique_ptr<tinstelobject>>& bewaardeprofielen()
{
    static std::deque<std::unique_ptr<tinstelobject>> profielen;
    return profielen;
}

std::unique_ptr<tinstellijst>& startlijst()
{
    static std::unique_ptr<tinstellijst> lijst;
    return lijst;
}

} // namespace

tinstellijst* profielen = nullptr;
std::string instellingenbestand;

tinstelobject* maakprofiel()
{
    return bewaardeprofielen().emplace_back(std::make_unique<tinstelobject>()).get();
}

void zetprofielen(std::unique_ptr<tinstellijst> lijst)
{
    // Destroys the previous list, so pointers to that list must not be used afterwards; its
    // profiles stay in the store.
    startlijst() = std::move(lijst);
    profielen = startlijst().get();
}

tinstellijst::tinstellijst() { profielen.push_back(maakprofiel()); }

std::unique_ptr<tinstellijst> tinstellijst::laadvanbestand(const std::string& bestandsnaam)
{
    const tinifile ini = tinifile::uitbestand(bestandsnaam);
    auto lijst = std::make_unique<tinstellijst>();
    lijst->leesuitini(ini);
    return lijst;
}

std::unique_ptr<tinstellijst> tinstellijst::laadvanurl(const std::string& adres, std::string* fout)
{
    auto lijst = std::make_unique<tinstellijst>();
    // Emptied so that a failed download returns a list without profiles; a successful one has at
    // least one through leesuitini.
    lijst->profielen.clear();
    MemoryStream s;
    if (!downloadurl(adres, s, fout))
        return lijst;
    const tinifile ini =
        tinifile::uitbytes(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()), adres);
    lijst->leesuitini(ini);
    return lijst;
}

int profielaantal(const tinifile& ini)
{
    const int32_t aantal = ini.leesgeheel(algemeen, "aantal", 0);
    if (aantal > maxprofielen)
        throw FileError("Het instellingenbestand noemt " + std::to_string(aantal) +
                        " profielen; meer dan " + std::to_string(maxprofielen) +
                        " kan niet kloppen, het bestand is beschadigd.");
    return aantal;
}

void tinstellijst::leesuitini(const tinifile& ini)
{
    // Comes first because it may throw, and the list is then still unchanged.
    const int aantal = profielaantal(ini);
    wachtwoordhash = ini.leesstring(algemeen, "wachtwoord", "");
    profielen.clear();
    for (int i = 0; i < aantal; ++i) {
        tinstelobject* p = maakprofiel();
        leesprofieluitini(*p, ini, i);
        profielen.push_back(p);
    }
    // A missing, zero or negative count gives one profile with default values, as in a new list.
    if (profielen.empty())
        profielen.push_back(maakprofiel());
}

void tinstellijst::bewaar(const std::string& bestandsnaam)
{
    // Reads the existing file first, so sections and keys that this list does not write survive
    // the save.
    tinifile ini = tinifile::uitbestand(bestandsnaam);
    schrijfnaarini(ini);
    ini.bewaar(bestandsnaam);
}

void tinstellijst::schrijfnaarini(tinifile& ini)
{
    if (Count() > maxprofielen)
        throw FileError("Een instellingenbestand kan hoogstens " + std::to_string(maxprofielen) +
                        " profielen bevatten; deze lijst heeft er " + std::to_string(Count()) +
                        " en is niet opgeslagen.");
    // The result also goes back into the field, so memory and file hold the same value.
    wachtwoordhash = wachtwoordvoorbestand(wachtwoordhash);
    ini.schrijfstring(algemeen, "wachtwoord", wachtwoordhash);
    ini.schrijfgeheel(algemeen, "aantal", Count());
    for (int i = 0; i < Count(); ++i)
        schrijfprofielnaarini(*profielen[static_cast<size_t>(i)], ini, i);
}

bool tinstellijst::wachtwoordklopt(const std::string& invoer) const
{
    // The :: selects the free function; without it the name would find this method itself.
    return ::wachtwoordklopt(wachtwoordhash, invoer);
}

void tinstellijst::zetwachtwoord(const std::string& nieuw) { wachtwoordhash = maakwachtwoordhash(nieuw); }
