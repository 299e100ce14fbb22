// Every number field of the program, with what users type: "0.05" and
// "0,05" (both decimal signs, whatever the locale), "1x5", "250", letters
// and nothing, each typed and the field then left. Afterwards the field
// shows the value it holds, and either that value is the number typed or a
// Dutch message said why not: never a silently different number. The
// windows are those of every module code, opened as the start menu opens
// them, with the Dutch locale the program sets at start-up and a decimal
// comma as the system's sign; the data sheet's own dialogs are opened on a
// data set.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/variabele.h"
#include "core/vars.h"
#include "datasheet/ui/basisontwerp.h"
#include "datasheet/ui/ontwerpform.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/recordvensters.h"
#include "datasheet/ui/toevoegenrecordsform.h"
#include "formula/ui/numberedit.h"
#include "platform/getalspinbox.h"
#include "platform/rvspinedit.h"
#include "platform/vensterplaats.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/vertalingen.h"
#include "tests/shell/startup/starthulp.h"

namespace {

const char* const gvinvoer[] = {"0.05", "0,05", "1x5", "250", "abc", ""};

// The number a typed text stands for, when it is one.
std::optional<double> gvgetal(const char* tekst)
{
    const std::string t = tekst;
    if (t == "0.05" || t == "0,05")
        return 0.05;
    if (t == "250")
        return 250;
    return std::nullopt;
}

QLineEdit* gvregel(QWidget* veld)
{
    if (auto* l = qobject_cast<QLineEdit*>(veld))
        return l;
    return veld->findChild<QLineEdit*>();
}

// Replaces the text key by key, as typing does, then leaves the field.
void gvtyp(QWidget* veld, const QString& tekst)
{
    QLineEdit* regel = gvregel(veld);
    regel->selectAll();
    QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(qobject_cast<QAbstractSpinBox*>(veld) ? veld : regel, &wis);
    for (const QChar c : tekst) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(qobject_cast<QAbstractSpinBox*>(veld) ? veld : regel, &toets);
    }
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &weg);
}

// What a field holds and what its text reads as, by its own reading.
struct tgvstand {
    double waarde = 0;
    std::optional<double> getoond; // empty: the text reads as no number
    bool geldig = true;            // a number edit that takes its text
};

tgvstand gvstand(QWidget* veld)
{
    tgvstand s;
    if (auto* r = qobject_cast<TRVSpinEdit*>(veld)) {
        s.waarde = double(r->Value());
        if (const auto g = r->leestekst(r->invoerveld()->text()))
            s.getoond = double(*g);
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(veld)) {
        s.waarde = d->value();
        if (const auto g = leesgetalveldtekst(d->cleanText(), false))
            s.getoond = double(*g);
    } else if (auto* i = qobject_cast<QSpinBox*>(veld)) {
        s.waarde = i->value();
        if (const auto g = leesgetalveldtekst(i->cleanText(), true))
            s.getoond = double(*g);
        else if (i->text() == i->specialValueText() ||
                 [&] {
                     // A field that writes some values its own way (empty
                     // for an automatic count): a step of 0 writes the value
                     // afresh.
                     const QString voor = i->text();
                     i->stepBy(0);
                     return i->text() == voor;
                 }())
            s.getoond = s.waarde;
    } else if (auto* n = dynamic_cast<tnumberedit*>(veld)) {
        s.waarde = double(n->value);
        s.geldig = n->correct;
        s.getoond = s.waarde;
    }
    return s;
}

bool gvgelijk(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(b)); }

// Shows the page the field is on: every stacked widget above it (a tab
// page among them) turned to it.
void gvtoon(QWidget* veld, QWidget* venster)
{
    for (QWidget* w = veld; w && w != venster; w = w->parentWidget())
        if (auto* st = qobject_cast<QStackedWidget*>(w->parentWidget()))
            st->setCurrentWidget(w);
    QApplication::processEvents();
}

std::vector<QWidget*> gvvelden(QWidget* venster)
{
    std::vector<QWidget*> v;
    for (QAbstractSpinBox* s : venster->findChildren<QAbstractSpinBox*>())
        v.push_back(s);
    for (QLineEdit* l : venster->findChildren<QLineEdit*>())
        if (dynamic_cast<tnumberedit*>(l))
            v.push_back(l);
    return v;
}

std::string gvnaam(QWidget* veld)
{
    std::string n = veld->objectName().toStdString();
    if (n.empty())
        n = veld->metaObject()->className();
    if (QWidget* p = veld->parentWidget(); p && !p->objectName().isEmpty())
        n = p->objectName().toStdString() + "/" + n;
    return n;
}

} // namespace

class Getalvelden : public tstartproef {
protected:
    void SetUp() override
    {
        tstartproef::SetUp();
        // A window edited by the sweep is closed without saving it.
        zetmeldingafhandelaar([this](const std::string& t, const std::string& titel, TMsgDlgType type,
                                     TMsgDlgButtons knoppen) {
            meldingen.push_back({t, titel, type, knoppen});
            return (knoppen & mbNo) ? int(mrNo) : antwoordzonderscherm(knoppen);
        });
        houdvenstersopscherm();
        koppelmodules();
        laadqtvertalingen();
        oudteken_ = systeemdecimaalteken;
        systeemdecimaalteken = ',';
    }
    void TearDown() override
    {
        systeemdecimaalteken = oudteken_;
        verwijderqtvertalingen();
        tstartproef::TearDown();
        // The start test cleared every starter; the binary's other tests
        // open modules as the program does.
        koppelmodules();
    }

    // Every field of the window with every input; `wat` names the window.
    void proef(QWidget* venster, const std::string& wat)
    {
        for (QWidget* veld : gvvelden(venster)) {
            QPointer<QWidget> bewaakt = veld;
            gvtoon(veld, venster);
            if (!bewaakt || !veld->isVisibleTo(venster) || !veld->isEnabled())
                continue;
            if (auto* s = qobject_cast<QAbstractSpinBox*>(veld); s && s->isReadOnly())
                continue;
            if (auto* l = qobject_cast<QLineEdit*>(veld); l && l->isReadOnly())
                continue;
            ++velden;
            ++pervenster[wat];
            for (const char* invoer : gvinvoer) {
                if (!bewaakt)
                    break;
                meldingen.clear();
                const tgvstand voor = gvstand(veld);
                gvtyp(veld, QString::fromUtf8(invoer));
                QApplication::processEvents();
                if (!bewaakt)
                    break;
                // A field whose dialog reads the text on OK keeps what was
                // typed; the dialog's own tests show the refusal there.
                if (auto* r = qobject_cast<TRVSpinEdit*>(veld);
                    r && r->Eigenoordeel() && r->invoerveld()->text() == QString::fromUtf8(invoer))
                    continue;
                const tgvstand na = gvstand(veld);
                std::string fout;
                const std::optional<double> getal = gvgetal(invoer);
                if (!na.getoond || !gvgelijk(*na.getoond, na.waarde))
                    fout = "shows \"" + gvregel(veld)->text().toStdString() + "\", holds " + std::to_string(na.waarde);
                else if (meldingen.empty() && na.geldig) {
                    // Taken without a word: it must be the number typed, or
                    // for a text that is none, the value left as it was.
                    if (getal ? !gvgelijk(na.waarde, *getal) : (*invoer && !gvgelijk(na.waarde, voor.waarde)))
                        fout = "holds " + std::to_string(na.waarde) + " without a message";
                    else if (!getal && *invoer)
                        fout = "drops \"" + std::string(invoer) + "\" without a message";
                }
                for (const tmelding& m : meldingen)
                    if (m.tekst.empty())
                        fout = "an empty message";
                if (!fout.empty())
                    fouten.insert(wat + " " + gvnaam(veld) + " <- \"" + invoer + "\": " + fout);
            }
        }
    }

    // Opens the module as the start menu does and tries the fields of the
    // window it shows; a window that opens no modal window is left.
    void proefmodule(int32_t code)
    {
        bool gedaan = false;
        int tikken = 0;
        QTimer klok;
        klok.setInterval(10);
        QObject::connect(&klok, &QTimer::timeout, [&] {
            ++tikken;
            QWidget* boven = QApplication::activeModalWidget();
            if (!gedaan && boven) {
                gedaan = true;
                klok.stop();
                proef(boven, std::to_string(code));
                for (QWidget* w = QApplication::activeModalWidget(); w; w = QApplication::activeModalWidget()) {
                    w->close();
                    QApplication::processEvents();
                    if (w == QApplication::activeModalWidget())
                        break;
                }
                klok.start();
                return;
            }
            if (tikken > 200)
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
        });
        klok.start();
        startmodule(code);
        klok.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow())
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::set<std::string> fouten;
    int velden = 0;
    std::map<std::string, int> pervenster; // fields tried per window

private:
    char oudteken_ = '.';
};

// The sweep over every number field of the program (both decimal signs,
// "1x5", letters, empty).
TEST_F(Getalvelden, ElkGetalveldNeemtHetGetypteGetalOfZegtWaarom)
{
    for (const tmodule& m : moduletabel()) {
        if (!modulebeschikbaar(m.code))
            continue;
        SCOPED_TRACE(m.code);
        proefmodule(m.code);
        wisstaat();
        programmamap = prog.path().toStdString() + "/";
        startmap = start.path().toStdString() + "/";
    }
    std::string lijst;
    for (const std::string& f : fouten)
        lijst += f + "\n";
    std::cout << velden << " number fields in " << pervenster.size() << " windows\n";
    EXPECT_GT(velden, 100);
    EXPECT_TRUE(fouten.empty()) << fouten.size() << " fields:\n" << lijst;
}

// The data sheet's dialogs that ask for a number.
TEST_F(Getalvelden, DeDialogenVanHetDatabladOok)
{
    tvariabele reeel("lengte", soortreal);
    tvariabele basis("gewicht", soortreal);
    TDeleterecform verwijder;
    Tsteekproefform steekproef;
    steekproef.omvang = 40;
    steekproef.prepareform();
    Taddrecordsform toevoegen;
    Tprinteropzetform uitvoer;
    uitvoer.prepareform();
    Tontwerpvarform ontwerp;
    ontwerp.variabele = &reeel;
    ontwerp.prepareform();
    Tbasisontwerpform basisontwerp(nullptr, basis, tontwerpvraag{});
    const std::vector<std::pair<QDialog*, std::string>> dialogen = {
        {&verwijder, "Verwijderen records"}, {&steekproef, "Steekproef trekken"},
        {&toevoegen, "Records toevoegen"},   {&uitvoer, "Uitvoer variabelen"},
        {&ontwerp, "Ontwerp variabele"},     {&basisontwerp, "Ontwerp (eenvoudig)"}};
    for (const auto& [d, naam] : dialogen) {
        d->show();
        QApplication::processEvents();
        proef(d, naam);
        d->hide();
    }
    EXPECT_EQ(pervenster.size(), dialogen.size());
    std::string lijst;
    for (const std::string& f : fouten)
        lijst += f + "\n";
    EXPECT_TRUE(fouten.empty()) << fouten.size() << " fields:\n" << lijst;
}
