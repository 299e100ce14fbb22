/*
 * Turns a topic number into a web address and hands that to the browser. The lookup scans a fixed
 * table; the base address is worked out anew on every call, so a change to the setting or the
 * environment takes effect at the next help request. Two file-level strings are the only state:
 * the base address set by the program and the address built last. The latter is stored before the
 * browser is tried, so it is filled in even when opening fails.
 */
#include "core/help.h"

#include <array>
#include <cstdlib>

#include "platform/openurl.h"
#include "core/base/bericht.h"

namespace {

constexpr const char* standaardhelpadres = "https://help.quibex.nl";
// Starts with the slash that the base address lacks and ends in "?", so the page name travels as
// the query of one fixed index page.
constexpr const char* helppad = "/htmlplusquibexned/index.html?";

// The order is not strictly by number (315 stands before 308), so a lookup has to scan and cannot
// bisect. The size must equal the number of entries: with fewer, the tail is zero-filled and holds
// null page names under id 0.
constexpr std::array<thelponderwerp, 133> onderwerpen{{
    {1, "algemeen"}, {10, "anova"}, {100, "bestand"}, {105, "aggregatie"}, {106, "beslisbomen"},
    {108, "ballenbak"}, {112, "bayes"}, {140, "betrouwbaarheidsintervallen"}, {150, "banken"},
    {152, "bomen"}, {155, "bootstrap"}, {160, "binomialetoets"}, {170, "binomialeverdeling"},
    {175, "bordgalton"}, {180, "boxplot"}, {190, "bulkuitvoer"}, {200, "centralelimietstelling"},
    {210, "centrummaten"}, {220, "cirkeldiagram"}, {230, "correlatiematrix"}, {240, "callandput"},
    {250, "cournot_duopoly"}, {315, "dataplot"}, {308, "dancing"}, {310, "dancing_boxplots"},
    {312, "dancing_scatterplots"}, {320, "dataplotvormgeving"}, {325, "datumvariabele"},
    {330, "delerendecomputer"}, {335, "data_maken"}, {340, "demoregressie"},
    {350, "discriminantanalyse"}, {360, "dobbelstenen"}, {370, "dotplot"}, {400, "exporteren"},
    {410, "importeren_excel_bestand"}, {420, "economie"}, {501, "een_steekproef"}, {504, "enquete"},
    {505, "filter"}, {506, "enqmaak"}, {507, "enqinvullen"}, {508, "enqweb"},
    {510, "frequentietabel"}, {515, "freqraster"}, {520, "fruitautomaat"}, {525, "faculteitsboom"},
    {530, "formulemaker"}, {620, "grafiekenvanverdelingen"}, {700, "hercoderen"},
    {710, "aandeslag"}, {730, "hypergeometrischeverdeling"}, {740, "hypothese"},
    {800, "importeren"}, {805, "indeling"}, {810, "statistiekalg"}, {820, "printen"},
    {830, "instellingen"}, {890, "kansrekenen"}, {900, "kendallstauenspearmansrho"},
    {910, "knoppen"}, {920, "koppelen"}, {930, "kruistabel"}, {940, "kiezen"}, {1000, "label"},
    {1010, "labelsofgetallen"}, {1015, "lijndiagram"}, {1020, "lorentzkromme"},
    {1025, "machtsboom"}, {1035, "mixed_strategies"}, {1040, "veel_steekproeven_trekken"},
    {1045, "monopoly"}, {1050, "multipeleregressie"}, {1060, "multipunt"}, {1065, "multipuntomzet"},
    {1070, "munten"}, {1080, "markov"}, {1100, "normaleverdeling"}, {1110, "namen"},
    {1120, "normaliteitsplot"}, {1130, "metronoom"}, {1200, "omrekenen_van_variabelen"},
    {1210, "onafhanklijkesteekproeven"}, {1240, "opsplitsen"}, {1250, "onderscheidingsvermogen"},
    {1270, "opzetprinten"}, {1300, "paarsgewijzeverschillen"}, {1310, "statistiekdataplot"},
    {1320, "poissontoets"}, {1330, "poissonverdeling"}, {1350, "statistiekuitvoer"},
    {1360, "puntenwolk2"}, {1390, "statistiekinvoer"}, {1400, "reactiesnelheid"},
    {1405, "randomisation"}, {1410, "randomizer"}, {1415, "randomgenerator"},
    {1420, "reserveringen"}, {1430, "roken"}, {1440, "roulette"}, {1450, "rooster"},
    {1500, "selectievanvariabelen"}, {1505, "showall"}, {1510, "slimtellen"}, {1520, "spinner"},
    {1530, "snackbar"}, {1535, "sampling_two"}, {1540, "sorteren"}, {1545, "spc"},
    {1548, "spelbomen"}, {1550, "staafdiagram"}, {1555, "sampling"}, {1560, "simulaties"},
    {1565, "simulaties_toegepast"}, {1570, "data_analyse"}, {1580, "steelblad"},
    {1585, "steekproeven"}, {1590, "yesno"}, {1600, "tabel"}, {1610, "tekst"}, {1620, "tijdreeks"},
    {1630, "ttoets"}, {1640, "toevalsregen"}, {1650, "test2alternatieven"}, {1660, "tabelenboom"},
    {1670, "simpson"}, {1700, "variabelen"}, {1710, "variantieanalyse"},
    {1740, "exponentieleverdeling"}, {1750, "verwijdernietgeselecteerderecords"},
    {1760, "freetree"}, {1800, "specialefuncties"}, {1900, "ztoets"},
}};

// Empty means that nothing is set, and the next source is tried.
std::string gezetadres;
std::string laatsteadres;

std::string zonderslotstreep(std::string s)
{
    // Removes every trailing slash, so "host//" becomes "host". A text of slashes alone ends up
    // empty, which for zethelpbasisadres is the same as dropping the setting.
    while (!s.empty() && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const thelponderwerp> helptabel() { return onderwerpen; }

std::string helpbasisadres()
{
    if (!gezetadres.empty())
        return gezetadres;
    const char* omgeving = std::getenv("QUIBEX_HELP_URL");
    // getenv gives null for an unset variable; one that is set but empty counts as unset too.
    if (omgeving && *omgeving)
        return zonderslotstreep(omgeving);
    return standaardhelpadres;
}

void zethelpbasisadres(const std::string& adres) { gezetadres = zonderslotstreep(adres); }

std::string laatstehelpadres() { return laatsteadres; }

void toonhelp(int id)
{
    for (const auto& o : onderwerpen) {
        if (o.id != id)
            continue;
        // For topic 10 this is the base address, then helppad, then "anova.htm".
        laatsteadres = helpbasisadres() + helppad + o.pagina + ".htm";
        // Without a browser the user can still type the address, also when
        // the launcher started but found no browser.
        const auto meld = [adres = laatsteadres] {
            meldbericht({"De helppagina kon niet worden geopend: er is geen webbrowser die haar kan tonen.\n"
                         "Het adres is: " + adres,
                         tberichtsoort::informatie});
        };
        // The message is shown here when openurl returns false, and the same callable goes along
        // for a failure noticed later. It holds its own copy of the address, because a following
        // help request overwrites laatsteadres.
        if (!openurl(laatsteadres, meld))
            meld();
        return;
    }
}
