/*
 * Shows the normal probability plot and keeps its two check boxes for the fitted line in step. The
 * paint box gets its picture through the tekenaar callback, which reads plot at the moment of
 * drawing, so a change in plot shows after tekenen. Docking exchanges the bottom panel for the
 * second check box, which floats over the plot.
 */
#include "charts/ui/normaalplotvenster.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/ui/diagramvlak.h"
#include "core/help.h"
#include "output/ui/plaatjes.h"

namespace {
constexpr int normvenstertopic = 1120;
constexpr int normvensteronderpaneel = 41;
} // namespace

TNormaalform::TNormaalform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Normaliteitsplot"));
    // The window deletes itself on closing, so it must be created with new, and a holder needs a
    // guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(652, 467);
    vlak = new tdiagramvlak(this);
    vlak->tekenaar = [this](TCanvas& c, int b, int h) { return tekennormaalplot(c, plot, b, h); };

    onderpaneel_ = new QWidget(this);
    onderpaneel_->setFixedHeight(normvensteronderpaneel);
    auto* onder = new QHBoxLayout(onderpaneel_);
    onder->setContentsMargins(8, 4, 8, 4);
    const QString tekst = QStringLiteral("Best passende normale verdeling");
    bestelijn1 = new QCheckBox(tekst, onderpaneel_);
    onder->addWidget(bestelijn1);
    onder->addStretch();
    auto* help = new QPushButton(QStringLiteral("Help"), onderpaneel_);
    auto* print = new QPushButton(QStringLiteral("&Print"), onderpaneel_);
    auto* sluiten = new QPushButton(QStringLiteral("&Sluiten"), onderpaneel_);
    for (QPushButton* k : {help, print, sluiten})
        onder->addWidget(k);
    // Belongs to no layout: resizeEvent places it.
    bestelijn2 = new QCheckBox(tekst, this);
    bestelijn2->hide();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(vlak, 1);
    hoofd->addWidget(onderpaneel_);

    // Either box draws the line; both show the same state.
    auto volg = [this](bool aan) {
        for (QCheckBox* k : {bestelijn1, bestelijn2}) {
            // Without the blocker setChecked would emit toggled and run this lambda again for the
            // other box.
            const QSignalBlocker stil(k);
            k->setChecked(aan);
        }
        plot.bestelijn = aan;
        tekenen();
    };
    connect(bestelijn1, &QCheckBox::toggled, this, volg);
    connect(bestelijn2, &QCheckBox::toggled, this, volg);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(normvenstertopic); });
    connect(print, &QPushButton::clicked, this, [this] { printen(); });
    connect(sluiten, &QPushButton::clicked, this, &QDialog::close);
}

void TNormaalform::tekenen()
{
    setWindowTitle(QString::fromStdString(plot.caption()));
    vlak->vernieuw();
}

const QImage& TNormaalform::plaatje() { return vlak->plaatje(); }

void TNormaalform::printen()
{
    // A cheap shared copy, which keeps its pixels if the box redraws in the meantime.
    const QImage beeld = plaatje();
    printplaatje(beeld, this);
}

void TNormaalform::zetgedokt(bool gedokt)
{
    onderpaneel_->setVisible(!gedokt);
    bestelijn2->setVisible(gedokt);
    if (gedokt)
        setWindowTitle(QString());
}

void TNormaalform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    bestelijn2->adjustSize();
    // Measured from the bottom edge: at a height of 467 the box starts at 447.
    bestelijn2->move(8, height() - 20);
    bestelijn2->raise();
}

void TNormaalform::meldgesloten()
{
    // The callback is taken out before it runs, because one closing can arrive here twice:
    // QDialog::closeEvent goes on through reject to done. Without a dockplaats it is dropped
    // uncalled.
    if (auto melden = std::move(bijsluiten); melden && dockplaats)
        melden();
}

void TNormaalform::closeEvent(QCloseEvent* e)
{
    meldgesloten();
    QDialog::closeEvent(e);
}

// Escape reaches done without a close event, so the report is needed here too.
void TNormaalform::done(int r)
{
    meldgesloten();
    QDialog::done(r);
}
