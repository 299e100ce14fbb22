/*
 * Runs the menu from which the results of a reaction-time experiment are opened. A registered
 * handler builds the menu, looks up its variables by name in the current data set and shows it.
 * The split buttons install a grouping in that shared data set, and the result buttons then put
 * together a request for the measured variable and open a window with it. A result window thus
 * follows the grouping in force when its button is pressed. While such a window is being opened,
 * an application-wide event filter places it beside the menu.
 */
#include "modules/generators/ui/anareactform.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/subgroepen.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/generators/ui/experimentdataform.h"
#include "platform/vensterplaats.h"
#include "shell/base/overdracht.h"

// When set, this is called instead of the modal exec. The menu is a local of the handler, so the
// reference must not be kept after the call returns.
std::function<void(Tanareactform& menu)> anareacttoon;

namespace {

// The data set keeps ownership of the variable; the pointer is valid only as long as it stays in
// that list. An empty or unknown name gives null, and the first of equal names wins.
tvariabele* anvariabele(const std::string& naam)
{
    if (!huidigesetup || naam.empty())
        return nullptr;
    for (const auto& v : huidigesetup->variabelen->items())
        if (v->naam == naam)
            return v.get();
    return nullptr;
}

// Room between the menu and a window beside it.
constexpr int menuruimte = 8;

// While it lives, places each window the menu opens beside the menu, so
// that the menu's buttons stay in sight. Where neither side of the menu
// has room, the menu goes to the screen's right edge and the window stands
// left of it, narrower where its layout lets it draw all it shows in less
// width (a chart scales its picture to the window).
class tuitslagplaatser : public QObject {
public:
    // Qt runs the filter installed last first, so one installed just before a window opens comes
    // ahead of the filters already there.
    explicit tuitslagplaatser(QWidget* menu) : menu_(menu) { qApp->installEventFilter(this); }
    ~tuitslagplaatser() override { qApp->removeEventFilter(this); }
    tuitslagplaatser(const tuitslagplaatser&) = delete;
    tuitslagplaatser& operator=(const tuitslagplaatser&) = delete;

protected:
    // Before the watcher of every window, which then leaves a placed window
    // where it stands.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        // Only windows with the menu as direct parent are placed, not their own children or
        // dialogs. Qt sets WA_Moved once a position is given, so a window placed here or elsewhere
        // keeps its place when it is shown again.
        if (w->isWindow() && w->parentWidget() == menu_ && menu_->isVisible() && !w->testAttribute(Qt::WA_Moved))
            plaatsnaastmenu(w);
        // The event is never consumed; the window still has to handle its own Show.
        return false;
    }

private:
    void plaatsnaastmenu(QWidget* w)
    {
        const QRect scherm = vrijscherm(menu_);
        const QMargins rand = vensterrand(w);
        QRect menu = menu_->frameGeometry();
        // Sizes include the window frame from here on, to compare with the menu's frame and the
        // screen.
        QSize maat = w->size().grownBy(rand);
        const auto optehoogte = [&](int boven, int hoogte) {
            // Moves a window up until its bottom fits: on a screen of rows 0..767 a height of 600
            // turns top 300 into 168. The inner max keeps the upper bound from dropping below the
            // lower one, which std::clamp requires; a window taller than the screen starts at its
            // top.
            return std::clamp(boven, scherm.top(), std::max(scherm.top(), scherm.bottom() + 1 - hoogte));
        };
        int links;
        // With the menu ending at column 209 and the screen at 1023, 806 pixels fit: the window
        // then starts at 218 and ends exactly at 1023.
        if (maat.width() <= scherm.right() - menu.right() - menuruimte) {
            links = menu.right() + 1 + menuruimte;
        } else if (maat.width() <= menu.left() - scherm.left() - menuruimte) {
            links = menu.left() - menuruimte - maat.width();
        } else {
            // The menu moves first, since the room for the window is measured from its new left
            // edge.
            menu.moveRight(scherm.right());
            menu.moveTop(optehoogte(menu.top(), menu.height()));
            menu_->move(menu.topLeft());
            // The layout's minimum excludes the frame, so the margins are added.
            const int minimum = std::max(w->minimumSizeHint().width(), w->minimumWidth()) + rand.left() + rand.right();
            // The minimum wins over the free room; a window that cannot shrink that far overlaps
            // the menu.
            maat.setWidth(std::max(std::min(maat.width(), menu.left() - scherm.left() - menuruimte), minimum));
            links = scherm.left();
        }
        const QPoint hoek(links, optehoogte(menu.top(), maat.height()));
        // setGeometry takes the area inside the frame, so the margins come off again.
        w->setGeometry(QRect(hoek + QPoint(rand.left(), rand.top()), maat.shrunkBy(rand)));
    }

    QWidget* menu_;
};

} // namespace

Tanareactform::Tanareactform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("anareactform"));
    setWindowTitle(QStringLiteral("Analyseren reactietijden experiment"));
    // One column: narrow enough for a result window of the width of a
    // 1024-pixel screen to stand beside it.
    auto* hoofd = new QVBoxLayout(this);
    // Each call appends to the column, so the order of the calls is the order on screen.
    const auto knop = [this, hoofd](const char* naam, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setMinimumWidth(180);
        hoofd->addWidget(b);
        return b;
    };
    BitBtn7 = knop("BitBtn7", "Overzicht data");
    BitBtn1 = knop("BitBtn1", "Gemidddelde/spreiding");
    BitBtn2 = knop("BitBtn2", "Histogram");
    BitBtn3 = knop("BitBtn3", "Lijndiagram");
    BitBtn4 = knop("BitBtn4", "Frequentietabel");
    BitBtn5 = knop("BitBtn5", "Cirkeldiagram");
    BitBtn6 = knop("BitBtn6", "Boxplot");
    BitBtn10 = knop("BitBtn10", "Dotplot");
    BitBtn9 = knop("BitBtn9", "Alles tegelijk");

    GroupBox1 = new QGroupBox(QStringLiteral("Splits op"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("Speler"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("Muis/Button"), GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Niet splitsen"), GroupBox1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    for (QRadioButton* r : {RadioButton3, RadioButton2, RadioButton1})
        g->addWidget(r);
    // Checked before the signals are connected, so building the menu does not touch the grouping
    // of the data set.
    RadioButton1->setChecked(true);
    hoofd->addWidget(GroupBox1);
    BitBtn8 = knop("BitBtn8", "Sluiten");

    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Histogram and line chart share one handler; the tag tells them apart.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(0); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { close(); });
    // Only the button that becomes selected acts.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton3Click();
    });
}

void Tanareactform::splitsop(tvariabele* groep)
{
    if (!huidigesetup)
        return;
    tsetup& d = *huidigesetup;
    // A grouping variable without classes is handled like no grouping at all.
    if (!groep || !groep->indeling) {
        installeersplitsing(d, nullptr, nullptr);
        return;
    }
    // A copy of the grouping variable's classes, titled by its labels.
    auto k = tindeling::Createkopie(*groep->indeling);
    k->variabele = groep;
    k->maakgrenzen();
    k->titels.clear();
    k->labels->vultitels(k->titels);
    installeersplitsing(d, std::move(k), nullptr);
}

void Tanareactform::RadioButton1Click() { splitsop(nullptr); }
// The numbers do not run parallel: button 2 belongs to the first grouping variable, button 3 to
// the second.
void Tanareactform::RadioButton2Click() { splitsop(groepvariabele1); }
void Tanareactform::RadioButton3Click() { splitsop(groepvariabele2); }

std::unique_ptr<tindeling> Tanareactform::meetindeling()
{
    // Each request gets a new object of its own; a variable without classes gives an empty one.
    // Needs meetvariabele to be set, which toon checks before it calls a filler.
    auto k = meetvariabele->indeling ? tindeling::Createkopie(*meetvariabele->indeling) : std::make_unique<tindeling>();
    k->variabele = meetvariabele;
    return k;
}

namespace {

// What every window of the menu is opened with: the measured variable of
// the current data set, chosen by the experiment, grouped by the menu.
tvenstervraag anvraag(QWidget* ouder, tvariabele* v, const char* naam)
{
    tvenstervraag vraag;
    vraag.ouder = ouder;
    vraag.setup = huidigesetup;
    vraag.naam = naam;
    vraag.variabele = v;
    vraag.variabelen = {v};
    vraag.gesplitst = huidigesetup && huidigesetup->gesplitst;
    vraag.vastekeuze = true;
    if (huidigesetup) {
        // The extremes, and with a split the group statistics, are computed anew for each request.
        // v must not be null.
        huidigesetup->bepaalextremen(*v);
        if (vraag.gesplitst)
            huidigesetup->berekengroepstatistiek();
    }
    return vraag;
}

} // namespace

void Tanareactform::BitBtn7Click()
{
    // A named local that outlives exec: the filter works only while this object exists. The form
    // has the menu as parent, which the filter looks for.
    const tuitslagplaatser plaatser(this);
    Tshowdataform f(this);
    f.prepareform();
    f.exec();
}

void Tanareactform::toon(const std::string& soort, const char* naam, const std::function<void(tvenstervraag&)>& vul)
{
    // Guards the whole path: both anvraag and meetindeling dereference this variable.
    if (!meetvariabele)
        return;
    tvenstervraag vraag = anvraag(this, meetvariabele, naam);
    // The filler runs after the common fields are set, so it can add to or replace them. Without
    // extras it is empty and must not be called.
    if (vul)
        vul(vraag);
    const tuitslagplaatser plaatser(this);
    openvenster(soort, vraag);
}

void Tanareactform::BitBtn1Click() { toon(venster::kentallen, "Gemiddelde/spreiding"); }

void Tanareactform::BitBtn2Click(int tag)
{
    // Both charts open the same kind of window; the tag chooses the title, the help context and
    // what is passed on.
    toon(venster::histogram, tag == 1 ? "Histogram" : "Lijndiagram", [this, tag](tvenstervraag& vraag) {
        vraag.tag = tag;
        vraag.helpcontext = tag == 1 ? 1550 : 1015;
        vraag.indeling = meetindeling();
    });
}

void Tanareactform::BitBtn4Click()
{
    toon(venster::frequentietabel, "Frequentietabel",
         [this](tvenstervraag& vraag) { vraag.indeling = meetindeling(); });
}

void Tanareactform::BitBtn5Click()
{
    toon(venster::taart, "Cirkeldiagram", [this](tvenstervraag& vraag) { vraag.indeling = meetindeling(); });
}

void Tanareactform::BitBtn6Click()
{
    toon(venster::boxplot, "Boxplot", [](tvenstervraag& vraag) {
        vraag.caption = vraag.gesplitst ? "Boxplot" : "Boxplot " + huidigesetup->geefcaption();
    });
}

void Tanareactform::BitBtn10Click()
{
    toon(venster::dotplot, "Dotplot", [](tvenstervraag& vraag) {
        // Written to the shared data set, not to the request, and not set back here.
        if (vraag.gesplitst)
            huidigesetup->aantal1 = huidigesetup->aantalgroepen;
        vraag.caption = vraag.gesplitst ? "Dotplot" : "Dotplot " + huidigesetup->geefcaption();
    });
}

void Tanareactform::BitBtn9Click() { toon(venster::showall, "Alles tegelijk"); }

void koppelanalysemenu()
{
    registreeroverdracht(overdracht::analysemenu, [](const toverdracht& w) {
        if (!huidigesetup)
            return;
        Tanareactform menu(w.ouder);
        // The variables must be in place before the buttons are checked below, because checking
        // one splits by them at once.
        menu.meetvariabele = anvariabele(w.tekst("meetvariabele"));
        menu.groepvariabele1 = anvariabele(w.tekst("groepvariabele1"));
        menu.groepvariabele2 = anvariabele(w.tekst("groepvariabele2"));
        // Without a measured variable the menu is not shown.
        if (!menu.meetvariabele)
            return;
        const std::string caption = w.tekst("caption");
        if (!caption.empty())
            menu.setWindowTitle(QString::fromStdString(caption));
        const std::string tekst1 = w.tekst("splitstekst1"), tekst2 = w.tekst("splitstekst2");
        if (!tekst1.empty())
            menu.RadioButton2->setText(QString::fromStdString(tekst1));
        if (!tekst2.empty())
            menu.RadioButton3->setText(QString::fromStdString(tekst2));
        // A split needs both the sender's flag and a variable that was found; otherwise its button
        // is greyed out.
        const bool splits1 = w.getal("splits1") == 1 && menu.groepvariabele1;
        const bool splits2 = w.getal("splits2") == 1 && menu.groepvariabele2;
        menu.RadioButton2->setEnabled(splits1);
        menu.RadioButton3->setEnabled(splits2);
        // Selecting splits at once.
        if (splits1)
            menu.RadioButton2->setChecked(true);
        // With both splits on, this one is checked last and stays in force. With neither, "Niet
        // splitsen" is still checked from the constructor and no signal fires, so the grouping of
        // the data set is left as it was.
        if (splits2)
            menu.RadioButton3->setChecked(true);
        if (anareacttoon)
            anareacttoon(menu);
        else
            menu.exec();
    });
}
