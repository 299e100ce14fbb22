/*
 * Holds the paint box that chart windows draw in and the helpers that build their button panel,
 * menu items and layout. Painting and asking for the picture both pass through bijwerken, which
 * calls the owner's draw function only when the kept image is out of date or has another size. The
 * helpers connect buttons to hooks by reference, so hooks may be filled in later.
 */
#include "charts/ui/diagramvlak.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

tdiagramvlak::tdiagramvlak(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports mouse moves only while a button is down, and bijmuis would miss
    // the plain hovering. The opaque attribute is allowed because paintEvent fills its whole area
    // itself.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only marks the picture and asks for a paint, so several calls in a row cost one drawing.
void tdiagramvlak::vernieuw()
{
    geldig_ = false;
    update();
}

void tdiagramvlak::bijwerken()
{
    if (geldig_ && beeld_.size() == size())
        return;
    const int b = std::max(1, width()), h = std::max(1, height());
    TBitmap bitmap(b, h);
    bool gelukt = true;
    if (tekenaar)
        gelukt = tekenaar(bitmap.Canvas(), b, h);
    // A picture that could not be drawn leaves the previous one.
    if (gelukt || beeld_.isNull())
        beeld_ = bitmap.Image().copy();
    // Also set after a failed drawing, so that it is not tried again on every paint while the kept
    // picture still has the widget's size.
    geldig_ = true;
}

// The reference is to the member itself, and the next drawing replaces its contents; copy it to
// keep it.
const QImage& tdiagramvlak::plaatje()
{
    bijwerken();
    return beeld_;
}

void tdiagramvlak::paintEvent(QPaintEvent* e)
{
    bijwerken();
    QPainter p(this);
    p.setClipRegion(e->region());
    // The kept picture can be smaller than the widget after a failed drawing, so the ground is
    // filled first.
    p.fillRect(rect(), Qt::white);
    p.drawImage(QPoint(0, 0), beeld_);
    if (bovenop) {
        TCanvas c(p);
        bovenop(c);
    }
}

void tdiagramvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (bijmuis)
        bijmuis(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void tdiagramvlak::resizeEvent(QResizeEvent* e)
{
    geldig_ = false;
    QWidget::resizeEvent(e);
}

tbeeldknoppen maakbeeldknoppen(QWidget* paneel, QVBoxLayout* kolom)
{
    tbeeldknoppen k;
    k.editor = new QToolButton(paneel);
    k.editor->setText(QStringLiteral("Opdracht"));
    k.editor->setToolTip(QStringLiteral("Opdracht"));
    auto* rij = new QHBoxLayout;
    // Pairs each field of k with its icon and tip; the order of the rows is the order of the
    // buttons from left to right.
    const std::pair<QToolButton**, std::pair<QStyle::StandardPixmap, const char*>> knoppen[] = {
        {&k.help, {QStyle::SP_DialogHelpButton, "Help"}},
        {&k.ok, {QStyle::SP_DialogCloseButton, "Verlaten"}},
        {&k.uitvoer, {QStyle::SP_DialogSaveButton, "Uitvoer"}},
        {&k.word, {QStyle::SP_FileDialogDetailedView, "Word"}},
    };
    for (const auto& [knop, beeld] : knoppen) {
        *knop = new QToolButton(paneel);
        (*knop)->setIcon(paneel->style()->standardIcon(beeld.first));
        (*knop)->setToolTip(QString::fromUtf8(beeld.second));
        rij->addWidget(*knop);
    }
    kolom->addWidget(k.editor);
    kolom->addLayout(rij);
    return k;
}

void koppelbeeldknoppen(QWidget* venster, const tbeeldknoppen& k, const std::function<void()>& help,
                        const std::function<QImage()>& plaatje, const std::function<void(const QImage&)>& bijuitvoer,
                        const std::function<void(const QImage&)>& bijword)
{
    QObject::connect(k.help, &QToolButton::clicked, venster, help);
    QObject::connect(k.ok, &QToolButton::clicked, venster, &QWidget::close);
    // The picture function is copied, but the hook is held by reference. The hook must therefore
    // be an object that lives as long as the window, such as its own member; a temporary would
    // dangle. The picture is made only when the hook is set.
    const auto geef = [plaatje](const std::function<void(const QImage&)>& haak) {
        return [plaatje, &haak] {
            if (haak)
                haak(plaatje());
        };
    };
    QObject::connect(k.uitvoer, &QToolButton::clicked, venster, geef(bijuitvoer));
    QObject::connect(k.word, &QToolButton::clicked, venster, geef(bijword));
}

QAction* voegpaneelitemstoe(QMenu* menu, const QString& knoppentekst, QAction*& knoppenzichtbaar)
{
    knoppenzichtbaar = menu->addAction(knoppentekst);
    knoppenzichtbaar->setCheckable(true);
    knoppenzichtbaar->setChecked(true);
    menu->addSeparator();
    return menu->addAction(QStringLiteral("Sluiten"));
}

void zetvensterindeling(QWidget* venster, QMenuBar* menu, QWidget* beeld, QWidget* paneel)
{
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    // The stretch of 1 gives the picture all spare width; the panel keeps its own.
    rij->addWidget(beeld, 1);
    rij->addWidget(paneel);
    auto* hoofd = new QVBoxLayout(venster);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->setMenuBar(menu);
    hoofd->addLayout(rij, 1);
}
