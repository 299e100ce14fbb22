// Screenshots of the data sheet and the pickers for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" build/test_datasheet --gtest_filter='Schermafdrukken*'
#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "core/streamtext.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/selmultiform.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "tests/datasheet/ui/bladhulp.h"

namespace {

// A class of 40 pupils: the kind of data set a teacher types in.
std::unique_ptr<tsetup> klas()
{
    // The column order matters beyond this function: DeKiezers picks variables by zero-based
    // position, so Items(3) must stay Lengte, Items(4) Gewicht and Items(6) Sporten. Inserting a
    // column in between changes which variables the pictures show.
    auto d = std::make_unique<tsetup>();
    tvariabele* naam = bouwer::voegtoe(*d, "Naam", soorttekst);
    tvariabele* geslacht = bouwer::categorie(*d, "Geslacht", {"Jongen", "Meisje"});
    geslacht->commentaar = "Geslacht van de leerling";
    tvariabele* leeftijd = bouwer::voegtoe(*d, "Leeftijd", soortgeheel);
    tvariabele* lengte = bouwer::voegtoe(*d, "Lengte", soortreal);
    lengte->decimalen = 2;
    lengte->commentaar = "Lengte in meters, gemeten zonder schoenen";
    tvariabele* gewicht = bouwer::voegtoe(*d, "Gewicht", soortreal);
    gewicht->decimalen = 1;
    tvariabele* vervoer = bouwer::categorie(*d, "Vervoer", {"Lopend", "Fiets", "Bus", "Trein", "Auto"});
    tvariabele* sport = bouwer::voegtoe(*d, "Sporten", soortmultipunt);
    sport->indeling->opties->Add(std::make_unique<tmultipunt>('A', "Voetbal"));
    sport->indeling->opties->Add(std::make_unique<tmultipunt>('B', "Hockey"));
    sport->indeling->opties->Add(std::make_unique<tmultipunt>('C', "Zwemmen"));
    sport->indeling->opties->Add(std::make_unique<tmultipunt>('D', "Tennis"));
    tvariabele* cijfer = bouwer::voegtoe(*d, "Cijfer", soortreal);
    cijfer->decimalen = 1;
    const char* namen[] = {"Anouk", "Bram", "Carmen", "Daan", "Eva", "Finn", "Gijs", "Hanna", "Iris", "Jesse",
                           "Kim", "Lars", "Mila", "Noah", "Olivia", "Pim", "Quinten", "Roos", "Sem", "Tess",
                           "Umut", "Vera", "Wout", "Xenia", "Yara", "Zoë", "Ahmed", "Bo", "Chris", "Dewi",
                           "Elif", "Fleur", "Gerrit", "Hidde", "Ilse", "Joep", "Kiki", "Luuk", "Maud", "Nina"};
    // The letters are the option codes A to D added to Sporten above, so "BC" stands for Hockey
    // and Zwemmen.
    const char* sporten[] = {"A", "BC", "", "AD", "C", "B", "ACD", "D"};
    // The fixed start value gives the same pupils on every run, so a new set of screenshots does
    // not differ because of its data.
    uint32_t x = 2024;
    auto volgende = [&x](int n) {
        // The unsigned multiplication wraps modulo 2^32, which is well defined. The low bits of
        // such a generator repeat quickly, so the upper sixteen are used; the remainder then lies
        // in 0 to n - 1, and n must be positive.
        x = x * 1103515245u + 12345u;
        return static_cast<int>((x >> 16) % static_cast<uint32_t>(n));
    };
    // The bound must equal the number of names. Each draw advances the same x, so adding, removing
    // or reordering a draw changes the values that follow it in this and later records.
    for (int i = 0; i < 40; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zettekst(bouwer::o(naam), std::string(namen[i]));
        p->zetint(bouwer::o(geslacht), 1 + volgende(2));
        p->zetint(bouwer::o(leeftijd), 15 + volgende(4));
        // A draw of 0 to 39 hundredths gives lengths from 1.55 to 1.94, which fits the two
        // decimals of the column.
        p->zetreal(bouwer::o(lengte), 1.55L + volgende(40) / 100.0L);
        p->zetreal(bouwer::o(gewicht), 48 + volgende(300) / 10.0L);
        p->zetint(bouwer::o(vervoer), 1 + volgende(5));
        tset64 s = 0;
        tekstnaarset(sporten[volgende(8)], s);
        p->zetset(bouwer::o(sport), s);
        p->zetreal(bouwer::o(cijfer), 4 + volgende(60) / 10.0L);
        // One record, the eighth (Hanna), has meetellen off, so the data also contains a record in
        // that state.
        if (i == 7)
            p->meetellen = false;
    }
    d->bestandsnaam = "klas3b.qbx";
    return d;
}

std::string schermmap()
{
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so SetUp
    // skips in both cases.
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

void wacht(int ms = 300)
{
    // Sleeping alone would leave paint events and timers waiting; handling events every 10 ms lets
    // the windows draw themselves while the time passes.
    const auto eind = QDeadlineTimer(ms);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void bewaarscherm(const std::string& naam)
{
    wacht();
    // Window 0 means the whole screen, so menus and pop-ups that are windows of their own are in
    // the picture too.
    const QPixmap p = QGuiApplication::primaryScreen()->grabWindow(0);
    // A failed ASSERT only leaves this function. The calling test carries on, so its later steps,
    // such as closing a menu, still run.
    ASSERT_TRUE(p.save(QString::fromStdString(schermmap() + "/" + naam)));
}

void bewaarvenster(QWidget* w, const std::string& naam)
{
    // Unlike bewaarscherm this renders just the given widget, whatever else is on the screen.
    wacht();
    ASSERT_TRUE(w->grab().save(QString::fromStdString(schermmap() + "/" + naam)));
}

} // namespace

class Schermafdrukken : public Bladproef {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp before the sheet is prepared, and googletest then leaves
        // out the test body.
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        Bladproef::SetUp();
    }
    Tppnform& toon()
    {
        Tppnform& b = open(klas());
        // A maximized or full-screen state would get in the way of the explicit geometry, so it is
        // cleared first; the columns are fitted after the window has its final size.
        b.setWindowState(Qt::WindowNoState);
        b.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        b.autofit();
        wacht();
        return b;
    }
};

TEST_F(Schermafdrukken, HetDatablad)
{
    Tppnform& b = toon();
    b.DrawGrid1->FocusCell(4, 3);
    bewaarscherm("datablad-labels.png");
    b.menuitem("Labels1")->trigger();
    b.autofit();
    b.DrawGrid1->FocusCell(4, 3);
    bewaarscherm("datablad-records.png");
    // The same menu item is triggered a second time to undo the first, because the label pick list
    // below needs the labels view again.
    b.menuitem("Labels1")->trigger();
    b.autofit();
    // The label pick list of a cell, opened by typing in it.
    b.DrawGrid1->FocusCell(6, 5);
    b.DrawGrid1->setFocus();
    typ(b.DrawGrid1, QStringLiteral("2"));
    bewaarscherm("datablad-labelkeuze.png");
    b.Panel2->hide();
    // The variable pop-up menu of a column header, by a right click on it.
    const QRect kop = b.DrawGrid1->CellRect(4, 0);
    // The timer is set before the click, because a menu that runs its own event loop keeps
    // sendEvent from returning. The timer fires inside that loop, takes the picture and closes the
    // pop-up, after which the test can end.
    QTimer::singleShot(400, [] {
        bewaarscherm("datablad-variabelemenu.png");
        if (QWidget* m = QApplication::activePopupWidget())
            m->close();
    });
    const QPointF plek = kop.center();
    QMouseEvent rechts(QEvent::MouseButtonPress, plek, b.DrawGrid1->viewport()->mapToGlobal(plek), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
    // The event goes to the viewport, since that is where a scroll area receives its mouse input,
    // with plek in viewport coordinates.
    QApplication::sendEvent(b.DrawGrid1->viewport(), &rechts);
}

TEST_F(Schermafdrukken, DeKaartenbak)
{
    Tppnform& b = toon();
    // The record is chosen in DrawGrid1 before the switch; after it the card is handled through
    // DrawGrid2.
    b.DrawGrid1->FocusCell(1, 6);
    b.menuitem("Formulier1")->trigger();
    b.autofit();
    b.DrawGrid2->FocusCell(1, 2);
    bewaarscherm("datablad-kaart.png");
}

TEST_F(Schermafdrukken, EenKaartInPaarKolommen)
{
    // A questionnaire of 45 items: more fields than fit under each other.
    auto d = std::make_unique<tsetup>();
    for (int i = 1; i <= 45; ++i)
        bouwer::categorie(*d, "Vraag " + std::to_string(i), {"Oneens", "Neutraal", "Eens"});
    for (int r = 0; r < 12; ++r) {
        tpersoon* p = d->voegrecordtoe();
        // The answers follow a pattern without chance: i / 4 shifts it after every four questions.
        // For r = 1 and i = 4 the sum is 1 + 8 + 1 = 10, the remainder 1 and the value 2.
        for (int i = 0; i < 45; ++i)
            p->zetint(bouwer::o(d->variabelen->Items(i)), 1 + (r + 2 * i + i / 4) % 3);
    }
    d->bestandsnaam = "enquete.qbx";
    Tppnform& b = open(std::move(d));
    b.setWindowState(Qt::WindowNoState);
    b.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    wacht();
    b.DrawGrid1->FocusCell(1, 4);
    b.menuitem("Formulier1")->trigger();
    b.autofit();
    b.DrawGrid2->FocusCell(3, 4);
    bewaarscherm("datablad-kaart-paren.png");
}

TEST_F(Schermafdrukken, DeVariabelenInBeeld)
{
    Tppnform& b = toon();
    Tveelvarform& f = veelvarform();
    // Set up before the dialog opens, because Variabelenselecteren1Click is expected to wait for
    // it; reject then lets that call return, while f is still in scope for the lambda.
    QTimer::singleShot(300, [&] {
        f.SrcList->setCurrentRow(3);
        bewaarscherm("datablad-variabelenlijst.png");
        f.reject();
    });
    b.Variabelenselecteren1Click();
}

TEST_F(Schermafdrukken, DeKiezers)
{
    toon();
    Teenvarform& een = eenvarform();
    tkeuzelijst l;
    huidigesetup->vulvariabelenlijst(l, true, 1, typenumeriek);
    een.setWindowTitle(QStringLiteral("Frequentie-tabel"));
    een.vul(l);
    een.show();
    een.ListBox1->setCurrentRow(2);
    bewaarvenster(&een, "kies-eenvar.png");
    een.hide();

    Tveelvarform& veel = veelvarform();
    veel.setWindowTitle(QStringLiteral("Correlatiematrix"));
    veel.minimumaantal = 2;
    // The form may still hold a choice from earlier use, so the target list is emptied before the
    // source is filled.
    veel.DstList->clear();
    huidigesetup->vulvariabelenlijst(l, true, 1, typenumeriek);
    veel.vulbron(l);
    // The two selected rows are moved by IncludeBtnClick, which meets the minimum of two set
    // above; clearing the selection leaves just row 0 current in the picture.
    veel.SrcList->item(2)->setSelected(true);
    veel.SrcList->item(3)->setSelected(true);
    veel.IncludeBtnClick();
    veel.SrcList->clearSelection();
    veel.SrcList->setCurrentRow(0);
    veel.show();
    bewaarvenster(&veel, "kies-veelvar.png");
    veel.hide();

    Ttweevarform& twee = tweevarform();
    twee.modus = 2;
    twee.zetpaar(huidigesetup->variabelen->Items(3), huidigesetup->variabelen->Items(4));
    twee.vul(l);
    twee.show();
    twee.ListBox1->setCurrentRow(1);
    bewaarvenster(&twee, "kies-tweevar.png");
    twee.hide();

    Tselmultiform& multi = selmultiform();
    multi.setWindowTitle(QStringLiteral("Multipunt voor record 3  Variabele Sporten"));
    multi.wis();
    multi.alleenlezen = false;
    multi.toonverplaatsknoppen(true);
    const tvariabele* sport = huidigesetup->variabelen->Items(6);
    int i = 0;
    for (const auto& o : sport->indeling->opties->items()) {
        const std::string tekst = std::string(1, o->code) + " " + o->tekst;
        // Options alternate between the two lists: A and C go to the source, B and D to the
        // choice. The form gets plain pointers; the options stay owned by the variable.
        if (i++ % 2)
            multi.voegkeuzetoe(tekst, o.get());
        else
            multi.voegbrontoe(tekst, o.get());
    }
    multi.show();
    bewaarvenster(&multi, "kies-selmulti.png");
    multi.hide();
}
