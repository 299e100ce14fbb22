/*
 * Docks several views of one variable in two rows of one window and keeps them on the same
 * variable, class division and statistics. The base class does the shared work; the two subclasses
 * choose the children and prepare the variable. Construction builds only menus and empty rows, and
 * the first show event starts the children. A new variable or division is stored in the container
 * first and then pushed to the children through inhoud() and werkbij. A child that closes comes
 * back through maaknil, which drops it and lays out the rows again.
 */
#include "charts/ui/showallform.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekdialogen.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "output/ui/plaatjes.h"
#include "shell/base/gedeeldevensters.h"
#include "shell/base/opdrachtkoppeling.h"

namespace {

QWidget* showallrij(const char* naam)
{
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(naam));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    return w;
}

// A docked child under a grip with a button that closes it.
QWidget* showalldokvak(QWidget* kind, QWidget* rij)
{
    auto* vak = new QFrame(rij);
    vak->setObjectName(QStringLiteral("dokvak"));
    vak->setFrameShape(QFrame::StyledPanel);
    auto* kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(1, 1, 1, 1);
    kolom->setSpacing(0);
    auto* greep = new QWidget(vak);
    greep->setObjectName(QStringLiteral("greep"));
    greep->setAutoFillBackground(true);
    greep->setBackgroundRole(QPalette::Button);
    auto* rijgreep = new QHBoxLayout(greep);
    rijgreep->setContentsMargins(4, 0, 0, 0);
    rijgreep->setSpacing(2);
    auto* sluit = new QToolButton(greep);
    sluit->setObjectName(QStringLiteral("sluiten"));
    sluit->setAutoRaise(true);
    sluit->setIcon(sluit->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    sluit->setIconSize(QSize(10, 10));
    sluit->setToolTip(QStringLiteral("Sluiten"));
    rijgreep->addStretch(1);
    rijgreep->addWidget(sluit);
    kolom->addWidget(greep);
    // Docked, the child's own menu makes way for the container's.
    for (QMenuBar* m : kind->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        m->hide();
    // Qt::Widget replaces the child's window flags, so it is embedded instead of floating.
    // Reparenting also hides it, hence the show() in startkind.
    kind->setParent(vak, Qt::Widget);
    kolom->addWidget(kind, 1);
    // Closes the child, not the frame, so the child's own close handling runs; the frame follows
    // in maaknil.
    QObject::connect(sluit, &QToolButton::clicked, kind, [kind] { kind->close(); });
    return vak;
}

} // namespace

Tshowallbasis::Tshowallbasis(tshowallsoort s, QWidget* ouder) : QDialog(ouder), soort(s)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(798, 566);
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 1, 0, 0);
    l->setSpacing(0);
    menubalk = new QMenuBar(this);
    l->setMenuBar(menubalk);
    splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    Panel1 = showallrij("Panel1");
    Panel2 = showallrij("Panel2");
    splitter->addWidget(Panel1);
    splitter->addWidget(Panel2);
    splitter->setSizes({242, 300});
    l->addWidget(splitter, 1);
    // The children show no assignment buttons: the assignment is set aside.
    bewaardeopdracht_ = opdrachtkoppeling();
    opdrachtzichtbaar_ = bewaardeopdracht_ && bewaardeopdracht_->zichtbaar();
    zetopdrachtkoppeling(nullptr);
    setWindowTitle(QString::fromStdString("Show all | " + (huidigesetup ? huidigesetup->geefcaption() : std::string())));
}

Tshowallbasis::~Tshowallbasis()
{
    // The children go first, while the container is whole, without reporting.
    for (auto& [code, k] : kinderen)
        if (QWidget* w = k->venster()) {
            // Cuts the destroyed connection made in startkind, so the delete queues no maaknil
            // call.
            w->disconnect(this);
            delete w;
        }
    kinderen.clear();
    zetopdrachtterug();
}

void Tshowallbasis::zetopdrachtterug()
{
    // closeEvent and the destructor both come here, and deletion follows some time after the
    // close. A second restore could overwrite a coupling set in between.
    if (opdrachtterug_)
        return;
    opdrachtterug_ = true;
    zetopdrachtkoppeling(bewaardeopdracht_);
    if (bewaardeopdracht_)
        bewaardeopdracht_->zetzichtbaar(opdrachtzichtbaar_);
}

tshowallkind* Tshowallbasis::kind(int code) const
{
    const auto i = kinderen.find(code);
    return i == kinderen.end() ? nullptr : i->second.get();
}

// Keeps the menu's action, because an entry in a menu bar is shown or hidden through its action.
QMenu* Tshowallbasis::kindmenu(int code, const char* titel)
{
    QMenu* m = menubalk->addMenu(QString::fromUtf8(titel));
    kindmenus[code] = m->menuAction();
    return m;
}

// setChecked does not emit triggered, so `aan` gives only the starting tick and sends nothing to
// the child. Keys have to be unique: a repeated key replaces the earlier entry in opdrachtitems.
QAction* Tshowallbasis::opdrachtitem(QMenu* menu, int code, const char* caption, const std::string& sleutel, bool aan)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setChecked(aan);
    a->setData(code);
    // The child is looked up at each click instead of being captured, so an item whose child has
    // closed does nothing.
    connect(a, &QAction::triggered, this, [this, code, sleutel](bool tik) {
        if (tshowallkind* k = kind(code))
            k->opdracht(sleutel, tik);
    });
    opdrachtitems[sleutel] = a;
    return a;
}

// The division goes out as a bare pointer and stays owned here; once `indeling` is replaced, the
// children need a fresh inhoud().
tshowallinhoud Tshowallbasis::inhoud() const
{
    tshowallinhoud i;
    i.variabele = variabele;
    i.indeling = indeling.get();
    i.normaalplot = soort == tshowallsoort::normaalplot;
    return i;
}

void Tshowallbasis::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt can send more than one show event; only the first starts children. Doing it here and not
    // in the constructor lets the virtual startvolgorde and inhoud reach the subclass.
    if (eerstekeer)
        prepform();
}

void Tshowallbasis::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Halves the height again, so a handle the user has dragged keeps its place only until the
    // next resize.
    layoutrijen();
}

void Tshowallbasis::closeEvent(QCloseEvent* e)
{
    zetopdrachtterug();
    QDialog::closeEvent(e);
}

bool Tshowallbasis::startkind(int code, bool boven)
{
    const tshowallkindmaker* maker = zoekshowallkind(soort, code);
    if (!maker || !variabele)
        return false;
    std::unique_ptr<tshowallkind> k = (*maker)(inhoud());
    QWidget* w = k ? k->venster() : nullptr;
    if (!w)
        return false;
    QWidget* rij = boven ? Panel1 : Panel2;
    QWidget* vak = showalldokvak(w, rij);
    vak->setProperty("showallboven", boven);
    // Docked side by side, the children of a row share its width evenly.
    static_cast<QBoxLayout*>(rij->layout())->addWidget(vak, 1);
    w->show();
    dokvakken[code] = vak;
    k->gedokt(rij, [this, code] { maaknil(code); });
    // A child freed without a word is forgotten as well, once it is gone
    // (while it is being destroyed it can no longer be reached as itself).
    connect(
        w, &QObject::destroyed, this,
        [this, code] {
            if (kinderen.count(code))
                maaknil(code);
        },
        Qt::QueuedConnection);
    kinderen[code] = std::move(k);
    return true;
}

void Tshowallbasis::prepform()
{
    // Cleared first, so a show event arriving during the work below cannot start a second set of
    // children.
    eerstekeer = false;
    // The normal-plot container has its division from preparevariabele.
    if (variabele && !indeling) {
        if (huidigesetup)
            huidigesetup->bepaalextremen(*variabele);
        indeling = tindeling::Createkopie(*variabele->indeling);
        indeling->variabele = variabele;
    }
    // Frames are appended to their row, so within a row this list gives the order from left to
    // right.
    for (const tkindplek& p : startvolgorde())
        if (p.aan)
            startkind(p.code, p.boven);
    // The menu of a child that was not started is hidden.
    for (auto& [code, menu] : kindmenus)
        menu->setVisible(kind(code) != nullptr);
    for (auto& [sleutel, item] : opdrachtitems) {
        tshowallkind* k = kind(item->data().toInt());
        // A started child hides the items it does not answer to. Items without a child stay as
        // they are, since their menu is already hidden.
        item->setVisible(!k || k->heeftopdracht(sleutel));
    }
    vulvariabelenmenu();
    layoutrijen();
}

void Tshowallbasis::vulvariabelenmenu()
{
    if (!Variabele1 || !huidigesetup)
        return;
    Variabele1->clear();
    tkeuzelijst lijst;
    huidigesetup->vulvariabelenlijst(lijst, true, 1, typenumeriek);
    for (const tkeuze& k : lijst) {
        tvariabele* v = k.variabele;
        connect(Variabele1->addAction(QString::fromStdString(k.naam)), &QAction::triggered, this, [this, v] {
            preparevariabele(v);
            layoutrijen();
        });
    }
}

// The children share one snapshot, so variable, division and statistics have to be up to date
// before this call.
void Tshowallbasis::werkkinderenbij()
{
    const tshowallinhoud i = inhoud();
    for (auto& [code, k] : kinderen)
        k->werkbij(i);
}

// Takes down child, frame and menu entry. A code outside 1 to 6 removes nothing and only lays out
// the rows; repeating the call for a code already gone changes nothing.
void Tshowallbasis::maaknil(int code)
{
    if (code >= 1 && code <= 6) {
        auto i = kinderen.find(code);
        if (i != kinderen.end()) {
            if (QWidget* w = i->second->venster()) {
                w->disconnect(this);
                w->hide();
            }
            kinderen.erase(i);
        }
        if (const auto v = dokvakken.find(code); v != dokvakken.end()) {
            if (v->second) {
                v->second->hide();
                // Deferred, because the call can come from a click on the close button inside this
                // very frame, which must outlive its own signal.
                v->second->deleteLater();
            }
            dokvakken.erase(v);
        }
        if (const auto m = kindmenus.find(code); m != kindmenus.end())
            m->second->setVisible(false);
    }
    layoutrijen();
}

// A row shows only while it holds a living frame with a registered child, so maaknil has to drop
// its entries before calling this. An empty row leaves the height to the other.
void Tshowallbasis::layoutrijen()
{
    bool boven = false, onder = false;
    for (const auto& [code, vak] : dokvakken)
        if (vak && kind(code))
            (vak->property("showallboven").toBool() ? boven : onder) = true;
    Panel1->setVisible(boven);
    Panel2->setVisible(onder);
    if (boven && onder) {
        const int h = splitter->height();
        // The remainder goes to the lower row, so no pixel is lost: a height of 541 gives 270 and
        // 271.
        splitter->setSizes({h / 2, h - h / 2});
    }
}

// Grabbing the splitter takes both rows with their grips and leaves out the menu bar.
QImage Tshowallbasis::plaatje() { return splitter->grab().toImage(); }

void Tshowallbasis::Printen1Click()
{
    const QImage beeld = plaatje();
    printplaatje(beeld, this);
}

void Tshowallbasis::Indeling1Click()
{
    // Only a true result reaches the children. The normal-plot statistics are handed out again
    // with the division, not computed anew.
    if (ontwerpvensterindeling(this, indeling))
        werkkinderenbij();
}

void Tshowallbasis::richtin(const char* objectnaam, const QString& sluitentekst, const QString& variabeletekst,
                            bool metlijnentaart)
{
    setObjectName(QString::fromUtf8(objectnaam));
    maakalgemeenmenu(sluitentekst, variabeletekst);
    maakkindmenus(metlijnentaart);
}

// On refusal nothing changes. On success the previous division is freed, and the children were
// given a pointer to it, so both callers go on to werkkinderenbij.
bool Tshowallbasis::neemvariabele(tvariabele* v)
{
    if (!v || !huidigesetup)
        return false;
    variabele = v;
    huidigesetup->bepaalextremen(*v);
    indeling = tindeling::Createkopie(*v->indeling);
    indeling->variabele = v;
    return true;
}

void Tshowallbasis::maakalgemeenmenu(const QString& sluitentekst, const QString& variabeletekst)
{
    QMenu* m = menubalk->addMenu(QStringLiteral("&Algemeen"));
    connect(m->addAction(QStringLiteral("&Indeling")), &QAction::triggered, this, [this] { Indeling1Click(); });
    connect(m->addAction(QStringLiteral("Printen")), &QAction::triggered, this, [this] { Printen1Click(); });
    connect(m->addAction(sluitentekst), &QAction::triggered, this, [this] { close(); });
    Variabele1 = menubalk->addMenu(variabeletekst);
}

// The starting ticks are not sent on, so each has to agree with the state in which its child
// begins.
void Tshowallbasis::maakkindmenus(bool metlijnentaart)
{
    QMenu* m = kindmenu(showallstaaf, "&Staafdiagram");
    opdrachtitem(m, showallstaaf, "&Cumulatief", "Staafdiagram.Cumulatief", false);
    opdrachtitem(m, showallstaaf, "&Normale verdeling", "Staafdiagram.Normaal", false);
    if (metlijnentaart) {
        m = kindmenu(showalllijn, "&Lijndiagram");
        opdrachtitem(m, showalllijn, "&Cumulatief", "Lijndiagram.Cumulatief", false);
        m = kindmenu(showalltaart, "&Cirkeldiagram");
        opdrachtitem(m, showalltaart, "&3D", "Cirkeldiagram.3D", true);
        opdrachtitem(m, showalltaart, "&Rond", "Cirkeldiagram.Rond", true);
    }
    m = kindmenu(showallkentallen, "Kentallen");
    opdrachtitem(m, showallkentallen, "&Mediaan", "Kentallen.Mediaan", true);
    opdrachtitem(m, showallkentallen, "Mo&dus", "Kentallen.Modus", true);
    opdrachtitem(m, showallkentallen, "&Kwartielen", "Kentallen.Kwartielen", false);
    opdrachtitem(m, showallkentallen, "&Standaarddeviatie", "Kentallen.Standaarddeviatie", true);
    m = kindmenu(showallboxplot, "&Boxplot");
    opdrachtitem(m, showallboxplot, "&Horizontaal", "Boxplot.Horizontaal", true);
    opdrachtitem(m, showallboxplot, "&Uitschieters", "Boxplot.Uitschieters", false);
    m = kindmenu(showallfrequentie, "&Frequentie-tabel");
    opdrachtitem(m, showallfrequentie, "&Percentages", "Frequentietabel.Percentages", false);
    opdrachtitem(m, showallfrequentie, "&Cumulatief", "Frequentietabel.Cumulatief", false);
}

// ---- Tshowallform ----

Tshowallform::Tshowallform(tvariabele* v, QWidget* ouder) : Tshowallbasis(tshowallsoort::showall, ouder)
{
    // Only the pointer is stored; prepform copies the division later. With null, preparevariabele
    // has to run before the first show, or no child starts.
    variabele = v;
    richtin("showallform", QStringLiteral("Datatabel"), QStringLiteral("&Variabele"), true);
}

std::vector<Tshowallbasis::tkindplek> Tshowallform::startvolgorde() const
{
    const tinstelobject& p = *actiefprofiel;
    return {
        {showallstaaf, p.showall_hist, true},        {showalllijn, p.showall_lijn, true},
        {showalltaart, p.showall_cirkel, true},      {showallfrequentie, p.showall_freq, false},
        {showallboxplot, p.showall_boxplot, false},  {showallkentallen, p.showall_bessta, false},
    };
}

void Tshowallform::preparevariabele(tvariabele* v)
{
    if (neemvariabele(v))
        werkkinderenbij();
}

// ---- Tnormaalplotform ----

Tnormaalplotform::Tnormaalplotform(QWidget* ouder) : Tshowallbasis(tshowallsoort::normaalplot, ouder)
{
    // No variable is set here: until preparevariabele has supplied one, startkind refuses every
    // child.
    richtin("normaalplotform", QStringLiteral("Hoofdmenu"), QStringLiteral("Variabele"), false);
}

std::vector<Tshowallbasis::tkindplek> Tnormaalplotform::startvolgorde() const
{
    // The rows fill separately, so the sequence plot, though last in the list, lands at the right
    // of the upper row.
    const tinstelobject& p = *actiefprofiel;
    // The line-diagram switch stands for the normal plot here.
    return {
        {showallstaaf, p.showall_hist, true},       {showallnormaal, p.showall_lijn, true},
        {showallfrequentie, p.showall_freq, false}, {showallboxplot, p.showall_boxplot, false},
        {showallkentallen, p.showall_bessta, false}, {showallreeks, p.showall_startreeks, true},
    };
}

tshowallinhoud Tnormaalplotform::inhoud() const
{
    tshowallinhoud i = Tshowallbasis::inhoud();
    i.statistiek = besstat;
    // The values come from the statistics block when it has its own list, otherwise from the list
    // kept beside it.
    i.waarden = besstat && besstat->items ? besstat->items.get() : &waarden;
    return i;
}

void Tnormaalplotform::preparevariabele(tvariabele* v)
{
    if (!neemvariabele(v))
        return;
    // When the width is `ontbrekend`, the class count follows from the number of values: 21 or
    // more give 10, 20 give 20 / 3 = 6, and 5 give 1, raised to the minimum of 2.
    if (indeling->vast->breedte == ontbrekend)
        indeling->vast->klassen =
            static_cast<int16_t>(v->aantalwaarden > 20 ? 10 : std::max(2, v->aantalwaarden / 3));
    indeling->maaktitels();
    indeling->maakgrenzen();
    // The old statistics stay until the children hold the new ones.
    tbesstatlijst oud = std::move(besstatlijst);
    std::vector<tsort> oudewaarden = std::move(waarden);
    besstatlijst.clear();
    waarden.clear();
    ext lo = 0, hi = 0;
    huidigesetup->maakbesstatlijst(besstatlijst, {v}, v, lo, hi, waarden);
    // A bare pointer into besstatlijst; one variable was asked for, so the first block is taken.
    // When the list is empty it is null, and inhoud() falls back on `waarden`.
    besstat = besstatlijst.empty() ? nullptr : besstatlijst.front().blok.get();
    updateforms();
}

void Tnormaalplotform::updateforms() { werkkinderenbij(); }

void koppelshowallcontainers()
{
    koppelshowallkinderen();
    // Made without a parent and freed on close, so a caller must not use the pointer after the
    // window has closed.
    zetshowallmaker([](tvariabele* v) -> QDialog* { return new Tshowallform(v); });
    zetnormaalplotmaker([]() -> QDialog* { return new Tnormaalplotform(); });
}
