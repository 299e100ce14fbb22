#include "modules/trees/ui/tabelknoppen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"

// The pictures beside the diagram choices: bars side by side, or stacked.
QIcon tabelstaafbeeld(bool gestapeld)
{
    QImage b(40, 28, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setPen(Qt::black);
    const int hoogten[2][2] = {{10, 18}, {20, 8}};
    for (int g = 0; g < 2; ++g) {
        int onder = 26;
        for (int s = 0; s < 2; ++s) {
            p.setBrush(kleurvanbgr(staafkleur(s + 1)));
            if (gestapeld) {
                const int hh = hoogten[g][s] / 2;
                p.drawRect(6 + g * 16, onder - hh, 8, hh);
                onder -= hh;
            } else {
                p.drawRect(3 + g * 18 + s * 7, 26 - hoogten[g][s], 7, hoogten[g][s]);
            }
        }
    }
    p.drawLine(1, 26, 39, 26);
    return QIcon(QPixmap::fromImage(b));
}

// A small button over a drawing that turns its order or direction.
QToolButton* tabelvolgordeknop(QWidget* ouder, const char* hint)
{
    auto* k = new QToolButton(ouder);
    k->setIcon(ouder->style()->standardIcon(QStyle::SP_BrowserReload));
    k->setToolTip(QString::fromUtf8(hint));
    k->adjustSize();
    k->move(4, 4);
    return k;
}

QToolButton* tabelrodeknop(const char* tekst)
{
    auto* k = new QToolButton;
    k->setText(QString::fromUtf8(tekst));
    k->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #d00000; font-weight: bold; "
                                    "border: 1px solid #800000; padding: 0 4px; }"));
    return k;
}


ttabelinstellingen maaktabelinstellingen(QWidget* ouder, QBoxLayout* rij, QObject* eigenaar)
{
    ttabelinstellingen k;
    auto* boom = new QGroupBox(QStringLiteral("Boom"), ouder);
    auto* bl = new QVBoxLayout(boom);
    bl->setContentsMargins(6, 2, 6, 2);
    bl->setSpacing(0);
    k.overgang = new QCheckBox(QStringLiteral("Overgangspercentage"), boom);
    k.resultaat = new QCheckBox(QStringLiteral("Resultaat percentages"), boom);
    bl->addWidget(k.overgang);
    bl->addWidget(k.resultaat);
    rij->addWidget(boom);

    auto* diagram = new QGroupBox(QStringLiteral("Diagram"), ouder);
    auto* dl = new QGridLayout(diagram);
    dl->setContentsMargins(6, 2, 6, 2);
    dl->setVerticalSpacing(0);
    k.aantallen = new QRadioButton(QStringLiteral("Aantallen"), diagram);
    k.percentages = new QRadioButton(QStringLiteral("Percentages"), diagram);
    auto* waarde = new QButtonGroup(eigenaar);
    waarde->addButton(k.aantallen);
    waarde->addButton(k.percentages);
    k.aantallen->setChecked(true);
    dl->addWidget(k.aantallen, 0, 0);
    dl->addWidget(k.percentages, 1, 0);
    k.naast = new QRadioButton(diagram);
    k.gestapeld = new QRadioButton(diagram);
    k.naast->setToolTip(QStringLiteral("Staven naast elkaar"));
    k.gestapeld->setToolTip(QStringLiteral("Gestapelde staven"));
    auto* vorm = new QButtonGroup(eigenaar);
    vorm->addButton(k.naast);
    vorm->addButton(k.gestapeld);
    k.naast->setChecked(true);
    k.beeldnaast = new QToolButton(diagram);
    k.beeldgestapeld = new QToolButton(diagram);
    k.beeldnaast->setIcon(tabelstaafbeeld(false));
    k.beeldgestapeld->setIcon(tabelstaafbeeld(true));
    for (QToolButton* b : {k.beeldnaast, k.beeldgestapeld}) {
        b->setIconSize(QSize(40, 28));
        b->setAutoRaise(true);
    }
    k.beeldnaast->setToolTip(k.naast->toolTip());
    k.beeldgestapeld->setToolTip(k.gestapeld->toolTip());
    dl->addWidget(k.naast, 0, 1, 2, 1);
    dl->addWidget(k.beeldnaast, 0, 2, 2, 1);
    dl->addWidget(k.gestapeld, 0, 3, 2, 1);
    dl->addWidget(k.beeldgestapeld, 0, 4, 2, 1);
    rij->addWidget(diagram);
    return k;
}

TColor tabelcelkleur(int modus, int rij, int kolom, bool grijs)
{
    // Percentage modes: bands by row or column number modulo 3.
    static constexpr TColor banden[3] = {0xF8FDD9, 0xE2FCC9, 0xC8FDFB};
    switch (modus) {
    case 0: return grijs ? clBtnFace : clWhite;
    case 1: return clBtnFace;
    case 2: return rij == 0 ? clBtnFace : banden[rij % 3];
    default: return kolom == 0 ? clBtnFace : banden[kolom % 3];
    }
}

void tekentabeltekst(QPainter& p, const QRect& r, QFont f, const QString& tekst, bool vet, bool kopkolom, bool focus)
{
    f.setBold(vet);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetrics fm(f);
    // Headers from the left, values right-aligned unless they do not fit.
    int x = r.left() + 10;
    if (!kopkolom) {
        x = r.right() + 1 - 16 - fm.horizontalAdvance(tekst);
        if (x < r.left() + 5)
            x = r.left() + 5;
    }
    p.drawText(x, r.top() + 4 + fm.ascent(), tekst);
    if (focus) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void tekentabelhoek(QPainter& p, const QRect& r)
{
    p.fillRect(r, kleurvanbgr(clBtnFace));
    p.setPen(Qt::black);
    p.drawLine(r.topLeft(), r.bottomRight());
}
