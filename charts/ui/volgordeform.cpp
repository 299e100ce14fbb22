/*
 * Shows a sequence plot above a scroll bar that appears when volgordeschuif asks for it.
 * prepareform and each resize of the paint area run zetschuif, which sets the bar's range from the
 * record count and the width. prepareform and a moved bar ask for a repaint, and each repaint
 * draws a fresh plaatje. Closing and finishing the dialog both pass through meldgesloten, which
 * tells the container at most once.
 */
#include "charts/ui/volgordeform.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "charts/volgorde.h"
#include "core/setup.h"

class treeksvlak : public QWidget {
public:
    explicit treeksvlak(Treeksform& f) : f_(f) { setObjectName(QStringLiteral("PaintBox1")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, f_.plaatje());
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        f_.zetschuif();
    }

private:
    Treeksform& f_;
};

Treeksform::Treeksform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("reeksform"));
    setWindowTitle(QStringLiteral("reeksform"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    PaintBox1 = new treeksvlak(*this);
    l->addWidget(PaintBox1, 1);
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    ScrollBar1->setPageStep(1);
    ScrollBar1->hide();
    l->addWidget(ScrollBar1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { PaintBox1->update(); });
}

void Treeksform::prepareform()
{
    zetschuif();
    PaintBox1->update();
}

void Treeksform::zetschuif()
{
    const int n = huidigesetup ? huidigesetup->personen->Count() : 0;
    const tvolgordeschuif s = volgordeschuif(n, PaintBox1->width());
    ScrollBar1->setRange(0, s.maximum);
    ScrollBar1->setVisible(s.zichtbaar);
}

QImage Treeksform::plaatje() const
{
    // At least 1 by 1, so an area without width or height still gives a bitmap. Without a setup or
    // a variable no plot is drawn on it, and a hidden scroll bar counts as position 0.
    TBitmap b(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    if (huidigesetup && variabele)
        tekenvolgordeplot(b.Canvas(), b.Width(), b.Height(), *huidigesetup, *variabele,
                          statistiek && statistiek->aantal > 0 ? statistiek->gemiddelde : ontbrekend,
                          ScrollBar1->isVisible() ? ScrollBar1->value() : 0);
    return b.Image();
}

void Treeksform::meldgesloten()
{
    if (gemeld_)
        return;
    // Set before the call, because closing a visible QDialog also leads to done, and the callback
    // may itself close the window.
    gemeld_ = true;
    if (dockhost && bijsluiten)
        bijsluiten();
}

void Treeksform::closeEvent(QCloseEvent* e)
{
    meldgesloten();
    QDialog::closeEvent(e);
}

void Treeksform::done(int r)
{
    meldgesloten();
    QDialog::done(r);
}
