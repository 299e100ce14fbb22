// Screenshots of the sheet's command dialogs and the Zorovuze sheet for
// docs/screenshots, made only when QUIBEX_SCHERMEN names a folder; run
// under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//     build/test_charts --gtest_filter='Commandoschermen*:Taartvenster*:Statplot*:Showall*'
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <QComboBox>
#include <QLineEdit>

#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/sellabelform.h"
#include "datasheet/ui/recordcommandos.h"
#include "charts/ui/ontwerpindelingform.h"
#include "tests/charts/ontwerpproef.h"
#include "tests/datasheet/commandohulp.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

// Unset and empty give the same empty string, which SetUp takes as the sign to skip.
std::string commandoschermmap()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

// Runs the event loop for the full ms, without stopping early when nothing is pending, so late
// repaints and window manager resizes are handled before a picture is taken. The short sleep keeps
// the loop from using a whole core.
void commandowacht(int ms = 300)
{
    const auto eind = QDeadlineTimer(ms);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The folder must already exist, since saving does not create it. A failed save ends only this
// helper: the calling callback goes on to its reject(), so the dialog still closes.
void commandobewaar(QWidget* w, const std::string& naam)
{
    commandowacht();
    ASSERT_TRUE(w->grab().save(QString::fromStdString(commandoschermmap() + "/" + naam)));
}

} // namespace

class Commandoschermen : public tontwerpproef {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, so neither the base set-up nor the test body runs.
        if (commandoschermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        tontwerpproef::SetUp();
    }
    // The dialog the handler opens, saved and cancelled.
    void schiet(const char* handler, int tag, const std::string& naam)
    {
        // Registered before the command is carried out, because the dialog opens during that call.
        bijdialoog([naam](QDialog* d) {
            commandobewaar(d, naam);
            d->reject();
        });
        voerdatabladcommandouit(*blad, handler, handler, tag);
    }
};

TEST_F(Commandoschermen, FiltersFormulasScriptAndDesignDialogs)
{
    commandohulp::tklas k;
    Tppnform& b = open(std::move(k.d));
    b.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    commandowacht();
    for (const char* naam : {"lengte", "geslacht"}) {
        // A std::string, so that the comparisons with "lengte" below compare text and not
        // pointers.
        const std::string v = naam;
        bijdialoog([v](QDialog* d) {
            auto* f = dynamic_cast<Tsellabelform*>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->kiesvariabele(huidigesetup->variabelen->Items(huidigesetup->variabelen->zoekvariabele(v))));
            if (v == "lengte") {
                // The enum value serves as the row number, so the box must list the relations in
                // the order of trelatie. With 180 this shows the filter lengte > 180; geslacht
                // gets no relation or value.
                f->ComboBox3->setCurrentIndex(static_cast<int>(trelatie::groter));
                f->Edit1->setText(QStringLiteral("180"));
            }
            commandobewaar(d, v == "lengte" ? "datablad-filter-waarde.png" : "datablad-filter-label.png");
            d->reject();
        });
        voerdatabladcommandouit(*blad, "Doorselectie1Click", "Doorselectie1Click", 0);
    }
    schiet("Selecteren2Click", 0, "datablad-filter-formule.png");
    schiet("Omrekenen1Click", 0, "datablad-formule-editor.png");
    schiet("Formulelijst1Click", 0, "datablad-formulescript.png");

    // No popup menu is opened here, so the test sets the variable itself before Wijzigen1Click.
    b.popupvariabele = huidigesetup->variabelen->Items(huidigesetup->variabelen->zoekvariabele("lengte"));
    bijdialoog([](QDialog* o) {
        auto* f = dynamic_cast<Tontwerpvarform*>(o);
        ASSERT_NE(f, nullptr);
        commandobewaar(f, "datablad-ontwerp-variabele.png");
        // The second dialog opens from Button1Click while the first is still open, so its callback
        // is registered inside the first one's. The inner dialog is rejected first, then the
        // outer.
        bijdialoog([](QDialog* k) {
            commandobewaar(k, "datablad-klassenindeling.png");
            k->reject();
        });
        f->Button1Click();
        f->reject();
    });
    b.Wijzigen1Click();
}

TEST_F(Commandoschermen, TheZorovuzeSheet)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* klasse = bouwer::voegtoe(*d, "lengte", soortreal);
    klasse->decimalen = 0;
    tvariabele* jongens = bouwer::voegtoe(*d, "jongens", soortgeheel);
    tvariabele* meisjes = bouwer::voegtoe(*d, "meisjes", soortgeheel);
    const int j[] = {2, 7, 14, 9, 3}, m[] = {4, 11, 12, 5, 1};
    // The bound must match the length of both arrays. Record 0 holds 150, 2, 4 and record 4 holds
    // 190, 3, 1.
    for (int i = 0; i < 5; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetreal(bouwer::o(klasse), 150 + 10 * i);
        p->zetint(bouwer::o(jongens), j[i]);
        p->zetint(bouwer::o(meisjes), m[i]);
    }
    Tppnform& b = open(std::move(d), true);
    b.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    commandobewaar(&b, "zorovuze-blad.png");
}
