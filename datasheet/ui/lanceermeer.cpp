// The launch pads of "&Meer statistiek" and "Resampling".
#include <algorithm>

#include "core/vars.h"
#include "datasheet/kiesregel.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/lanceerhulp.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/veelvarform.h"
#include "platform/taal.h"

namespace {

// ---- analyses that choose their variables in their own windows ----

// The window gets its candidates (numeric, at least `minimum` values) and
// does the rest.
void lanceereigenkeuze(Tppnform& blad, const char* klasse, const std::string& naam, int32_t minimum,
                       bool groepenopnieuw = false)
{
    // editorweg keeps its default of false, so the assignment window is left as it is during the
    // analysis.
    lanceer(blad, klasse, naam, [&](tvenstervraag& vraag) {
        // The groups' statistics are computed afresh for the analysis.
        if (groepenopnieuw)
            vraag.setup->statgeldig1 = vraag.setup->statgeldig2 = false;
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, minimum);
        return true;
    });
}

void Onafhanklijkesteekproeventtoets1Click(Tppnform& blad, int)
{
    lanceereigenkeuze(blad, venster::onafhankelijk, "Onafhanklijke steekproeven(t-toets+)", 2);
}

void Variantieanalyse1Click(Tppnform& blad, int)
{
    // The last argument clears both statgeldig flags before the candidates are gathered. The flags
    // belong to the data set and not to the request, so the change can outlast this command.
    lanceereigenkeuze(blad, venster::anova, "Variantie-analyse  (een factor)", 2, true);
}

void Variantieanalyse2Click(Tppnform& blad, int)
{
    lanceereigenkeuze(blad, venster::anova2, "Variantie-analyse (twee factoren)", 2);
}

void Discriminantanalyse1Click(Tppnform& blad, int)
{
    // lanceerveelvar sets the title and the minimum too, so the picker's present ones are handed
    // back to it to leave them unchanged. What does change is the help number, the candidates and
    // the emptied choice.
    lanceer(blad, venster::discriminant, "Discriminant analyse", [](tvenstervraag& vraag) {
        // The window asks for its variables later with the many-variable picker.
        lanceerveelvar(veelvarform().windowTitle().toStdString(), 350,
                       lanceerkandidaten(*vraag.setup, typenumeriek, 1), veelvarform().minimumaantal);
        // A different floor from the picker's list: a variable with a single value is offered by
        // the picker but is not among the candidates of the request.
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 2);
        vraag.caption = "Discriminantanalyse";
        vraag.helpcontext = 350;
        return true;
    });
}

void Multipeleregressie1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::multipeleregressie, "Multipele regressie", [](tvenstervraag& vraag) {
        // Works on the data set itself, so it comes after the check for a null one and stays in
        // effect when the window closes.
        nummerrecordsopnieuw(*vraag.setup);
        vraag.caption = "Multipele regressie";
        vraag.helpcontext = 1050;
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 1);
        return true;
    });
}

void Xchart1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::xkaart, "X- en R-Kaart", [](tvenstervraag& vraag) {
        vraag.caption = "X-Kaart " + vraag.setup->geefcaption();
        vraag.helpcontext = 1545;
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 2);
        vraag.kandidaten2 = xkaartvolgorde(*vraag.setup);
        return true;
    });
}

void npKaart1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::pkaart, "p- en c-Kaart", [](tvenstervraag& vraag) {
        // The kinds are joined as bits of one mask, and a minimum of 0 also admits variables
        // without values.
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, soortgeheel | soortreal, 0, false);
        return true;
    });
}

// ---- several variables ----

void Correlatiematrix1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::correlatie, "Correlatiematrix", [](tvenstervraag& vraag) {
        lanceerveelvar("Correlatiematrix", 230, lanceerkandidaten(*vraag.setup, typenumeriek, 1), 2);
        vraag.variabelen = lanceertoonveelvar();
        // Repeats the minimum of 2 given to the picker, because Cancel returns an empty vector and
        // back() below needs an element.
        if (vraag.variabelen.size() < 2)
            return false;
        vraag.variabele = vraag.variabelen.back();
        vraag.caption = "Correlatiematrix";
        vraag.helpcontext = 230;
        return true;
    });
}

// ---- two variables ----

void TtoetsRangsom1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::paarsgewijs, "Paarsgewijze verschillen(t-toets+)", [](tvenstervraag& vraag) {
        vraag.helpcontext = 1300;
        // Mode 4; one candidate is enough to open the picker, where the scatter plot asks for two.
        return lanceernumeriekpaar(vraag, 4, 1, 1);
    });
}

void kendall1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::rangcorrelatie, "Kendall's tau en Spearman's rho", [](tvenstervraag& vraag) {
        vraag.helpcontext = 900;
        // Calls lanceertweevar itself because lanceernumeriekpaar fixes zondermultipunt at true,
        // and here multi-point variables may take part.
        return lanceertweevar(vraag, 5, false, lanceerkandidaten(*vraag.setup, typenumeriek, 1), 1);
    });
}

// ---- resampling of one variable ----

constexpr const char* tweegroepencaption = "Bootstrap for two independent samples";

// A resampling window on one variable, after the two-group check where it
// needs one; `limiet`: at most maxbootstrapwaarden values.
void lanceerresampling(Tppnform& blad, const char* klasse, const std::string& naam, const std::string& caption,
                       bool tweegroepen, bool limiet, int32_t tag = 0)
{
    lanceer(blad, klasse, naam, [&](tvenstervraag& vraag) {
        // Checked before the picker opens, so the user isn't asked for a variable that could not
        // be used.
        if (tweegroepen && !intweegroepen(*vraag.setup)) {
            TaalMessageDlg(niettweegroepentekst, "", mtInformation, mbOK);
            return false;
        }
        tvariabele* v = lanceereenvar(caption, 370, lanceerkandidaten(*vraag.setup, typenumeriek, 1));
        if (!v)
            return false;
        vraag.setup->bepaalextremen(*v);
        std::string melding;
        // The number of values is known only for a chosen variable, so this test has to follow the
        // picker. A refusal ends the command and does not ask again.
        if (limiet && !bootstrapgrootte(*v, melding)) {
            TaalMessageDlg(melding, "", mtWarning, mbOK);
            return false;
        }
        vraag.variabele = v;
        vraag.helpcontext = 370;
        vraag.tag = tag;
        return true;
    });
}

void BootstrapBIvoorgemiddelde1Click(Tppnform& blad, int)
{
    // Three commands open this window class, and the tag tells them apart: 1 here, 2 for the
    // difference of means, 3 for the pair of Bootstrapvoorregressie1Click.
    lanceerresampling(blad, venster::bootstrap, "Bootstrap B.I. voor gemiddelde",
                      "Bootstrap B.I. voor gemiddelde en mediaan", false, true, 1);
}

void BootstrapBIvoorverschilgemiddeldes1Click(Tppnform& blad, int)
{
    lanceerresampling(blad, venster::bootstrap, "Bootstrap B.I. voor verschil gemiddeldes", tweegroepencaption,
                      true, true, 2);
}

void Randomisatietestvoorverschil1Click(Tppnform& blad, int)
{
    // Needs two groups as well, but limiet is false, so the bootstrapgrootte test is skipped; the
    // tag stays 0.
    lanceerresampling(blad, venster::randomisatie, "Randomisatietest voor verschil", tweegroepencaption, true,
                      false);
}

// ---- two variables on the resampling and dancing windows ----

void Bootstrapvoorregressie1Click(Tppnform& blad, int)
{
    // Not through lanceerresampling, which asks for one variable; neither the check for two groups
    // nor the one on size applies here.
    lanceer(blad, venster::bootstrap, "Bootstrap puntenwolk", [](tvenstervraag& vraag) {
        vraag.tag = 3;
        return lanceernumeriekpaar(vraag, 2, 2, 2);
    }, true);
}

void Dancingscatterplots1Click(Tppnform& blad, int)
{
    // The same terms as puntenwolk1Click: mode 2, two values per variable, two candidates.
    lanceer(blad, venster::veelplots, "Dansende puntenwolken",
            [](tvenstervraag& vraag) { return lanceernumeriekpaar(vraag, 2, 2, 2); }, true);
}

// ---- the dancing windows on the sheet's data set ----

void Veelsteekproeven1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::veelgraf, "Veel steekproeven", [](tvenstervraag& vraag) {
        tvariabele* v = lanceereenvar("Veel steekproeven", 308,
                                      lanceerkandidaten(*vraag.setup, soortgeheel | soortreal | soortcategorie, 1));
        if (!v)
            return false;
        vraag.setup->bepaalextremen(*v);
        vraag.variabele = v;
        // The request owns its indeling through a unique_ptr, so it gets one made by Createkopie
        // and not the pointer that v holds.
        vraag.indeling = tindeling::Createkopie(*v->indeling);
        // The class count that follows depends on the number of values: 31 values give 30 classes,
        // 30 give 10, and 5 give 5 / 3 = 1, which is raised to the floor of 2. When a start value
        // is present the count of the copy stays as it is.
        vraag.indeling->variabele = v;
        // Without a start value: 30 classes above 30 values, else a third of them.
        if (vraag.indeling->vast->start == ontbrekend)
            vraag.indeling->vast->klassen =
                static_cast<int16_t>(v->aantalwaarden > 30 ? 30 : std::max<int32_t>(v->aantalwaarden / 3, 2));
        return true;
    }, true);
}

// A command in this file is reached through its row here; the functions themselves are local to
// the file. In lanceerhandlers these names follow those of the charts.
constexpr tlanceerpunt meerpunten[] = {
    {"Correlatiematrix1Click", Correlatiematrix1Click},
    {"Multipeleregressie1Click", Multipeleregressie1Click},
    {"Xchart1Click", Xchart1Click},
    {"npKaart1Click", npKaart1Click},
    {"Discriminantanalyse1Click", Discriminantanalyse1Click},
    {"TtoetsRangsom1Click", TtoetsRangsom1Click},
    {"Onafhanklijkesteekproeventtoets1Click", Onafhanklijkesteekproeventtoets1Click},
    {"kendall1Click", kendall1Click},
    {"Variantieanalyse1Click", Variantieanalyse1Click},
    {"Variantieanalyse2Click", Variantieanalyse2Click},
    {"BootstrapBIvoorgemiddelde1Click", BootstrapBIvoorgemiddelde1Click},
    {"BootstrapBIvoorverschilgemiddeldes1Click", BootstrapBIvoorverschilgemiddeldes1Click},
    {"Bootstrapvoorregressie1Click", Bootstrapvoorregressie1Click},
    {"Randomisatietestvoorverschil1Click", Randomisatietestvoorverschil1Click},
    {"Veelsteekproeven1Click", Veelsteekproeven1Click},
    {"Dancingscatterplots1Click", Dancingscatterplots1Click},
};

} // namespace

// The span points into a constexpr array with static storage, so callers may keep it for as long
// as the program runs.
std::span<const tlanceerpunt> meerstatistiekpunten() { return meerpunten; }
