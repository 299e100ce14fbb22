#include "modules/regression/ui/regresptform.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/regression/ui/regresptstart.h"

namespace {

const char* const regresptpaginanamen[regresptpaginas] = {
    "Punten", "Zoeken beste lijn", "Simulatie", "Plot residuen", "Regressie naar het gemiddelde",
};

} // namespace

TregresptForm::TregresptForm(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral(" Regressielijnen"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1);
    shintalgemeen = new tballon(this);

    bouwpuntenpagina();
    bouwzoekpagina();
    PageControl1->setCurrentWidget(TabSheet1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    // Returning from another window of this program lays the pages out
    // again; returning from another application does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (!w || w == windowHandle())
            return;
        // Menus, lists and balloons are part of the window that opened them.
        if (w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            return;
        if (editor && w == editor->windowHandle())
            return;
        andervensteractief_ = true;
    });
}

TregresptForm::~TregresptForm() = default;

void TregresptForm::voegpaginatoe(int index, QWidget* blad, QAbstractButton* editorknop)
{
    int plaats = 0;
    for (int i = 0; i < index; ++i)
        if (paginas_[static_cast<size_t>(i)])
            ++plaats;
    paginas_[static_cast<size_t>(index)] = blad;
    editorknoppen_[static_cast<size_t>(index)] = editorknop;
    PageControl1->insertTab(plaats, blad, QString::fromUtf8(regresptpaginanamen[index]));
}

int TregresptForm::huidigepagina() const
{
    QWidget* blad = PageControl1->currentWidget();
    for (int i = 0; i < regresptpaginas; ++i)
        if (blad && paginas_[static_cast<size_t>(i)] == blad)
            return i;
    return paginapunten;
}

void TregresptForm::zetpagina(int index)
{
    if (index >= 0 && index < regresptpaginas && paginas_[static_cast<size_t>(index)])
        PageControl1->setCurrentWidget(paginas_[static_cast<size_t>(index)]);
}

void TregresptForm::prepareform()
{
    const bool opdracht = opdrachtkoppeling() != nullptr;
    for (QAbstractButton* k : editorknoppen_)
        if (k)
            k->setVisible(opdracht);
    zeteditorknoppen(editorbutton);

    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QSize maat = scherm ? scherm->size() : QSize(1024, 768);
    punten.prepareer(maat.width(), maat.height());

    preparerenform();
    slepen = false;
    sleepindex = -1;
}

void TregresptForm::preparerenform()
{
    legpuntenuit();
    punten.berekenlijn();
    toonpuntenlabels();
    if (zoekbitmap)
        zoekbitmap.reset();
    if (huidigepagina() == paginazoeken)
        preparezoek();
}

void TregresptForm::PageControl1Change()
{
    const bool ingedrukt = editorknop1 && editorknop1->isChecked();
    switch (huidigepagina()) {
    case paginapunten:
        if (puntenbitmap.Width() != PaintBox1->width() || puntenbitmap.Height() != PaintBox1->height())
            preparerenform();
        PaintBox1->update();
        break;
    case paginazoeken:
        if (!zoekbitmap)
            preparezoek();
        else
            PaintBox3->update();
        break;
    default:
        break;
    }
    QAbstractButton* knop = editorknoppen_[static_cast<size_t>(huidigepagina())];
    if (knop && knop != editorknop1) {
        if (editorknop1)
            QObject::disconnect(editorknop1, &QAbstractButton::clicked, this, nullptr);
        zeteditorknoppen(knop);
        knop->setChecked(ingedrukt);
    }
}

void TregresptForm::FormActivate()
{
    preparerenform();
    PaintBox1->update();
}

bool TregresptForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && andervensteractief_) {
        andervensteractief_ = false;
        FormActivate();
    }
    return TshoweditForm::event(e);
}

void TregresptForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    preparerenform();
}

void TregresptForm::infobuttonClick() { toonhelp(regresptformhelp); }

void TregresptForm::BitBtn6Click() { close(); }

void startregrespt(const tmodulestart& module) { startvenster<TregresptForm>(module); }
