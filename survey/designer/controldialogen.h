#pragma once
// What the designer's control dialogs decide, apart from their widgets: the
// page a control's kind gets, the rules on names and lists, the marks they
// compose, the layout of a control item and the web folder's creation.
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/richtext/documentobject.h"
#include "survey/document/enquete.h"

namespace enq {

// The pages of the control dialog.
enum : int { paginaedit = 0, paginaschuif = 1, paginamemo = 2, paginalijst = 3, paginajanee = 4 };
// The page for a control kind; -1 for a kind the dialog does not edit.
int controlpaginavan(tobjectsoort soort);
// "Verplichte vraag" is offered on these pages only.
bool verplichtzichtbaar(int pagina);

// Why a name and explanation cannot go into a mark, or empty when they can:
// an empty name (after trimming), or a separator of the mark's parts.
QString controlnaamfout(const QString& naam, const QString& toelichting);

// "1_" or "2_", the name as typed, "%1%1", the explanation and, for an edit
// (type 0 to 2), "%2%2" with the type; a type below 0 adds no kind.
QString maakcontrolmarkering(bool vereist, const QString& naam, const QString& toelichting, int type = -1);

// The list's lines without trailing empty or blank ones; the first stays.
QStringList snoeilijstregels(QStringList regels);
// OK of the control dialog: on the list page only with items.
bool controlbevestigbaar(int pagina, const QString& lijsttekst);
// Where the sample slider goes when a bound changes.
inline int schuifmidden(int minimum, int maximum) { return (minimum + maximum) / 2; }

// How a control stands in its line: what the layout dialog edits.
struct tobjectopmaak {
    int uitlijning = 0;         // 0 on the base line ("onderkant"), 1 centred ("midden")
    long double verschuiving = 0;
    int verschuivingpixels = 0; // 0 percent, 1 pixels
    long double breedte = 100, hoogte = 24;
    QFont font;
    QColor kleur;
    bool operator==(const tobjectopmaak&) const = default;
};
// A control's item keeps sizes and shift as whole numbers.
tobjectopmaak rondopmaak(tobjectopmaak m);

// The survey file's fonts as the screen's, and back.
QFont qfontvan(const tenqfont& f);
tenqfont enqfontvan(const QFont& f, int32_t kleur = 0);

// The grid insert dialog's preview: x0 is the width of "questions  100" in
// the preview's font plus 10.
struct tmultimcvoorbeeld {
    int keuzes = 2, vragen = 3, x0 = 0;
    int W() const { return 30 * keuzes + x0; }
    int H() const { return 20 * (vragen + 1); }
    int breedte() const { return W() + 30; }
    int hoogte() const { return H() + 16; }
};

// "Maak directory" of the web folder dialog.
enum class tmapuitkomst { leeg, bestaat, gemaakt, mislukt };
tmapuitkomst maakwebmap(const QString& map);
// The message for the outcome.
QString mapmelding(tmapuitkomst u, const QString& map);

} // namespace enq
