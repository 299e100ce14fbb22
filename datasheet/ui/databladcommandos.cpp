/*
 * Keeps a table from handler name to command and runs the entry a menu item asks for; an item
 * without an entry leads to the notice that it is not in this version. Registration, lookup and
 * running meet only in that table, so registering has to come before the click, not before the
 * menu is built.
 */
#include "datasheet/ui/databladcommandos.h"

#include <map>

#include "datasheet/ui/basisontwerp.h"
#include "datasheet/ui/naamregister.h"
#include "shell/base/modulestart.h"

namespace {

std::map<std::string, tdatabladcommando>& commandotabel()
{
    // Made at the first call, so a command can be registered at any moment of the start-up.
    static std::map<std::string, tdatabladcommando> tabel;
    return tabel;
}

std::vector<std::string>& gevraagdehandlers()
{
    static std::vector<std::string> lijst;
    return lijst;
}

tvariabeleontwerper& ontwerper()
{
    static tvariabeleontwerper o;
    return o;
}


std::string zonderampersand(std::string s)
{
    // The ampersand marks the shortcut letter in a menu caption: "&Afdrukken" is reported as
    // "Afdrukken".
    std::erase(s, '&');
    return s;
}

} // namespace

void zetdatabladcommando(const std::string& handler, tdatabladcommando c)
{
    zetinregister(commandotabel(), handler, std::move(c));
}

const tdatabladcommando* zoekdatabladcommando(const std::string& handler)
{
    const auto& t = commandotabel();
    const auto i = t.find(handler);
    return i == t.end() ? nullptr : &i->second;
}

void meldcommandonietbeschikbaar(const std::string& caption) { meldnietindezeversie(zonderampersand(caption)); }

void voerdatabladcommandouit(Tppnform& blad, const std::string& handler, const std::string& caption, int tag)
{
    if (const tdatabladcommando* c = zoekdatabladcommando(handler))
        (*c)(blad, tag);
    else
        meldcommandonietbeschikbaar(caption);
}

void noteerdatabladhandler(const std::string& handler)
{
    auto& lijst = gevraagdehandlers();
    // A handler behind several items is listed once, at its first mention.
    if (std::find(lijst.begin(), lijst.end(), handler) == lijst.end())
        lijst.push_back(handler);
}

std::vector<std::string> databladhandlers() { return gevraagdehandlers(); }

void zetvariabeleontwerper(tvariabeleontwerper o) { ontwerper() = std::move(o); }

bool ontwerpvariabele(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag)
{
    // An empty std::function tests false, and then the plain dialog does the work.
    if (ontwerper())
        return ontwerper()(ouder, kopie, vraag);
    return Tbasisontwerpform::ontwerp(ouder, kopie, vraag);
}

