/*
 * Runs a modal sheet on another data set by swapping the global huidigesetup. Both toonindatablad
 * overloads go through draaioverdracht and differ in who frees the shown set; kopievansetup clones
 * a set by writing and rereading it.
 */
#include "datasheet/ui/overdracht.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

#include "core/setup.h"
#include "datasheet/ui/ppnform.h"

namespace {

int draaioverdracht(QWidget* eigenaar, tsetup* setup, bool geleend, const tdatabladknoppen& k)
{
    struct terugzetten {
        tsetup* bewaard = huidigesetup;
        bool vrijgeven;
        ~terugzetten()
        {
            // Frees the current set rather than the one passed in, because New or Open in the
            // sheet may have replaced and freed that one.
            if (vrijgeven)
                delete huidigesetup;
            huidigesetup = bewaard;
        }
    } herstel{huidigesetup, !geleend};
    huidigesetup = setup;
    setup->wisextremen();
    // With WA_DeleteOnClose the sheet can be gone after exec; the QPointer is then null and the
    // delete below does nothing.
    QPointer<Tppnform> blad = new Tppnform(eigenaar);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->sluitend = 0;
    blad->geleend = geleend;
    blad->openenmogelijk = k.openenmogelijk && !geleend ? 1 : 0;
    blad->vastestructuur = k.vastestructuur ? 1 : 0;
    blad->prepareform();
    blad->prepareformulier();
    if (k.sluit)
        blad->menuitem("Hoofdmenu2")->setText(QStringLiteral("Sluit"));
    if (!k.label2.empty())
        blad->Label2->setText(QString::fromStdString(k.label2));
    if (!k.caption.empty())
        blad->setWindowTitle(QString::fromStdString(k.caption));
    if (k.aanpassen)
        k.aanpassen(*blad);
    const int uitkomst = blad->exec();
    delete blad.data();
    return uitkomst;
}

} // namespace

int toonindatablad(QWidget* eigenaar, std::unique_ptr<tsetup> eigen, const tdatabladknoppen& knoppen)
{
    if (!eigen)
        return 0;
    return draaioverdracht(eigenaar, eigen.release(), false, knoppen);
}

int toonindatablad(QWidget* eigenaar, tsetup& geleend, const tdatabladknoppen& knoppen)
{
    return draaioverdracht(eigenaar, &geleend, true, knoppen);
}

std::unique_ptr<tsetup> kopievansetup(tsetup& d)
{
    MemoryStream s;
    d.schrijf(s);
    // Writing leaves the position at the end, so reading needs the rewind.
    s.seek(0);
    // A copy is a data set of its own: no name, so saving it never overwrites the original.
    return tsetup::Createuitstream(s);
}
