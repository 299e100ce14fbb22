/*
 * Defines the program-wide state and computes the character table and decimal separator before
 * main runs, so initialisers of globals in other source files can't rely on those two yet.
 */
#include "core/vars.h"

#include <QLocale>

namespace {
std::array<uint8_t, 64> maaksettabel()
{
    const char* tekst = "0123456789ABCDEFGHIJKLMNOPQRSTU\xffVWXYZabcdefgheiklmnopqrstuvwxyz";
    std::array<uint8_t, 64> t{};
    for (int i = 0; i < 63; ++i)
        t[i] = static_cast<uint8_t>(tekst[i]);
    t[63] = 0;
    return t;
}

char systeemscheidingsteken()
{
    const QString p = QLocale::system().decimalPoint();
    // Any separator other than a comma counts as a point.
    return p == QLatin1String(",") ? ',' : '.';
}
} // namespace

const std::array<uint8_t, 64> settabel = maaksettabel();
char systeemdecimaalteken = systeemscheidingsteken();
int32_t gekozencode = -1;
bool opstartklaar = false;
std::unique_ptr<std::vector<std::string>> parameterlijst;
tplaatsing plaatsingopdracht{1024 - 400, 100, 300, 300};
std::vector<std::string> uitvoerregels;
std::vector<std::string> formuleregels;
std::array<int32_t, 2> celwaarden{0, 0};
std::array<bool, 12> steekproefkeuzes{};
bool menupaintvlag = true;

void zetplaatsingopdracht(int schermbreedte)
{
    // Left is 400 from the right edge: a width of 1920 gives 1520.
    plaatsingopdracht = {schermbreedte - 400, 100, 300, 300};
}
