#include "shell/startup/moduletabel.h"

#include <algorithm>
#include <array>

#include "shell/startup/resourcesform.h"

namespace {

void startppn(int32_t) { resourcesForm->startenppn(); }
void startdataplot(int32_t) { resourcesForm->startendataplot(); }

// A starter is filled in when its module's subsystem is part of the program.
constexpr std::array<tmodule, 69> tabel{{
    {1000, "Tppnform", "Data analyse", startppn},
    {2001, "Tverdelingsform", "Binomiale verdeling", nullptr},
    {2002, "Tverdelingsform", "Normale verdeling", nullptr},
    {2003, "Tverdelingsform", "Diverse verdelingen", nullptr},
    {2004, "TsamplingForm", "Steekproevenverdeling", nullptr},
    {2005, "Tverdelingsform", "Hypergeometrische verdeling", nullptr},
    {2006, "Tverdelingsform", "Poissonverdeling", nullptr},
    {2007, "Tverdelingsform", "Centrale Limietstelling", nullptr},
    {2010, "Tsampling2Form", "Steekproeven uit twee populaties", nullptr},
    {2011, "TrandomTestform", "Randomisatie toets", nullptr},
    {2012, "Tbootstrapform", "Bootstrap", nullptr},
    {3001, "Thypotheseform1", "Binomiale toets", nullptr},
    {3002, "Thypotheseform1", "z-toets", nullptr},
    {3003, "TtrouwForm", "Betrouwbaarheidsintervallen", nullptr},
    {3005, "Thypotheseform1", "t-toets", nullptr},
    {3006, "Thypotheseform1", "Poisson toets", nullptr},
    {3007, "Tbetaform", "Onderscheidingsvermogen", nullptr},
    {3008, "Talternativform", "Test met twee alternatieven", nullptr},
    {3009, "TsimanovaForm", "Enkelvoudige variantie analyse", nullptr},
    {3010, "TsimanovaForm", "Tweevoudige variantie analyse", nullptr},
    {5001, "Tmuntenform", "Munten", nullptr},
    {5002, "Tdobbelenform", "Dobbelstenen", nullptr},
    {5003, "Tsigaretform", "Roken", nullptr},
    {5004, "Tshownoshowform", "Reserveringen", nullptr},
    {5005, "TreactieForm", "Reactiesnelheid", nullptr},
    {5006, "Tshowsnackform", "Snackbar", nullptr},
    {5007, "Tmonopolyform", "Monopoly", nullptr},
    {5008, "Tshowrouletteform", "Roulette", nullptr},
    {5009, "Tspeelfruitform", "Fruit-automaat", nullptr},
    {5010, "TregresptForm", "Regressielijnen", nullptr},
    {5011, "Tlerenform", "De computer voorspelt", nullptr},
    {5012, "Tgeheugenform", "Memory", nullptr},
    {5013, "Tbankform", "Banken", nullptr},
    {5014, "Trrform", "Randomized response", nullptr},
    {5015, "Ttoevalform", "Random generator", nullptr},
    {5016, "TsamplingpropForm", "Steekproeven uit ja-nee populatie", nullptr},
    {5017, "Tregenform", "Toevalsregen", nullptr},
    {5020, "Tmetronoomform", "Metronoom", nullptr},
    {5021, "Tcountiesform", "Counties", nullptr},
    {5022, "TregresptForm", "Regressie naar het gemiddelde", nullptr},
    {5025, "Tballenform", "Ballenbak", nullptr},
    {5026, "TregresptForm", "Regressie: simulatie", nullptr},
    {5027, "TregresptForm", "Regressie: plot residuen", nullptr},
    {5029, "Tspinnerform", "Spinner", nullptr},
    {5030, "Tmixedform", "Mixed Strategies", nullptr},
    {5031, "TcournotForm", "Cournot duopoly", nullptr},
    {5051, "Tveelgrafform", "Dansende steekproeven", nullptr},
    {5052, "Tveelplotsform", "Dansende puntenwolken", nullptr},
    {5053, "Tsteekproeven2form", "Veel steekproeven uit bestand", nullptr},
    {6001, "Tkansboomform", "Regelmatig boomdiagram", nullptr},
    {6002, "Tgaltonform", "Bord van Galton", nullptr},
    {6003, "TroosterForm", "Roosterdiagram", nullptr},
    {6004, "Tmarkovform", "Markov en Leslie matrices", nullptr},
    {6005, "TfreediagramForm", "Vrij boomdiagram", nullptr},
    {6006, "Tvaasform", "Vaasmodel", nullptr},
    {6007, "TRasterform", "Frequentie-raster", nullptr},
    {6008, "Toptieform", "Call and put option", nullptr},
    {6009, "Ttabelboomform", "Kruistabel analyse", nullptr},
    {6010, "Tslimform", "Slim tellen: groepjes", nullptr},
    {6011, "Tslimform", "Slim tellen", nullptr},
    {6012, "TbeslisForm", "Beslisbomen", nullptr},
    {6013, "TgamesForm", "Spelbomen", nullptr},
    {6014, "Tsimpsonform", "Kruistabellen vergelijken", nullptr},
    {6015, "Tbayesform", "Bayes", nullptr},
    {6019, "Tkiezenform", "Kiezen", nullptr},
    {7000, "Tppnform", "Zorovuze", startdataplot},
    {8002, "Tenqmaakform", "Enquête ontwerpen", nullptr},
    {8006, "Ttoonenqueteform", "Enquête afnemen en analyseren", nullptr},
    {8007, "Ttoonenqueteform", "Enquête op het web", nullptr},
}};

static_assert(std::is_sorted(tabel.begin(), tabel.end(),
                             [](const tmodule& a, const tmodule& b) { return a.code < b.code; }));

} // namespace

std::span<const tmodule> moduletabel() { return tabel; }

const tmodule* zoekmodule(int32_t code)
{
    const auto it = std::lower_bound(tabel.begin(), tabel.end(), code,
                                     [](const tmodule& m, int32_t c) { return m.code < c; });
    return it != tabel.end() && it->code == code ? &*it : nullptr;
}
