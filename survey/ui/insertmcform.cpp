/*
 * Builds three dialogs: one for a multiple choice or checkbox question, one for a grid of such
 * questions with a live preview, and one for the folder of the web version. They gather and check
 * input, and the caller reads the outcome from their public members after acceptance. OK in the
 * first two runs getalveldleest on the number fields before accepting, so an unfinished number
 * keeps the dialog open. The grid preview is redrawn from the two counts through voorbeeld, which
 * supplies both the size of the surface and the drawing.
 */
#include "survey/ui/insertmcform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "core/help.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "survey/ui/dialoogknoppen.h"
#include "survey/ui/getalveld.h"

namespace enq {

namespace {

constexpr int insertmchelp = 90600;
constexpr int webformhelp = 508;
constexpr int knophelp = 505;

void mcmelding(const QString& t)
{
    TaalMessageDlg(t.toStdString(), "", mtCustom, mbOK);
}

void mcvensterhelp(QDialog* d, int id)
{
    // The shortcut is a child of the dialog and disappears with it; id is copied into the function
    // because it is used long after this call returns.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), d);
    QObject::connect(f1, &QShortcut::activated, d, [id] { toonhelp(id); });
}

// The preview surface draws nothing of its own beyond a white ground: each repaint goes back to
// the dialog, so the picture follows the fields as they are at that moment.
class tmultimcvlak : public QWidget {
public:
    explicit tmultimcvlak(const Tinsertmultimc& f, QWidget* ouder) : QWidget(ouder), f_(f) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        f_.tekenvoorbeeld(p);
    }

private:
    // A reference, not a copy: the dialog must outlive this surface, which holds because the
    // surface sits in the dialog's own scroll area.
    const Tinsertmultimc& f_;
};

} // namespace

Tinsertmc::Tinsertmc(QWidget* ouder) : QDialog(ouder)
{
    mcvensterhelp(this, insertmchelp);
    auto* hoofd = new QVBoxLayout(this);
    auto* telrij = new QHBoxLayout;
    aantallabel = new QLabel(this);
    SpinEdit1 = maakgeheelveld(this, 1, 100, 1);
    telrij->addWidget(aantallabel);
    telrij->addSpacing(15);
    telrij->addWidget(SpinEdit1);
    telrij->addStretch();
    hoofd->addLayout(telrij);

    RadioGroup1 = new QGroupBox(this);
    auto* lg = new QVBoxLayout(RadioGroup1);
    // Both buttons have the group box as parent, which makes them exclude each other without a
    // button group.
    onderelkaarknop = new QRadioButton(RadioGroup1);
    naastelkaarknop = new QRadioButton(RadioGroup1);
    lg->addWidget(onderelkaarknop);
    lg->addWidget(naastelkaarknop);
    onderelkaarknop->setChecked(true);
    hoofd->addWidget(RadioGroup1);

    const tvraagvelden vraag = voegvraagveldentoe(this, hoofd, 240);
    Verplicht = vraag.verplicht;
    Naam = vraag.naam;
    Toelichting = vraag.toelichting;

    const tdialoogknoppen knoppen = voegdialoogknoppentoe(this, hoofd, QStringLiteral("Annuleer"));
    CancelBtn = knoppen.annuleer;
    OKBtn = knoppen.ok;
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (bevestig())
            accept();
    });
    // Sets the texts for the initial radiovraag. Code that changes radiovraag afterwards has to
    // call prepareform again, or the dialog keeps the wording of the other kind.
    prepareform();
}

void Tinsertmc::prepareform()
{
    if (radiovraag) {
        setWindowTitle(QStringLiteral("Multiple choice vraag"));
        aantallabel->setText(QStringLiteral("Aantal keuzerondjes"));
        onderelkaarknop->setText(QStringLiteral("Keuzerondjes onder elkaar"));
        naastelkaarknop->setText(QStringLiteral("Keuzerondjes naast elkaar"));
        Verplicht->setVisible(true);
    } else {
        setWindowTitle(QStringLiteral("Vinkvragen"));
        aantallabel->setText(QStringLiteral("Aantal vinkvakjes"));
        onderelkaarknop->setText(QStringLiteral("Vinkvakjes onder elkaar"));
        naastelkaarknop->setText(QStringLiteral("Vinkvakjes naast elkaar"));
        // Cleared as well as hidden: bevestig reads the box whether it is visible or not, so a
        // tick left from a radio question would otherwise end up in the marking.
        Verplicht->setChecked(false);
        Verplicht->setVisible(false);
    }
}

int Tinsertmc::aantalkeuzes() const { return getalveldwaarde(*SpinEdit1); }
void Tinsertmc::zetaantalkeuzes(int n) { SpinEdit1->setValue(n); }
bool Tinsertmc::onderelkaar() const { return onderelkaarknop->isChecked(); }

bool Tinsertmc::bevestig()
{
    // The checks run from count to name, and the first failure ends them. nieuwemark is written
    // only after both pass, so a refused OK leaves its earlier value alone.
    if (!getalveldleest(*SpinEdit1, aantallabel->text()))
        return false;
    const QString fout = controlnaamfout(Naam->text(), Toelichting->text());
    if (!fout.isEmpty()) {
        mcmelding(fout);
        return false;
    }
    nieuwemark = maakcontrolmarkering(Verplicht->isChecked(), Naam->text(), Toelichting->text());
    return true;
}

Tinsertmultimc::Tinsertmultimc(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Invoegen Multi MC"));
    auto* hoofd = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The question count lines up with the choice count, 15 pixels right of
    // the longest label.
    f->setHorizontalSpacing(15);
    aantalkeuzes = maakgeheelveld(this, 1, 100, 2);
    aantalvragen = maakgeheelveld(this, 1, 100, 3);
    breedte1 = maakgeheelveld(this, 1, 1000, 150);
    breedte2 = maakgeheelveld(this, 10, 300, 50);
    f->addRow(QStringLiteral("Aantal  keuzerondjes"), aantalkeuzes);
    f->addRow(QStringLiteral("Aantal  vragen"), aantalvragen);
    f->addRow(QStringLiteral("Breedte eerste kolom"), breedte1);
    f->addRow(QStringLiteral("Breedte andere kolommen"), breedte2);
    hoofd->addLayout(f);
    Verplicht = new QCheckBox(QStringLiteral("Verplichte vraag"), this);
    hoofd->addWidget(Verplicht);

    schuifvlak = new QScrollArea(this);
    // Created before the first call of voorbeeld, which measures its text with this widget's font.
    PaintBox1 = new tmultimcvlak(*this, schuifvlak);
    schuifvlak->setWidget(PaintBox1);
    schuifvlak->setMinimumSize(320, 160);
    hoofd->addWidget(schuifvlak, 1);

    const tdialoogknoppen knoppen = voegdialoogknoppentoe(this, hoofd, QStringLiteral("Annuleren"));
    CancelBtn = knoppen.annuleer;
    OKBtn = knoppen.ok;
    connect(OKBtn, &QPushButton::clicked, this, [this, f] {
        // Checks the fields from top to bottom and stops at the first bad one, so the user gets
        // one message and the focus lands in that field.
        for (TRVSpinEdit* s : {aantalkeuzes, aantalvragen, breedte1, breedte2}) {
            // The message borrows the name from the form label; simplified turns the double space
            // in "Aantal  vragen" into a single one.
            auto* label = qobject_cast<QLabel*>(f->labelForField(s));
            if (!getalveldleest(*s, label ? label->text().simplified() : QString()))
                return;
        }
        accept();
    });
    // Connected last, when the surface and all fields exist. The two widths are left out because
    // the preview does not depend on them.
    connect(aantalkeuzes, &TRVSpinEdit::valueChanged, this, &Tinsertmultimc::werkvoorbeeldbij);
    connect(aantalvragen, &TRVSpinEdit::valueChanged, this, &Tinsertmultimc::werkvoorbeeldbij);
    werkvoorbeeldbij();
}

tmultimcvoorbeeld Tinsertmultimc::voorbeeld() const
{
    tmultimcvoorbeeld v;
    // A count still being typed is drawn within the fields' range.
    v.keuzes = std::clamp(getalveldwaarde(*aantalkeuzes), 1, 100);
    v.vragen = std::clamp(getalveldwaarde(*aantalvragen), 1, 100);
    // The first column is as wide as this sample text plus 10 pixels, so it follows the font and
    // not the number of questions.
    v.x0 = QFontMetrics(PaintBox1->font()).horizontalAdvance(QStringLiteral("questions  100")) + 10;
    return v;
}

void Tinsertmultimc::werkvoorbeeldbij()
{
    const tmultimcvoorbeeld v = voorbeeld();
    // The scroll area does not resize its widget, so the surface has to take the size of the grid
    // itself for the scroll bars to fit. The repaint is requested even when the size stays the
    // same.
    if (PaintBox1->width() != v.breedte() || PaintBox1->height() != v.hoogte())
        PaintBox1->resize(v.breedte(), v.hoogte());
    PaintBox1->update();
}

void Tinsertmultimc::tekenvoorbeeld(QPainter& p) const
{
    const tmultimcvoorbeeld v = voorbeeld();
    // The grid starts at (15, 8), with rows of 20 pixels and choice columns of 30. These steps
    // also appear in the loops below and have to agree with the W and H used for the frame.
    const int W = v.W(), H = v.H(), x0 = v.x0;
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(15, 8, W, H);
    p.drawLine(15, 28, W + 15, 28);
    for (int i = 1; i <= v.vragen + 1; ++i)
        p.drawLine(15, 20 * i + 28, W + 15, 20 * i + 28);
    // drawText places the baseline, so the ascent is added to turn a top position into a baseline:
    // the header text starts at 10, two pixels under the frame's top at 8.
    const int stijg = p.fontMetrics().ascent();
    // Texts stand with their top at the given point.
    for (int i = 1; i <= v.vragen; ++i)
        p.drawText(20, 20 * i + 10 + stijg, QStringLiteral("Vraag %1").arg(i));
    for (int j = 1; j <= v.keuzes; ++j)
        p.drawText(30 * j + x0 - 5, 10 + stijg, QString::number(j));
    // Starts at 0 to draw the line between the question column and the first choice; column j then
    // lies between lines j - 1 and j.
    for (int j = 0; j <= v.keuzes; ++j)
        p.drawLine(x0 + 15 + 30 * j, 8, x0 + 15 + 30 * j, H + 8);
    // Each circle sits in the middle of its cell. For question 2 and choice 3 the centre is (x0 +
    // 90, 58), between the column lines at x0 + 75 and x0 + 105 and the row lines at 48 and 68.
    for (int i = 1; i <= v.vragen; ++i)
        for (int j = 1; j <= v.keuzes; ++j)
            p.drawEllipse(QPoint(30 * j + x0, 20 * i + 18), 5, 5);
}

Tenqwebform::Tenqwebform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Webversie maken"));
    // F1 opens this help page, while the Help button below is given knophelp, a different one.
    mcvensterhelp(this, webformhelp);
    auto* hoofd = new QVBoxLayout(this);
    auto* uitleg = new QLabel(QStringLiteral("Een webversie van deze enquête wordt aangemaakt. \n"
                                             "Alle bestanden die hiervoor nodig zijn worden in een zip-bestand gezet.\n"
                                             "De map waarin deze zip-file komt te staan wordt hier aangegeven\n"
                                             "In de help staat precies beschreven hoe de zip-file op het web gezet moet worden"),
                              this);
    hoofd->addWidget(uitleg);
    hoofd->addWidget(new QLabel(QStringLiteral("Map voor webversie"), this));
    auto* maprij = new QHBoxLayout;
    mapveld = new QLineEdit(this);
    bladerknop = new QPushButton(QStringLiteral("..."), this);
    bladerknop->setToolTip(QStringLiteral("Bladeren"));
    maprij->addWidget(mapveld, 1);
    maprij->addWidget(bladerknop);
    hoofd->addLayout(maprij);
    maakknop = new QPushButton(QStringLiteral("Maak directory"), this);
    auto* rij1 = new QHBoxLayout;
    rij1->addWidget(maakknop);
    rij1->addStretch();
    hoofd->addLayout(rij1);

    const tdialoogknoppen knoppen = voegdialoogknoppentoe(this, hoofd, QStringLiteral("Annuleren"), knophelp);
    CancelBtn = knoppen.annuleer;
    HelpBtn = knoppen.help;
    OKBtn = knoppen.ok;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(maakknop, &QPushButton::clicked, this, &Tenqwebform::maakdirectory);
    // textChanged also reacts to setText, so a folder filled in by the caller or by the browse
    // button enables OK just as typing does.
    connect(mapveld, &QLineEdit::textChanged, this, [this](const QString& t) { OKBtn->setEnabled(!t.isEmpty()); });
    connect(bladerknop, &QPushButton::clicked, this, [this] {
        const QString m = QFileDialog::getExistingDirectory(this, QStringLiteral("Map voor webversie"), mapveld->text());
        // A cancelled folder dialog returns an empty string; the folder already in the field is
        // then kept.
        if (!m.isEmpty())
            mapveld->setText(m);
    });
    // The field starts empty and an empty field emits no change, so OK has to be switched off by
    // hand once.
    OKBtn->setEnabled(false);
}

void Tenqwebform::maakdirectory()
{
    const QString map = mapveld->text();
    // maakwebmap tries to create the folder and mapmelding turns its result into the text shown.
    // The dialog stays open either way, and OK does not depend on this step.
    mcmelding(mapmelding(maakwebmap(map), map));
}

} // namespace enq
