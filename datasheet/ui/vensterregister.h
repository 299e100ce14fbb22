#pragma once
// The one table through which the data sheet's launch pads open their
// results windows. The chart and analysis libraries register, under the
// window's class name, a function that makes the window, hands it the
// request, lets it compute and prepare itself and runs it modally; the
// launch pads only name the class. A class nobody registered says that it is
// not in this version, so a later window only adds its row.
//
// A library registers its windows from its own registration function:
//
//   registreervenster(venster::frequentietabel, [](tvenstervraag& v) {
//       return draaivenster<Tshowfrekform>(v, [&](Tshowfrekform& f) {
//           f.bulk = false;
//           f.indeling = std::move(v.indeling);
//           f.maakuitvoer();
//           f.titel.clear();
//           f.prepareform(f.PaintBox1->Canvas());
//       });
//   });
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/setup.h"

class QWidget;

// The class names the launch pads open.
namespace venster {
inline constexpr const char* frequentietabel = "Tshowfrekform";
inline constexpr const char* histogram = "Tshowhistform";     // bar and line diagram
inline constexpr const char* taart = "Tshowtaartform";        // pie chart
inline constexpr const char* dotplot = "Tdotplotform";
inline constexpr const char* steelblad = "Tsteelbladform";
inline constexpr const char* lorenz = "TLorentzform";
inline constexpr const char* showall = "Tshowallform";
inline constexpr const char* boxplot = "Tboxplotform";
inline constexpr const char* kentallen = "Tbesstaform";
inline constexpr const char* kruistabel = "Tshowkruisform";
inline constexpr const char* kruistabelboom = "Ttabelboomform"; // the cross table as trees
inline constexpr const char* puntenwolk = "Tregresform";
inline constexpr const char* tijdreeks = "Ttijdform";
inline constexpr const char* bulk = "TBulkForm";
inline constexpr const char* tweebulk = "Ttweebulkform";
inline constexpr const char* correlatie = "Tcorrelatform";
inline constexpr const char* multipeleregressie = "Tmultregresform";
inline constexpr const char* xkaart = "Txkaartform";
inline constexpr const char* pkaart = "Tpkaartform";
inline constexpr const char* discriminant = "Tdiscform";
inline constexpr const char* paarsgewijs = "Twilctekform";
inline constexpr const char* onafhankelijk = "Twilcrangform";
inline constexpr const char* rangcorrelatie = "Trhotauform";
inline constexpr const char* anova = "TANOVAform";
inline constexpr const char* anova2 = "Tanova2form";
inline constexpr const char* bootstrap = "Tbootstrapform";
inline constexpr const char* randomisatie = "TrandomTestform";
inline constexpr const char* veelgraf = "Tveelgrafform";    // dancing samples
inline constexpr const char* veelplots = "Tveelplotsform";  // dancing scatterplots
} // namespace venster

// What a launch pad gives the window it opens. Only the fields the request
// names are set; the table of each class below says which.
struct tvenstervraag {
    QWidget* ouder = nullptr;            // the data sheet, owner of the window
    tsetup* setup = nullptr;             // the current data set
    std::string naam;                    // the menu item's caption, for the message without a window
    std::string caption;                 // the window's caption where the request sets one
    int helpcontext = 0;
    int32_t tag = 0;                     // the variant, see below
    tvariabele* variabele = nullptr;     // the variable; role 1 of a pair; the last of several
    tvariabele* variabele2 = nullptr;    // role 2 of a pair
    std::vector<tvariabele*> variabelen; // several chosen variables, in order
    tkeuzelijst kandidaten;              // what a window fills its own lists with
    tkeuzelijst kandidaten2;             // a second list: the X chart's ordering choice
    std::unique_ptr<tindeling> indeling; // division copies the window takes over
    std::unique_ptr<tindeling> indeling2;
    bool gesplitst = false;              // the data set is split
    bool enigekandidaat = false;         // the only candidate was taken: nothing else to choose
    std::string knoptekst;               // caption of the window's variable button
    // The caller chose the variable and the grouping, as a module does for a
    // data set of its own: the window offers no other variable, no split and
    // no Zorovuze ("Variabele", "Splitsen", "Zorovuze" and their menu items).
    bool vastekeuze = false;
};
// Per class, what is set:
//   Tshowfrekform   variabele, indeling (copy)          result 30: export to Zorovuze;
//                   caption, vastekeuze
//   Tshowhistform   variabele, indeling (classes set), tag 1 bar / 0 line, helpcontext, gesplitst;
//                   caption (the automatic caption then off), vastekeuze
//   Tshowtaartform  variabele, indeling
//   Tdotplotform    variabele, gesplitst
//   Tsteelbladform  variabele
//   TLorentzform    variabele, caption
//   Tshowallform    variabele, enigekandidaat (hide the "Variabele" menu item)
//   Tboxplotform    variabele, variabelen, gesplitst, caption "Boxplot"
//   Tbesstaform     variabele, variabelen, gesplitst, knoptekst, caption, vastekeuze
//   Tshowkruisform  variabele, variabele2, indeling (rows), indeling2 (columns)
//   Ttabelboomform  setup, variabele, variabele2, indeling (rows), indeling2 (columns)
//   Tregresform     variabele (X), variabele2 (Y), caption; the window applies
//                   selbol_regressielijn and selbol_regressie_residu itself
//   Ttijdform       variabele (time), variabele2 (series), caption
//   TBulkForm       tag (mode 0 statistics, 1 frequency tables), caption, kandidaten,
//                   gesplitst (hide check box 5); the destination is the output layer's
//   Ttweebulkform   tag 0, caption, kandidaten, gesplitst
//   Tcorrelatform   variabelen, caption
//   Tmultregresform kandidaten (chooser list and combo), caption, helpcontext 1050
//   Txkaartform     kandidaten (mask 19, 2 values), kandidaten2 ("Volgnummer" first),
//                   caption, helpcontext 1545; shown only when it could compute
//   Tpkaartform     kandidaten (integer and decimal, no count check)
//   Tdiscform       kandidaten, caption; the many-variable picker is prepared
//   Twilctekform, Trhotauform  variabele, variabele2
//   Twilcrangform, TANOVAform, Tanova2form  kandidaten
//   Tbootstrapform  tag = kind (1 one variable, 2 two groups, 3 two variables),
//                   variabele, variabele2 (kind 3)
//   TrandomTestform variabele

// Makes, hands over, computes, prepares and runs the window; gives its
// modal result.
using tvensteropener = std::function<int(tvenstervraag& vraag)>;

// A later registration of a class replaces the earlier one; null removes it.
void registreervenster(const std::string& klasse, tvensteropener opener);
bool vensterbeschikbaar(const std::string& klasse);
std::vector<std::string> geregistreerdevensters();
// The window's modal result; -1 after the message that the window is not in
// this version (with the request's `naam`).
int openvenster(const std::string& klasse, tvenstervraag& vraag);
// The message for a launch-pad item whose window is not there.
void meldvensternietbeschikbaar(const tvenstervraag& vraag);

// The usual run of an opener: a new window owned by the sheet, the steps
// that hand over and prepare, the modal run, then freed. A window that
// closes itself while it is prepared is not shown; one that throws is freed
// before the error goes on.
template <class T, class Stappen>
int draaivenster(tvenstervraag& vraag, Stappen&& stappen)
{
    QPointer<T> w = new T(vraag.ouder);
    w->setAttribute(Qt::WA_DeleteOnClose);
    try {
        std::forward<Stappen>(stappen)(*w);
    } catch (...) {
        delete w.data();
        throw;
    }
    if (w)
        QCoreApplication::sendPostedEvents(w.data(), QEvent::DeferredDelete);
    const int r = w ? w->exec() : 0;
    delete w.data();
    return r;
}
