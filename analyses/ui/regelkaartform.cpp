/*
 * Runs the control-chart windows and the dialog that picks a count variable. The shared base
 * window holds the top panel, the picture and the handling of typed values; the derived windows
 * add their boxes, model and drawing. A typed value passes through leesveld and ends in a member
 * or as a refusal in geweigerd_. Either way PaintBox1 is asked to repaint, and painting calls
 * tekenkaart, which draws the chart or the refusal into plaatje_. While code itself changes
 * widgets, bezig is set so that their handlers do nothing.
 */
#include "analyses/ui/regelkaartform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

#include "analyses/ui/regrtekenen.h"
#include "analyses/ui/regruitvoer.h"
#include "analyses/ui/regrwidgets.h"
#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/telveld.h"
#include "platform/flowlayout.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {

constexpr const char* regr_sdnegatieftekst = "De standaarddeviatie kan niet negatief zijn.";
constexpr const char* regr_bereiknegatieftekst = "Het gemiddelde bereik kan niet negatief zijn.";
constexpr const char* regr_niveautekst = "Het betrouwbaarheidsniveau ligt tussen 0 en 1, zoals 0,99.";

// The button has no parent yet; it gets one when the layout it is added to becomes part of the
// window.
QPushButton* regr_knop(const char* tekst, const char* hint)
{
    auto* b = new QPushButton(QString::fromUtf8(tekst));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

// Decimals of an axis: none for whole-number and categorical variables.
int regr_asdecimalen(const tvariabele* v)
{
    // A null variable gives 0 as well.
    return v && v->soort == soortreal ? v->geefdecimalen() : 0;
}

// A number as the program reads one ("," or "." as the decimal sign), or
// the Dutch reason why the text is none.
std::optional<ext> regr_leesgetal(const QString& tekst, std::string& waarom)
{
    // Empty text, unreadable text and a number that bruikbaar turns down end in a reason; on
    // success waarom is left untouched.
    const std::string t = tekst.trimmed().toStdString();
    ext x = 0;
    std::string melding;
    if (t.empty())
        waarom = "Er is geen getal ingevuld.";
    else if (!leesgetal(t, x, melding) || !bruikbaar(x))
        waarom = t + " is geen correct getal.";
    else
        return x;
    return std::nullopt;
}

} // namespace

// ---- the shared top panel ----

tregrkaartvenster::tregrkaartvenster(QWidget* ouder, const char* item1, const char* item2) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Statistische Proces Controle"));
    setWindowState(Qt::WindowMaximized);
    resize(1000, 680);
    auto* hoofd = new QVBoxLayout(this);
    // The controls go on to a second line where the screen is narrow.
    auto* paneel = new FlowLayout;
    RadioGroup1 = new QGroupBox(QStringLiteral("Selecteer kaart"));
    regrmaakvet(RadioGroup1);
    auto* rl = new QHBoxLayout(RadioGroup1);
    Kaart1 = new QRadioButton(QString::fromUtf8(item1));
    Kaart2 = new QRadioButton(QString::fromUtf8(item2));
    regrmaakvet(Kaart1, false);
    regrmaakvet(Kaart2, false);
    Kaart1->setChecked(true);
    rl->addWidget(Kaart1);
    rl->addWidget(Kaart2);
    paneel->addWidget(RadioGroup1);

    auto* niveau = new QVBoxLayout;
    niveau->addWidget(new QLabel(QStringLiteral("Betrouwbaarheidsniveau")));
    ComboBox1 = new QComboBox;
    ComboBox1->setEditable(true);
    for (const ext p : kaartniveaus)
        ComboBox1->addItem(QString::fromStdString(algemenetekst(p)));
    // Starts on the third level. prepareform sets alfa to kaartalfa without touching this box, so
    // this entry and kaartalfa have to match. The signals are connected further down, so nothing
    // reacts yet.
    ComboBox1->setCurrentIndex(2);
    niveau->addWidget(ComboBox1);
    paneel->addLayout(niveau);
    // An empty place in the panel, where the derived windows put their own boxes.
    midden = new QHBoxLayout;
    paneel->addLayout(midden);
    paneel->addStretch();
    SpeedButton1 = regr_knop("Origineel", "Origineel");
    BitBtn4 = regr_knop("Uitvoer", "Uitvoer");
    helpbtn = regr_knop("Help", "Help");
    BitBtn2 = regr_knop("Word", "Word");
    OKBtn = regr_knop("Sluiten", "Sluiten");
    for (QPushButton* b : {SpeedButton1, BitBtn4, helpbtn, BitBtn2, OKBtn})
        paneel->addWidget(b);
    hoofd->addLayout(paneel);
    PaintBox1 = new tgrafiekvlak(this);
    hoofd->addWidget(PaintBox1, 1);

    // The two radio buttons exclude each other, so one connection catches a switch in either
    // direction.
    connect(Kaart1, &QRadioButton::toggled, this, [this] {
        if (!bezig)
            RadioGroup1Click();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    // Enter or leaving the box marks the text as finished, so a refusal may now be shown as a
    // message.
    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, [this] { ComboBox1Change(true); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(helpbtn, &QPushButton::clicked, this, [] { toonhelp(regelkaarthelpcontext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Both output buttons share this handler and differ only in the flag. It is captured as word =
    // naarword because a structured binding cannot be captured directly before C++20.
    for (const auto& [knop, naarword] : {std::pair{BitBtn4, false}, std::pair{BitBtn2, true}})
        connect(knop, &QPushButton::clicked, this, [this, word = naarword] {
            // No picture of limits the boxes do not show.
            if (!controleerinvoer())
                return;
            // Draws at once: update only schedules a repaint, so plaatje_ might still show the
            // previous values.
            tekenkaart();
            regrplaatjeuitvoer(this, plaatje_.Image(), word);
        });
    PaintBox1->OnPaint = [this](QPainter& p) {
        // Qt does not support exceptions that leave an event handler, so they are stopped here.
        try {
            tekenkaart();
        } catch (const std::exception&) {
            // The old picture stays.
        }
        p.drawImage(0, 0, plaatje_.Image());
    };
}

// Gives a box two routes to neem: every change of the text with melden false, and the end of
// editing with melden true. This way the chart follows the typing, while a half-typed number
// brings up no dialog. Both routes are closed while bezig is set.
void tregrkaartvenster::volginvoer(QLineEdit* e, const std::function<void(bool melden)>& neem)
{
    connect(e, &QLineEdit::textChanged, this, [this, e, neem] {
        if (bezig)
            return;
        // Another text may be reported again.
        if (e->property("gemeld").toString() != e->text())
            e->setProperty("gemeld", QVariant());
        neem(false);
    });
    connect(e, &QLineEdit::editingFinished, this, [this, neem] {
        if (!bezig)
            neem(true);
    });
}

// Reports a given text once. The reported text is remembered on the box itself in the property
// gemeld, and false means that no dialog was shown.
bool tregrkaartvenster::meldeenmaal(QLineEdit* e, const std::string& melding)
{
    const QVariant gemeld = e->property("gemeld");
    // isValid separates a remembered empty text from no report at all, since an unset property
    // also reads as an empty string.
    if (gemeld.isValid() && gemeld.toString() == e->text())
        return false;
    // Stored before the dialog opens: the dialog takes the focus, which can bring another
    // editingFinished for the same text.
    e->setProperty("gemeld", e->text());
    TaalMessageDlg(melding, "", mtWarning, mbOK);
    return true;
}

// A readable number lifts an earlier refusal before its range has been looked at, so a caller that
// finds it out of range must call weiger itself.
std::optional<ext> tregrkaartvenster::leesveld(QLineEdit* e, bool melden)
{
    std::string waarom;
    const std::optional<ext> x = regr_leesgetal(e->text(), waarom);
    if (x)
        neemaan(e);
    else
        weiger(e, waarom, melden);
    return x;
}

// The reason is recorded even when melden is false, so the picture shows it while the user is
// still typing. Callers return right after this, which leaves the member at its last accepted
// value.
void tregrkaartvenster::weiger(QLineEdit* e, const std::string& melding, bool melden)
{
    geweigerd_[e] = melding;
    if (melden)
        meldeenmaal(e, melding);
    PaintBox1->update();
}

void tregrkaartvenster::neemaan(const QLineEdit* e)
{
    // erase returns the number of entries removed, so a repaint is asked for only when there was a
    // refusal.
    if (geweigerd_.erase(e))
        PaintBox1->update();
}

// Looks only at the boxes that count for the chart shown: a refused standard deviation does not
// block the R chart. With several refusals the order of gebruiktevelden decides which reason is
// given; an empty string means none.
std::string tregrkaartvenster::weigering() const
{
    for (const QLineEdit* e : gebruiktevelden()) {
        const auto i = geweigerd_.find(e);
        if (i != geweigerd_.end())
            return i->second;
    }
    return {};
}

// Reads the boxes in use again as finished input, so that the members hold what the texts say. The
// answer comes from weigering and not from the dialogs, so a refusal that was reported earlier
// still stops the output.
bool tregrkaartvenster::controleerinvoer()
{
    ComboBox1Change(true);
    controleervelden();
    return weigering().empty();
}

// True means that plaatje_ already holds the reason, and that tekenkaart must stop there.
bool tregrkaartvenster::tekenweigering()
{
    const std::string waarom = weigering();
    if (waarom.empty())
        return false;
    regrtekenweigering(plaatje_, PaintBox1->width(), PaintBox1->height(), waarom);
    return true;
}

void tregrkaartvenster::ComboBox1Change(bool melden)
{
    QLineEdit* e = ComboBox1->lineEdit();
    const std::optional<ext> p = leesveld(e, melden);
    if (!p)
        return;
    // The bounds themselves are refused too: 0 and 1 are no usable levels.
    if (!(*p > 0 && *p < 1)) {
        weiger(e, regr_niveautekst, melden);
        return;
    }
    // The box holds the confidence level and alfa its complement: 0,99 gives 0.01.
    alfa = 1 - *p;
    PaintBox1->update();
}

// ---- X and R charts ----

Txkaartform::Txkaartform(QWidget* ouder) : tregrkaartvenster(ouder, "X-Kaart", "R-Kaart")
{
    setObjectName(QStringLiteral("xkaartform"));
    Notebook1 = new QStackedWidget;
    auto* standaard = new QWidget;
    auto* sl = new QHBoxLayout(standaard);
    sl->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setFixedWidth(90);
    sl->addWidget(new QLabel(QStringLiteral("Gespecificeerd\nGemiddelde")));
    sl->addWidget(Edit1);
    sl->addWidget(new QLabel(QStringLiteral("Standaard Deviatie")));
    sl->addWidget(Edit2);
    auto* reeks = new QWidget;
    auto* bl = new QHBoxLayout(reeks);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(new QLabel(QStringLiteral("Gemiddelde Bereik")));
    bl->addWidget(Edit3);
    bl->addStretch();
    // Page 0 belongs to the X chart and page 1 to the R chart; the calls that pick a page with
    // rkaart ? 1 : 0 depend on this order.
    Notebook1->addWidget(standaard);
    Notebook1->addWidget(reeks);
    midden->addWidget(Notebook1);
    // Each box is tied to the member it sets; EditChange gets that member by reference.
    volginvoer(Edit1, [this](bool melden) { EditChange(Edit1, centrum, melden); });
    volginvoer(Edit2, [this](bool melden) { EditChange(Edit2, sd, melden); });
    volginvoer(Edit3, [this](bool melden) { EditChange(Edit3, bereik, melden); });
}

// Needs setup and the variables to be set beforehand. When no chart can be computed it returns
// false with the new model already stored, but the standards, alfa and the boxes untouched.
bool Txkaartform::prepareform()
{
    if (!setup)
        return false;
    model = maakxkaart(*setup, volgordevariabele, variabelen);
    if (!model.berekend)
        return false;
    centrum = model.gemiddelde;
    sd = model.sdgemiddelden;
    bereik = model.gemiddeldbereik;
    alfa = kaartalfa;
    zetedits();
    Notebook1->setCurrentIndex(rkaart ? 1 : 0);
    return true;
}

void Txkaartform::zetedits()
{
    // Refusals are lifted by hand, because the setText calls below run with bezig set and never
    // reach leesveld.
    for (const QLineEdit* e : {Edit1, Edit2, Edit3})
        neemaan(e);
    // Without bezig the text, which may be rounded, would be read back and replace the exact value
    // in the member.
    bezig = true;
    Edit2->setText(QString::fromStdString(kaartwaardetekst(model.decimalen, sd)));
    Edit1->setText(QString::fromStdString(kaartwaardetekst(model.decimalen, centrum)));
    Edit3->setText(QString::fromStdString(kaartwaardetekst(model.decimalen, bereik)));
    bezig = false;
}

void Txkaartform::EditChange(QLineEdit* e, ext& doel, bool melden)
{
    if (bezig)
        return;
    const std::optional<ext> x = leesveld(e, melden);
    if (!x)
        return;
    // Only the mean may be negative. The member is recognised by its address, so doel has to refer
    // to centrum, sd or bereik itself and not to a copy.
    if (*x < 0 && &doel != &centrum) {
        weiger(e, &doel == &sd ? regr_sdnegatieftekst : regr_bereiknegatieftekst, melden);
        return;
    }
    doel = *x;
    PaintBox1->update();
}

// The boxes whose values go into the limits of the chart shown; keep this in step with
// controleervelden, which reads the same boxes.
std::vector<const QLineEdit*> Txkaartform::gebruiktevelden() const
{
    if (rkaart)
        return {ComboBox1->lineEdit(), Edit3};
    return {ComboBox1->lineEdit(), Edit1, Edit2};
}

void Txkaartform::controleervelden()
{
    if (rkaart) {
        EditChange(Edit3, bereik, true);
        return;
    }
    EditChange(Edit1, centrum, true);
    EditChange(Edit2, sd, true);
}

tkaartgrenzen Txkaartform::grenzen() const
{
    if (rkaart)
        if (const auto g = model.rgrenzen(bereik, alfa, false))
            return *g;
    return model.xgrenzen(centrum, sd, alfa);
}

void Txkaartform::RadioGroup1Click()
{
    bool r = Kaart2->isChecked();
    // Beyond the subgroup sizes of its constants there is no R chart.
    if (r && !model.rgrenzen(bereik, alfa, true)) {
        // Checking Kaart1 fires toggled once more; bezig keeps that from entering this method
        // again.
        bezig = true;
        Kaart1->setChecked(true);
        bezig = false;
        r = false;
    }
    rkaart = r;
    Notebook1->setCurrentIndex(rkaart ? 1 : 0);
    PaintBox1->update();
}

// Puts back the figures computed from the data; alfa and the level box stay as the user left them.
void Txkaartform::SpeedButton1Click()
{
    centrum = model.gemiddelde;
    sd = model.sdgemiddelden;
    bereik = model.gemiddeldbereik;
    zetedits();
    PaintBox1->update();
}

void Txkaartform::tekenkaart()
{
    if (tekenweigering())
        return;
    // Without a computed model the picture is still drawn, with titles and decimals but no points.
    tregrkaartbeeld k;
    if (model.berekend) {
        k.grenzen = grenzen();
        // Each subgroup becomes one point: its place in the order against its range or its mean.
        for (const tscpobject& s : model.subgroepen)
            k.punten.emplace_back(s.volgorde, rkaart ? s.bereik() : s.gemiddelde);
        k.xmin = model.xmin;
        k.xmax = model.xmax;
    }
    k.xdecimalen = regr_asdecimalen(volgordevariabele);
    // The first variable decides the decimals for the whole y axis.
    k.ydecimalen = regr_asdecimalen(variabelen.empty() ? nullptr : variabelen.front());
    k.xtitel = volgordevariabele ? volgordevariabele->naam : std::string();
    k.labeldecimalen = 2;
    k.onderregels = 4;
    regrtekenkaart(plaatje_, PaintBox1->width(), PaintBox1->height(), k);
}

// ---- choosing the count variable ----

Tselpkaartform::Tselpkaartform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("selpkaartform"));
    setWindowTitle(QStringLiteral("p-Kaart of c-Kaart"));
    resize(353, 443);
    auto* hoofd = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    auto* groep = new QGroupBox(QStringLiteral("Selecteer kaart"));
    auto* gl = new QHBoxLayout(groep);
    PKaart = new QRadioButton(QStringLiteral("p-Kaart"));
    CKaart = new QRadioButton(QStringLiteral("c-Kaart"));
    PKaart->setChecked(true);
    gl->addWidget(PKaart);
    gl->addWidget(CKaart);
    boven->addWidget(groep);
    auto* aantal = new QVBoxLayout;
    Label1 = new QLabel(QStringLiteral("Aantal geinspecteerd"));
    SpinEdit1 = maaktelveld(this, 1, 10000, 100);
    aantal->addWidget(Label1);
    aantal->addWidget(SpinEdit1);
    boven->addLayout(aantal);
    hoofd->addLayout(boven);
    hoofd->addWidget(regrvetlabel("Selecteer variabele"));
    ListBox1 = new QListWidget;
    hoofd->addWidget(ListBox1, 1);
    Label3 = new QLabel;
    Label3->setWordWrap(true);
    hoofd->addWidget(Label3);
    auto* knoppen = new QHBoxLayout;
    HelpBtn = new QPushButton(QStringLiteral("Help"));
    CancelBtn = new QPushButton(QStringLiteral("&Annuleren"));
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    knoppen->addStretch();
    for (QPushButton* b : {HelpBtn, CancelBtn, OKBtn})
        knoppen->addWidget(b);
    hoofd->addLayout(knoppen);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(regelkaarthelpcontext); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // accept ends in done, so a double click passes the same checks as OK.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(PKaart, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    // Nothing is selected yet, so the dialog starts with OK disabled.
    ListBox1Click();
}

void Tselpkaartform::vul(const tkeuzelijst& kandidaten)
{
    ListBox1->clear();
    for (const tkeuze& k : kandidaten)
        ListBox1->addItem(maakkeuzeitem(k.naam, k.variabele));
    // The refilled list has no selection made by the user, so the OK button and the comment are
    // brought in line with it.
    ListBox1Click();
}

void Tselpkaartform::ListBox1Click()
{
    const auto items = ListBox1->selectedItems();
    // The cast relies on vul, which gives each item a tvariabele as its object.
    const auto* v = items.isEmpty() ? nullptr : static_cast<tvariabele*>(keuzeobject(items.front()));
    OKBtn->setEnabled(v != nullptr);
    Label3->setText(v ? QString::fromStdString(v->geefcommentaar()) : QString());
}

void Tselpkaartform::RadioGroup1Click()
{
    Label1->setVisible(PKaart->isChecked());
    SpinEdit1->setVisible(PKaart->isChecked());
}

// Checks the choice before the dialog may close: returning without QDialog::done keeps it open.
// variabele and aantal are written only after the last check, so a refused or cancelled choice
// leaves them as they were.
void Tselpkaartform::done(int r)
{
    if (r == QDialog::Accepted) {
        const auto items = ListBox1->selectedItems();
        if (items.isEmpty() || !setup)
            return;
        auto* v = static_cast<tvariabele*>(keuzeobject(items.front()));
        // The number inspected matters to the p chart only.
        std::optional<int> n = aantal;
        // For a c chart the box is not read and n keeps the earlier aantal; for a p chart an empty
        // result stops here. Either way *n has a value below.
        if (PKaart->isChecked() && !(n = leestelveld(SpinEdit1, "het aantal geïnspecteerde items")))
            return;
        std::string melding;
        if (!v || !controleerpkaartvariabele(*setup, *v, CKaart->isChecked(), *n, melding))
            return;
        variabele = v;
        aantal = *n;
    }
    QDialog::done(r);
}

// ---- p and c charts ----

Tpkaartform::Tpkaartform(QWidget* ouder) : tregrkaartvenster(ouder, "p-Kaart", "c-Kaart")
{
    setObjectName(QStringLiteral("pkaartform"));
    // One box serves both charts: it holds cstandaard or pstandaard, depending on ckaart.
    Edit1 = new QLineEdit;
    Edit1->setFixedWidth(90);
    midden->addWidget(new QLabel(QStringLiteral("Standaard ")));
    midden->addWidget(Edit1);
    volginvoer(Edit1, [this](bool melden) { Edit1Change(melden); });
}

// Needs setup, variabele and aantalgeinspecteerd beforehand. Both standards are taken from the
// model at once, so switching charts later needs no new computation.
bool Tpkaartform::prepareform()
{
    if (!setup || !variabele)
        return false;
    model = maakpkaart(*setup, *variabele, aantalgeinspecteerd);
    if (!model.berekend)
        return false;
    cstandaard = model.cgemiddelde;
    pstandaard = model.pgemiddelde;
    alfa = kaartalfa;
    // The button only has to follow ckaart here; bezig keeps RadioGroup1Click out.
    bezig = true;
    (ckaart ? Kaart2 : Kaart1)->setChecked(true);
    bezig = false;
    zetedit();
    return true;
}

void Tpkaartform::zetedit()
{
    neemaan(Edit1);
    // Keeps the shortened text from being read back: a pstandaard of 0.034567 shown with four
    // decimals would otherwise become 0.0346.
    bezig = true;
    Edit1->setText(QString::fromStdString(ckaart ? vastetekst(2, cstandaard) : vastetekst(4, pstandaard)));
    bezig = false;
}

void Tpkaartform::Edit1Change(bool melden)
{
    if (bezig)
        return;
    const std::optional<ext> x = leesveld(Edit1, melden);
    if (!x)
        return;
    std::string melding;
    // What is allowed depends on the chart, hence ckaart. leesveld has just lifted the old
    // refusal, so weiger records a new one, and the standard keeps its last accepted value.
    if (!controleerpkaartstandaard(ckaart, *x, melding)) {
        weiger(Edit1, melding, melden);
        return;
    }
    (ckaart ? cstandaard : pstandaard) = *x;
    PaintBox1->update();
}

std::vector<const QLineEdit*> Tpkaartform::gebruiktevelden() const { return {ComboBox1->lineEdit(), Edit1}; }

void Tpkaartform::controleervelden() { Edit1Change(true); }

// Can be empty, without a model or when the model gives no limits; tekenkaart then draws no
// points.
std::optional<tkaartgrenzen> Tpkaartform::grenzen() const
{
    if (!model.berekend)
        return std::nullopt;
    return model.grenzen(ckaart, ckaart ? cstandaard : pstandaard, alfa, false);
}

void Tpkaartform::RadioGroup1Click()
{
    bool c = Kaart2->isChecked();
    // A p chart needs more items inspected than the largest count.
    std::string melding;
    if (!c && setup && variabele && !controleerpkaartvariabele(*setup, *variabele, false, aantalgeinspecteerd, melding)) {
        // The p chart is not possible, so the choice goes back to the c chart, with bezig holding
        // off the toggled signal this causes.
        bezig = true;
        Kaart2->setChecked(true);
        bezig = false;
        c = true;
    }
    ckaart = c;
    // The box shows the standard of the chart shown.
    zetedit();
    PaintBox1->update();
}

// Both standards go back to the data, including the one of the chart not shown now.
void Tpkaartform::SpeedButton1Click()
{
    cstandaard = model.cgemiddelde;
    pstandaard = model.pgemiddelde;
    zetedit();
    PaintBox1->update();
}

void Tpkaartform::tekenkaart()
{
    if (tekenweigering())
        return;
    tregrkaartbeeld k;
    if (const auto g = grenzen()) {
        k.grenzen = *g;
        // Points are numbered from 1 in the order of waarden: the first value stands at x = 1.
        for (size_t j = 0; j < model.waarden.size(); ++j)
            k.punten.emplace_back(static_cast<ext>(j + 1), model.punt(ckaart, j));
    }
    k.xmin = model.xmin;
    // Keeps the axis from ending before 1: an xmax of 0 becomes 1, while 25 stays 25.
    k.xmax = std::max<ext>(model.xmax, 1);
    k.xdecimalen = regr_asdecimalen(variabele);
    k.ydecimalen = 2;
    k.ytitel = variabele ? variabele->naam : std::string();
    k.labeldecimalen = 4;
    k.onderregels = 3;
    regrtekenkaart(plaatje_, PaintBox1->width(), PaintBox1->height(), k);
}
