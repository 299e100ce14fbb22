/*
 * Lends the experiment windows their key filter, their drawing surface and the ways to show
 * results. These last work with the global `huidigesetup`, which does not own what it points to:
 * losresultaat clears it before results go, and openexperimentanalyse lends it to a data set until
 * the menu closes.
 */
#include "modules/generators/ui/experimentscherm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datasheet/ui/overdracht.h"
#include "platform/canvas.h"
#include "shell/base/overdracht.h"

void openanalysemenu(QWidget* ouder, tsetup& d, int groep1, int groep2, const tanalysemenuteksten& t)
{
    tvarlist& vars = *d.variabelen;
    for (int i = 0; i < vars.Count(); ++i)
        d.bepaalextremen(*vars[i]);
    d.aantal2 = 1;
    const int32_t klassen1 = vars[groep1]->indeling->labels->Count();
    const int32_t klassen2 = vars[groep2]->indeling->labels->Count();
    // The second variable wins when both have two classes or more: 3 and 2 classes leave `aantal1`
    // at 2, and with neither it keeps its value.
    if (klassen1 >= 2)
        d.aantal1 = klassen1;
    if (klassen2 >= 2)
        d.aantal1 = klassen2;
    toverdracht w;
    w.ouder = ouder;
    if (t.caption)
        w.teksten["caption"] = t.caption;
    w.teksten["meetvariabele"] = t.meetvariabele;
    w.teksten["groepvariabele1"] = t.groepvariabele1;
    w.teksten["groepvariabele2"] = t.groepvariabele2;
    w.teksten["splitstekst1"] = t.splitstekst1;
    w.teksten["splitstekst2"] = t.splitstekst2;
    w.getallen["splits1"] = klassen1 >= 2 ? 1 : 0;
    w.getallen["splits2"] = klassen2 >= 2 ? 1 : 0;
    openoverdracht(overdracht::analysemenu, w, "Overzicht resultaten");
}

void losresultaat(const tsetup* resultaat)
{
    if (huidigesetup == resultaat)
        huidigesetup = nullptr;
}

tsetup& neemresultaat(std::unique_ptr<tsetup>& resultaat, std::unique_ptr<tsetup> nieuw)
{
    // Cleared first, because the assignment destroys the old set; `nieuw` may not be null, as it
    // is dereferenced.
    losresultaat(resultaat.get());
    resultaat = std::move(nieuw);
    return *resultaat;
}

void openexperimentanalyse(QWidget* ouder, tsetup& d, int groep1, int groep2, const tanalysemenuteksten& t,
                           const std::function<void()>& daarna)
{
    // A destructor does the restoring, so it also happens when the menu is left by an exception;
    // `daarna` runs after the old data set is back.
    struct tterug {
        tsetup* vorige;
        const std::function<void()>& daarna;
        ~tterug()
        {
            huidigesetup = vorige;
            if (daarna)
                daarna();
        }
    } terug{huidigesetup, daarna};
    huidigesetup = &d;
    openanalysemenu(ouder, d, groep1, groep2, t);
}

void toonexperimentdata(QWidget* ouder, tsetup& d, bool sluit)
{
    d.wisextremen();
    tdatabladknoppen k;
    k.openenmogelijk = false;
    k.sluit = sluit;
    toonindatablad(ouder, d, k);
}

TCanvas& wisexperimentbeeld(TBitmap& beeld, int w, int h)
{
    if (beeld.Width() != w || beeld.Height() != h)
        beeld.SetSize(w, h);
    TCanvas& c = beeld.Canvas();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect({0, 0, w, h});
    return c;
}

QKeyEvent* experimentspatie(const QWidget* venster, QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return nullptr;
    // A filter on the application also sees events of objects that are no widgets; the cast gives
    // null for those.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != venster)
        return nullptr;
    auto* k = static_cast<QKeyEvent*>(e);
    return k->key() == Qt::Key_Space ? k : nullptr;
}

bool experimentaanslag(const QKeyEvent* k) { return k->type() == QEvent::KeyPress && !k->isAutoRepeat(); }
