#include "modules/resampling/ui/resamplehulp.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cstdlib>

tloperrij resampleloperrij()
{
    tloperrij r;
    r.traag = 500;
    r.snel = 5;
    r.stap = tstapsoort::uit;
    r.toetsen = ttoetsen::volledig;
    r.eerstestap = true;
    return r;
}

QLabel* resamplelabel(QWidget* ouder, const char* naam, const QString& tekst)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setMinimumWidth(50);
    return l;
}

void resampleblit(QPainter& p, const QWidget& vlak, TBitmap& beeld, int32_t x, int32_t y, TColor kleur,
                  int32_t straal)
{
    p.fillRect(vlak.rect(), Qt::white);
    if (beeld.Width() > 1)
        p.drawImage(0, 0, beeld.Image());
    if (x >= 0) {
        TCanvas c(p);
        tekenresamplebal(c, x, y, kleur, straal);
    }
}

void resamplesleep(QWidget& vlak, QMouseEvent* e, bool slepen, tbootschuif& schuif,
                   const tbootverdelingsindeling& ind, const std::function<void()>& herteken)
{
    const int x = static_cast<int>(e->position().x());
    if (slepen && schuif.getoond) {
        schuif.waarde = x * ind.pixelwaarde + ind.nulwaarde;
        schuif.x = x;
        herteken();
        return;
    }
    vlak.setCursor(schuif.getoond && std::abs(x - schuif.x) < 5 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void resamplegroepen(QGridLayout* r, QWidget* ouder, int rij, const char* kopA, const char* kopB,
                     std::initializer_list<tgroepenrij> rijen)
{
    r->addWidget(new QLabel(QString::fromUtf8(kopA), ouder), rij, 1);
    r->addWidget(new QLabel(QString::fromUtf8(kopB), ouder), rij, 2);
    for (const tgroepenrij& g : rijen) {
        ++rij;
        r->addWidget(g.naam ? g.naam : new QLabel(QString::fromUtf8(g.tekst), ouder), rij, 0);
        if (g.b) {
            r->addWidget(g.a, rij, 1);
            r->addWidget(g.b, rij, 2);
        } else {
            r->addWidget(g.a, rij, 1, 1, 2);
        }
    }
}
