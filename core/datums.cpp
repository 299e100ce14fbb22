// Date texts to day numbers, and the conversion of a text variable.
#include "core/datums.h"

#include <chrono>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"

// The position in this list is the format number that leesdatum takes, so the list must keep step
// with the rows of volgorde there.
const char* const datumformaten[aantaldatumformaten] = {"d-m-yy",   "m-d-yy",   "d-m-yyyy", "m-d-yyyy",
                                                        "yy-d-m",   "yy-m-d",   "yyyy-d-m", "yyyy-m-d"};

namespace {
using namespace std::chrono;

constexpr sys_days dagnul = sys_days(year(1899) / December / 30);
// Two-digit years fall in the window from this many years before now.
constexpr int eeuwvenster = 50;

struct Deel {
    int waarde = 0;
    int cijfers = 0;
};

// Cuts the text at the separator into exactly three unsigned numbers and keeps the digit count of
// each, because leesdatum needs it to tell year 24 from year 0024. An empty part, or a character
// that is neither a digit nor the separator, gives false.
bool leesdelen(const std::string& invoer, char scheiding, Deel (&delen)[3])
{
    const std::string tekst = trimmen(invoer);
    const size_t e = tekst.size();
    int k = 0;
    Deel d;
    // The loop runs one position past the text, so that its end closes the last part just as a
    // separator does.
    for (size_t i = 0; i <= e; ++i) {
        if (i == e || tekst[i] == scheiding) {
            if (d.cijfers == 0 || k >= 3)
                return false;
            delen[k++] = d;
            d = Deel();
        } else if (tekst[i] >= '0' && tekst[i] <= '9') {
            // More than four digits is no day, month or year.
            if (++d.cijfers > 4)
                return false;
            d.waarde = d.waarde * 10 + (tekst[i] - '0');
        } else {
            return false;
        }
    }
    return k == 3;
}
} // namespace

bool datumnaardag(int jaar, int maand, int dag, int32_t& dagnummer)
{
    if (jaar < 1 || jaar > 9999)
        return false;
    const year_month_day ymd{year(jaar), month(static_cast<unsigned>(maand)), day(static_cast<unsigned>(dag))};
    // ok() knows month lengths and leap years, so 31-4 and 29-2-2023 are refused; dagnummer then
    // stays as it was.
    if (maand < 1 || dag < 1 || !ymd.ok())
        return false;
    // Dates before 30-12-1899 come out negative; 1-1-1900 gives 2.
    dagnummer = static_cast<int32_t>((sys_days(ymd) - dagnul).count());
    return true;
}

bool leesdatum(const std::string& tekst, int formaat, char scheiding, int huidigjaar, int32_t& dagnummer)
{
    if (formaat < 0 || formaat >= aantaldatumformaten)
        throw RangeError("Onbekend datumformaat");
    Deel delen[3];
    if (!leesdelen(tekst, scheiding, delen))
        return false;
    // Positions of day, month and year in each format.
    static constexpr int volgorde[aantaldatumformaten][3] = {{0, 1, 2}, {1, 0, 2}, {0, 1, 2}, {1, 0, 2},
                                                             {1, 2, 0}, {2, 1, 0}, {1, 2, 0}, {2, 1, 0}};
    const Deel& d = delen[volgorde[formaat][0]];
    const Deel& m = delen[volgorde[formaat][1]];
    Deel j = delen[volgorde[formaat][2]];
    // The digits typed decide, not the yy or yyyy of the format. With huidigjaar 2024, begin is
    // 1974: 74 becomes 1974, while 73 first gives 1973, falls before begin and becomes 2073. Three
    // or four digits are taken as the year itself.
    if (j.cijfers <= 2) {
        const int begin = huidigjaar - eeuwvenster;
        int jaar = begin / 100 * 100 + j.waarde;
        if (jaar < begin)
            jaar += 100;
        j.waarde = jaar;
    }
    return datumnaardag(j.waarde, m.waarde, d.waarde, dagnummer);
}

int huidigjaar()
{
    const year_month_day vandaag{floor<days>(system_clock::now())};
    return static_cast<int>(vandaag.year());
}

void tsetup::datumnaargetal(tvariabele& bron, tvariabele& doel, int32_t startdag, int formaat)
{
    if (formaat < 0 || formaat >= aantaldatumformaten)
        throw RangeError("Onbekend datumformaat");
    if (!istekstsoort(bron.soort))
        throw RangeError("Datums worden gelezen uit een tekstvariabele");
    if (doel.soort != soortreal && doel.soort != soortgeheel && doel.soort != soortcategorie)
        throw RangeError("Een datum wordt omgezet in een getal");
    // Read once, so that every record gets the same window for two-digit years.
    const int jaar = huidigjaar();
    // All day numbers first, so a number out of range changes nothing.
    std::vector<int64_t> uitkomst;
    uitkomst.reserve(personen->items().size());
    // Cannot clash with a result, since the difference of two 32-bit numbers stays far from
    // INT64_MIN.
    constexpr int64_t geen = INT64_MIN;
    tgegrecord w;
    for (const auto& p : personen->items()) {
        leeswaarde(bron, p.get(), w);
        int32_t dag;
        if (w.tekst && leesdatum(normaliseerdatum(*w.tekst), formaat, systeemdatumteken, jaar, dag)) {
            // startdag itself gets number 1. The sum is done in 64 bits because the difference of
            // two 32-bit numbers may not fit in 32.
            const int64_t x = static_cast<int64_t>(dag) - startdag + 1;
            if (x >= ontbrekendint || x < -ontbrekendint)
                throw RangeError("Dagnummer buiten het bereik van een geheel getal");
            uitkomst.push_back(x);
        } else {
            uitkomst.push_back(geen);
        }
    }
    const bool reeel = doel.soort == soortreal;
    for (size_t i = 0; i < uitkomst.size(); ++i) {
        const int64_t x = uitkomst[i];
        if (reeel)
            w.realwaarde = x == geen ? ontbrekend : static_cast<ext>(x);
        else
            w.intwaarde = x == geen ? ontbrekendint : static_cast<int32_t>(x);
        // uitkomst holds one entry per record in list order, so index i is the same record in both
        // loops.
        zetwaarde(doel, *personen->items()[i], w);
    }
}
