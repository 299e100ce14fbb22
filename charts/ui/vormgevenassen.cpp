/*
 * Edits the left and bottom axes of a chart through one shared set of controls. bewerkteas says
 * which axis they stand for, and as() looks it up anew on each use, so switching tabs only changes
 * bewerkteas and refills the page. Edits go straight into the chart, without an OK step, and
 * gewijzigd then tells the owner. The chart is held by reference and must outlive the page. While
 * the page fills its own controls vullen_ is true, so that their signals are not taken for edits
 * by the user.
 */
#include "charts/ui/vormgevenassen.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/asschaal.h"
#include "charts/ui/grafiekbeeld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

TFormTeeAxis::TFormTeeAxis(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : QWidget(ouder), g_(g), bijwijziging_(std::move(bijwijziging))
{
    setObjectName(QStringLiteral("FormTeeAxis"));
    auto* l = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    CBShow = new QCheckBox(QStringLiteral("Zichtbaar"));
    CBAxisBeh = new QCheckBox(QStringLiteral("Achteraan"));
    boven->addWidget(CBShow);
    boven->addWidget(CBAxisBeh);
    boven->addStretch(1);
    l->addLayout(boven);
    TabControl = new QTabBar;
    TabControl->addTab(QStringLiteral("Linker As"));
    TabControl->addTab(QStringLiteral("Onderste As"));
    l->addWidget(TabControl);
    auto* groepen = new QHBoxLayout;
    // A group of the line `bovenaan`, the angle "Stand(graden)" in quarter
    // turns and "Lettertype".
    auto hoekgroep = [groepen](const QString& titel, QWidget* bovenaan, TRVSpinEdit*& stand, QPushButton*& lettertype) {
        // The spin box and the button come back through the reference parameters, so setitleaxis,
        // blabelsfont and their counterparts for the title have no value until this has run.
        auto* g = new QGroupBox(titel);
        auto* gl = new QGridLayout(g);
        gl->addWidget(bovenaan, 0, 0, 1, 2);
        gl->addWidget(new QLabel(QStringLiteral("Stand(graden)")), 1, 0);
        stand = maakgeheelveld(nullptr, 0, 360, 0);
        stand->setIncrement(90);
        gl->addWidget(stand, 1, 1);
        lettertype = new QPushButton(QStringLiteral("Lettertype"));
        gl->addWidget(lettertype, 2, 0, 1, 2);
        groepen->addWidget(g);
    };
    CBVisible = new QCheckBox(QStringLiteral("Zichtbaar"));
    hoekgroep(QStringLiteral("Tekst/getallen"), CBVisible, setitleaxis, blabelsfont);
    Etitle = new QLineEdit;
    hoekgroep(QStringLiteral("Naam"), Etitle, udtitleangle, LMDButton2);

    Schaal = new QGroupBox(QStringLiteral("Schaal"));
    auto* sl = new QGridLayout(Schaal);
    CBLogarithmic = new QCheckBox(QStringLiteral("Logaritmisch"));
    CBInverted = new QCheckBox(QStringLiteral("Omgekeerd"));
    CBAutomatic = new QCheckBox(QStringLiteral("Automatisch"));
    BAxisMin = new QPushButton(QStringLiteral("Verander"));
    sl->addWidget(CBLogarithmic, 0, 0);
    sl->addWidget(CBInverted, 1, 0);
    sl->addWidget(CBAutomatic, 2, 0);
    sl->addWidget(BAxisMin, 3, 0);
    sl->addWidget(new QLabel(QStringLiteral("Minimum")), 0, 1);
    Label1 = new QLabel;
    sl->addWidget(Label1, 1, 1);
    sl->addWidget(new QLabel(QStringLiteral("Maximum")), 2, 1);
    Label2 = new QLabel;
    sl->addWidget(Label2, 3, 1);
    groepen->addWidget(Schaal);
    l->addLayout(groepen);
    l->addStretch(1);

    // Connected only now, because the first tab added to an empty bar becomes current and emits
    // this signal, at a time when the fields vulpagina fills did not exist yet. bewerkteas must
    // change before vulpagina, which reads the axis through as().
    connect(TabControl, &QTabBar::currentChanged, this, [this](int i) {
        bewerkteas = i == 0 ? tasplek::links : tasplek::onder;
        vulpagina();
    });
    koppel(CBShow, &QCheckBox::toggled, [this](bool aan) { g_.assenzichtbaar = aan; });
    koppel(CBAxisBeh, &QCheckBox::toggled, [this](bool aan) { g_.assenachter = aan; });
    koppel(CBVisible, &QCheckBox::toggled, [this](bool aan) { as().zichtbaar = aan; });
    koppel(Etitle, &QLineEdit::textChanged, [this](const QString& t) { as().titel = t.toStdString(); });
    // While typed an angle is not clamped yet; it is when the field is left.
    koppel(udtitleangle, &TRVSpinEdit::valueChanged,
           [this](ext w) { as().titelhoek = static_cast<int>(std::clamp<ext>(w, 0, 360)); });
    koppel(setitleaxis, &TRVSpinEdit::valueChanged,
           [this](ext w) { as().labelhoek = static_cast<int>(std::clamp<ext>(w, 0, 360)); });
    koppel(CBInverted, &QCheckBox::toggled, [this](bool aan) { as().omgekeerd = aan; });
    // These two do not go through koppel: the logarithmic setting can be refused and the automatic
    // one changes several fields at once. Their handlers test vullen_ themselves.
    connect(CBLogarithmic, &QCheckBox::toggled, this, [this] { CBLogarithmicClick(); });
    connect(CBAutomatic, &QCheckBox::toggled, this, [this] { CBAutomaticClick(); });
    connect(BAxisMin, &QPushButton::clicked, this, [this] { BAxisMinClick(); });
    connect(blabelsfont, &QPushButton::clicked, this, [this] { kieslettertype(false); });
    connect(LMDButton2, &QPushButton::clicked, this, [this] { kieslettertype(true); });
}

void TFormTeeAxis::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    vullen_ = true;
    TabControl->setCurrentIndex(bewerkteas == tasplek::onder ? 1 : 0);
    CBShow->setChecked(g_.assenzichtbaar);
    CBAxisBeh->setChecked(g_.assenachter);
    vullen_ = false;
    // Called directly, since the tab bar emits nothing when its index was already right. The page
    // thus reads the chart again each time it is shown.
    vulpagina();
}

void TFormTeeAxis::vulpagina()
{
    vullen_ = true;
    Etitle->setText(QString::fromStdString(as().titel));
    udtitleangle->setValue(as().titelhoek);
    setitleaxis->setValue(as().labelhoek);
    CBVisible->setChecked(as().zichtbaar);
    vernieuwschaal();
    vullen_ = false;
}

void TFormTeeAxis::vernieuwschaal()
{
    const tgrafiek::tasbereik b = g_.bepaalasbereik(bewerkteas);
    // The labels show the range the chart works out for the axis, not the stored minimum and
    // maximum.
    Label1->setText(QString::fromStdString(tgrafiek::getaltekst(b.minimum)));
    Label2->setText(QString::fromStdString(tgrafiek::getaltekst(b.maximum)));
    // The old value is put back at the end because vulpagina calls this in the middle of its own
    // filling, where the flag has to stay true, while the click handlers call it with the flag
    // false.
    const bool oud = vullen_;
    vullen_ = true;
    CBAutomatic->setChecked(as().automatisch);
    // Only an axis of values can be logarithmic.
    CBLogarithmic->setEnabled(g_.iswaardeas(bewerkteas));
    CBLogarithmic->setChecked(as().logaritmisch);
    CBInverted->setChecked(as().omgekeerd);
    CBVisible->setChecked(as().zichtbaar);
    vullen_ = oud;
}

void TFormTeeAxis::gewijzigd()
{
    if (bijwijziging_)
        bijwijziging_();
}

void TFormTeeAxis::CBAutomaticClick()
{
    if (vullen_)
        return;
    tgrafiekas& a = as();
    if (CBAutomatic->isChecked()) {
        a.automatisch = true;
        a.automaximum = a.autominimum = true;
    } else {
        // The range shown becomes the fixed one.
        const tgrafiek::tasbereik b = g_.bepaalasbereik(bewerkteas);
        // b was read while the axis was still automatic. An axis that showed 0 to 50 is therefore
        // fixed at minimum 0 and maximum 50. The increment is left as it was in both branches.
        a.automatisch = false;
        a.minimum = b.minimum;
        a.maximum = b.maximum;
        a.automaximum = a.autominimum = false;
    }
    vernieuwschaal();
    gewijzigd();
}

void TFormTeeAxis::CBLogarithmicClick()
{
    if (vullen_)
        return;
    std::string melding;
    if (!g_.zetlogaritmisch(bewerkteas, CBLogarithmic->isChecked(), melding)) {
        // Unticking emits toggled again; the flag keeps that from running this handler a second
        // time. It happens before the message, so the box is already clear while the message is
        // open.
        vullen_ = true;
        CBLogarithmic->setChecked(false);
        vullen_ = false;
        TaalMessageDlg(melding, "", mtError, mbOK);
    }
    vernieuwschaal();
    gewijzigd();
}

void TFormTeeAxis::kieslettertype(bool titel)
{
    // A reference into the axis itself, so the assignment below changes the chart. Cancelling
    // returns before it and leaves the font and the owner alone.
    TFont& f = titel ? as().titelfont : as().labelfont;
    bool ok = false;
    const QFont q = QFontDialog::getFont(&ok, grafiekqtfont(f), this, QStringLiteral("Lettertype"));
    if (!ok)
        return;
    // A QFont carries no colour, so the present one is passed along to be kept.
    f = grafiektfont(q, f.Color);
    gewijzigd();
}

void TFormTeeAxis::BAxisMinClick()
{
    Tschalen d(this);
    d.setWindowTitle(Schaal->title());
    tgrafiekas& a = as();
    const tgrafiek::tasbereik b = g_.bepaalasbereik(bewerkteas);
    // Both ends are handed over as numbers even when they are automatic and their edits stay
    // empty, so the dialog starts from the range now in use.
    d.maximum = static_cast<double>(b.maximum);
    d.minimum = static_cast<double>(b.minimum);
    d.toename = static_cast<double>(a.toename);
    // The box takes the state of the page without its signal setting off anything in the dialog.
    d.CBAutomatics->blockSignals(true);
    d.CBAutomatics->setChecked(CBAutomatic->isChecked());
    d.CBAutomatics->blockSignals(false);
    // An automatic axis ticks both ends whatever their own flags say. With automatisch off, only
    // automaximum on and a range of 0 to 40, the dialog opens with the maximum ticked and Edit1
    // empty, and the minimum unticked with 0 in Edit2.
    d.CBAutoMax->setChecked(a.automatisch || a.automaximum);
    d.CBAutoMin->setChecked(a.automatisch || a.autominimum);
    d.Edit1->setText(d.CBAutoMax->isChecked() ? QString() : QString::fromStdString(tgrafiek::getaltekst(b.maximum)));
    d.Edit2->setText(d.CBAutoMin->isChecked() ? QString() : QString::fromStdString(tgrafiek::getaltekst(b.minimum)));
    // An increment of 0 means automatic: the box is ticked and the edit is empty. An increment of
    // 5 leaves the box clear and puts 5 in the edit. After OK a ticked box is stored as 0 again.
    d.CBautoinc->setChecked(a.toename == 0);
    d.Edit3->setText(a.toename == 0 ? QString() : QString::fromStdString(tgrafiek::getaltekst(a.toename)));
    d.pasautomatischtoe();
    // 1 is QDialog::Accepted. Up to here the axis has only been read, so any other result leaves
    // it unchanged.
    if (d.exec() != 1)
        return;
    a.maximum = d.maximum;
    a.minimum = d.minimum;
    a.automaximum = d.CBAutoMax->isChecked();
    a.autominimum = d.CBAutoMin->isChecked();
    a.toename = d.CBautoinc->isChecked() ? 0 : d.toename;
    // Runs its handler when the state changes.
    CBAutomatic->setChecked(d.CBAutomatics->isChecked());
    vernieuwschaal();
    gewijzigd();
}
