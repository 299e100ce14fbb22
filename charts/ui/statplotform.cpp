/*
 * Wraps one chart object, Chart1, in a modal window with buttons for restyling, paging and output.
 * The caller fills Chart1 before exec; showing the window then centres it and draws the chart.
 * Paging and restyling change Chart1 and go through vernieuw, which corrects the page number,
 * repaints and sets the paging buttons. Print, clipboard and Word output share the image from
 * plaatje, so they give the chart as the window shows it.
 */
#include "charts/ui/statplotform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekbeeld.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/vormgevenform.h"
#include "core/help.h"
#include "output/ui/printer.h"

Tstatplotform::Tstatplotform(QWidget* ouder) : TshoweditForm(ouder)
{
    // Freed by its caller, not when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("statplotform"));
    setWindowTitle(QStringLiteral("Zorovuze"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(584, 394);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* paneel = new QWidget;
    paneel->setObjectName(QStringLiteral("Panel1"));
    auto* balk = new QHBoxLayout(paneel);
    balk->setContentsMargins(4, 3, 4, 3);
    // Each call adds its button at the end of the bar, so the order of the calls below is the
    // order from left to right. With auto-default on, Enter could press one of these buttons in a
    // dialog.
    auto knop = [&](const char* naam, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst));
        b->setObjectName(QString::fromLatin1(naam));
        b->setAutoDefault(false);
        balk->addWidget(b);
        return b;
    };
    Button2 = knop("Button2", "Vormgeven");
    ButtonPrevious = knop("ButtonPrevious", "&Vorige");
    ButtonNext = knop("ButtonNext", "&Volgende");
    editorbutton = new QToolButton;
    editorbutton->setObjectName(QStringLiteral("editorbutton"));
    editorbutton->setText(QStringLiteral("Opdracht"));
    balk->addWidget(editorbutton);
    balk->addStretch(1);
    BitBtn4 = knop("BitBtn4", "Uitvoer");
    BitBtn7 = knop("BitBtn7", "Klembord");
    BitBtn1 = knop("BitBtn1", "Word");
    HelpBtn = knop("HelpBtn", "Help");
    OKBtn = knop("OKBtn", "Verlaat");
    l->addWidget(paneel);
    beeld = new Tgrafiekbeeld;
    l->addWidget(beeld, 1);
    // The picture widget gets a pointer to the member, so a later change to Chart1 needs a
    // vernieuw but no new zetgrafiek.
    beeld->zetgrafiek(&Chart1);
    // The back wall white with a clear brush; no title until a caller sets one.
    Chart1.wandkleur = clWhite;

    zeteditorknoppen(editorbutton);
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(ButtonPrevious, &QPushButton::clicked, this, [this] { ButtonPreviousClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
}

Tstatplotform::~Tstatplotform() = default;

void Tstatplotform::showEvent(QShowEvent* e)
{
    // Centred on the screen the first time.
    if (!e->spontaneous()) {
        // Spontaneous show events, such as a restore after minimising, skip this block, so the
        // window then keeps the place the user gave it.
        if (QScreen* s = screen()) {
            const QRect r = s->availableGeometry();
            if (!isMaximized())
                move(r.center() - QPoint(width() / 2, height() / 2));
        }
        vernieuw();
    }
    TshoweditForm::showEvent(e);
    FormActivate();
}

void Tstatplotform::vernieuw()
{
    // The page is corrected before the repaint and the buttons, which both depend on it. On page
    // 5, a change that leaves 3 pages brings the user to page 3.
    if (Chart1.pagina > Chart1.aantalpaginas())
        Chart1.pagina = Chart1.aantalpaginas();
    beeld->vernieuw();
    setbuttons();
}

void Tstatplotform::FormActivate()
{
    // Zero points per page means that the chart is not paged, and the two buttons disappear.
    const bool paging = Chart1.puntenperpagina > 0;
    ButtonPrevious->setVisible(paging);
    ButtonNext->setVisible(paging);
    setbuttons();
}

void Tstatplotform::setbuttons()
{
    // On page 1 of 3 only the next button works, on page 3 of 3 only the previous one; with a
    // single page both are off.
    ButtonPrevious->setEnabled(Chart1.pagina > 1);
    ButtonNext->setEnabled(Chart1.aantalpaginas() > Chart1.pagina);
}

void Tstatplotform::ButtonNextClick()
{
    Chart1.volgendepagina();
    vernieuw();
}

void Tstatplotform::ButtonPreviousClick()
{
    Chart1.vorigepagina();
    vernieuw();
}

void Tstatplotform::Button2Click()
{
    const bool maximaal = isMaximized();
    // A window that is not maximised stands in the top left corner of the screen while the dialog
    // is open and returns to this place afterwards.
    const QPoint plek = pos();
    if (!maximaal)
        if (QScreen* s = screen())
            move(s->availableGeometry().topLeft());
    // The right and top axes carry no labels; every series uses both pairs of axes.
    Chart1.as(tasplek::rechts).labelszichtbaar = false;
    Chart1.as(tasplek::boven).labelszichtbaar = false;
    Chart1.wandzichtbaar = true;
    {
        // The dialog edits Chart1 itself and can call vernieuw to show a change while it is still
        // open.
        TChartEditForm editor(Chart1, [this] { vernieuw(); }, this);
        editor.exec();
    }
    if (!maximaal)
        move(plek);
    vernieuw();
    // The number of points per page may have changed in the dialog, so the paging buttons are
    // shown or hidden again.
    FormActivate();
    setbuttons();
}

QImage Tstatplotform::plaatje() const { return beeld->plaatje(beeld->size()); }

void Tstatplotform::BitBtn4Click()
{
    // Drawn at the window's size, so letters keep their size to the chart,
    // and placed as wide as the page.
    const QImage beeldje = plaatje();
    // The image is captured by reference, so this function must not be kept for use after the call
    // returns.
    printvoorbeeld(this, [&beeldje](QPainter& p, const QRect& pagina) {
        // The image keeps its proportions: one of 600 by 300 on a page of 2000 by 3000 becomes
        // 2000 by 1000.
        const QSize maat = beeldje.size().scaled(pagina.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(pagina.topLeft(), maat), beeldje);
    });
}

void Tstatplotform::BitBtn7Click()
{
    if (QClipboard* k = QGuiApplication::clipboard())
        k->setImage(plaatje());
}

void Tstatplotform::BitBtn1Click() { grafiekplaatjeuitvoer(this, plaatje(), true); }

void Tstatplotform::HelpBtnClick() { toonhelp(HelpContext); }
