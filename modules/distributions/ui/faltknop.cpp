#include "modules/distributions/ui/faltknop.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {
constexpr int tekstmarge = 24;
} // namespace

tfaltknop::tfaltknop(QWidget* venster) : QPushButton(venster)
{
    setObjectName(QStringLiteral("faltbutton"));
    setText(QStringLiteral("faltbutton"));
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QPushButton { background-color: #FF0000; color: white; font-weight: bold;"
                                 " border: 1px solid #800000; }"));
    resize(breedte, hoogte);
    hide();
}

void tfaltknop::toon(const std::string& melding, QWidget* grafiek, int boven)
{
    toonop(melding, grafiek, 0, boven);
    gecentreerd_ = true;
    plaats();
}

void tfaltknop::toonop(const std::string& melding, QWidget* grafiek, int links, int boven)
{
    setText(QString::fromStdString(melding));
    // A long message widens the banner rather than being cut off.
    resize(std::max(breedte, fontMetrics().horizontalAdvance(text()) + tekstmarge), hoogte);
    if (grafiek_ != grafiek) {
        if (grafiek_)
            grafiek_->removeEventFilter(this);
        grafiek_ = grafiek;
        if (grafiek_)
            grafiek_->installEventFilter(this);
    }
    gecentreerd_ = false;
    links_ = links;
    boven_ = boven;
    plaats();
    show();
    raise();
}

bool tfaltknop::eventFilter(QObject* o, QEvent* e)
{
    if (o == grafiek_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move))
        plaats();
    return QPushButton::eventFilter(o, e);
}

void tfaltknop::plaats()
{
    if (!grafiek_ || !parentWidget())
        return;
    const int x = gecentreerd_ ? (grafiek_->width() - width()) / 2 : links_;
    move(grafiek_->mapTo(parentWidget(), QPoint(x, boven_)));
}
