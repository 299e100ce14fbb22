/*
 * Runs a window in which a model guesses the next 0 or 1 the user will type. Key presses come in
 * through an application-wide event filter and go to toets: before the model is started they fill
 * the training edit, afterwards a 0 or 1 goes to speltik. A tap in the game updates the model
 * first, then the score label, the chart, the tap picture and the context grid, which all read
 * from that model. The chart and the tap picture are kept as images that the paint handlers copy,
 * redrawing them when the size of their box has changed.
 */
#include "modules/simulations/ui/lerenform.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/assen.h"
#include "core/help.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

namespace {

// These widths also set the width of the left panel: 64 + 83 + 88 + 89 = 324, plus 30 makes 354
// pixels. A wider column therefore widens the group boxes with it.
constexpr int lerenform_kolommen[4] = {64, 83, 88, 89};
const QColor lerenform_room(0xFD, 0xFE, 0xE7);

// QPainter takes y as the baseline of the text; adding the ascent lets callers give the top of the
// line instead.
void lerenform_tekst(QPainter& p, int x, int y, const QString& s)
{
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), s);
}

} // namespace

// The order matters: verbind connects controls that maakschermen has created, and the key filter
// compares the receiver of a key with Edit1.
Tlerenform::Tlerenform(QWidget* ouder) : Tsimvenster(ouder, "lerenform", "Simulaties"), model(tikcontexten())
{
    maakschermen();
    verbind();
    // Typed keys reach the window before the edit and the buttons.
    qApp->installEventFilter(this);
    toonsimvenster(this, 1280, 740);
}

Tlerenform::~Tlerenform()
{
    // The filter hangs on the application, which outlives the window, so it is taken off while
    // this object is still whole.
    qApp->removeEventFilter(this);
    Timer1->stop();
}

void Tlerenform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Kunstmatige Intelligentie: De computer voorspelt", 4, false);
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", OKBtn, "OKBtn", "Sluiten");

    const auto [rij, links] = maakmidden(kolom);
    const int linksbreedte = lerenform_kolommen[0] + lerenform_kolommen[1] + lerenform_kolommen[2] +
                             lerenform_kolommen[3] + 30;

    Instelling = new QGroupBox(QStringLiteral("Instelling"), this);
    Instelling->setFixedWidth(linksbreedte);
    auto* il = new QVBoxLayout(Instelling);
    il->addWidget(new QLabel(QStringLiteral("Tik gedachteloos de getallen 0 en 1 in\nom je tikgewoonte vast te leggen."),
                             Instelling));
    Edit1 = new QLineEdit(Instelling);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Keeps the training text, pasted text included, within trainingstikken characters.
    Edit1->setMaxLength(trainingstikken);
    // Pasting is held to taps as well.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]*")), Edit1));
    il->addWidget(Edit1);
    links->addWidget(Instelling);

    Statistiek = new QGroupBox(QStringLiteral("Statistiek"), this);
    Statistiek->setFixedWidth(linksbreedte);
    auto* sl = new QVBoxLayout(Statistiek);
    // Nine rows: a heading and eight more, enough for the 2 x 2 x 2 = 8 possible series of three
    // taps.
    DrawGrid1 = maakraster(Statistiek, "DrawGrid1", 4, 9, 1, 0);
    DrawGrid1->setDefaultRowHeight(20);
    DrawGrid1->setRowHeights(0, 40);
    for (int c = 0; c < 4; ++c)
        DrawGrid1->setColWidths(c, lerenform_kolommen[c]);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars are off, so the height has to hold all rows: 40 for the heading, 8 rows of
    // 20 plus a 1 pixel line, and 4 extra, 212 in total. Change it together with the row heights
    // or the last rows are cut off.
    DrawGrid1->setFixedHeight(40 + 8 * 21 + 4);
    // A click on the grid must not take the focus from Edit1, because toets accepts training taps
    // from that edit alone.
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    sl->addWidget(DrawGrid1);
    auto* score = new QHBoxLayout;
    score->setSpacing(15);
    Label3 = new QLabel(QStringLiteral("Percentage goed"), Statistiek);
    score->addWidget(Label3);
    scorelabel = new QLabel(QStringLiteral("....."), Statistiek);
    scorelabel->setObjectName(QStringLiteral("scorelabel"));
    score->addWidget(scorelabel);
    score->addStretch(1);
    sl->addLayout(score);
    PaintBox2 = new tgrafiekvlak(Statistiek);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setMinimumHeight(160);
    sl->addWidget(PaintBox2, 1);
    links->addWidget(Statistiek, 1);

    Tikafdeling = new QGroupBox(QStringLiteral("Tikafdeling"), this);
    auto* tl = new QVBoxLayout(Tikafdeling);
    PaintBox1 = new tgrafiekvlak(Tikafdeling);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    tl->addWidget(PaintBox1);
    rij->addWidget(Tikafdeling, 1);

    Timer1 = new QTimer(this);
    // The timer toggles the caret, so a full blink takes 600 ms. It is not started here but in
    // toets, when training ends.
    Timer1->setInterval(300);
}

void Tlerenform::verbind()
{
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Timer1, &QTimer::timeout, this, [this] { zetstreep(); });
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        // Fixed cells keep the background and pen they come with; the other cells are filled here
        // before their text is drawn.
        if (!(st & gdFixed)) {
            p.fillRect(rect, lerenform_room);
            p.setPen(Qt::black);
        }
        // The heading has two lines of text of 20 pixels each, which together fill the row height
        // of 40 set in maakschermen.
        if (r == 0) {
            for (int regel = 0; regel < 2; ++regel)
                p.drawText(QRect(rect.left(), rect.top() + 20 * regel, rect.width(), 20), Qt::AlignCenter,
                           QString::fromStdString(tikceltekst(model.contexten(), c, r, regel)));
            return;
        }
        simceltekst(p, rect, tikceltekst(model.contexten(), c, r, 0), tsimuitlijning::rechts, 10, 0);
    };
    PaintBox1->OnPaint = [this](QPainter& p) {
        // A resize is noticed here, as a difference in size. The redraw itself asks for another
        // paint, but by then the sizes agree, so this does not go on repeating.
        if (tikbeeld.size() != PaintBox1->size())
            tekentikafdeling();
        p.drawImage(0, 0, tikbeeld);
        // The caret is not part of tikbeeld, so a blink needs no new picture. Its place and height
        // come from the last call of tekentikafdeling.
        if (model.started && streepaan)
            p.fillRect(QRect(streeppositie, QSize(2, indeling.cellh)), Qt::black);
    };
    PaintBox2->OnPaint = [this](QPainter& p) {
        if (grafiekbeeld.size() != PaintBox2->size())
            tekenpaintbox2();
        p.drawImage(0, 0, grafiekbeeld);
    };
}

void Tlerenform::prepareform()
{
    zeteditor();
    // The chart derives the range of its horizontal axis from model.total, so the count is reset
    // before the chart is drawn.
    model.total = 0;
    tekenpaintbox2();
}

bool Tlerenform::eventFilter(QObject* o, QEvent* e)
{
    // The filter sees the events of the whole application. A key press can also pass through a
    // QWindow, which is no widget; skipping that keeps one key from counting as two taps and makes
    // the cast below valid.
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab and Escape move the focus and close the window as everywhere;
        // shortcuts are no taps.
        // Only keys of this window, not of a message box above it.
        if (w->window() == this && !k->text().isEmpty() && k->key() != Qt::Key_Tab &&
            k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Escape &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return toets(o, k->text().at(0));
    }
    return TshoweditForm::eventFilter(o, e);
}

bool Tlerenform::toets(QObject* ontvanger, QChar teken)
{
    // Characters outside ASCII become '\0' instead of being cut to one byte. Otherwise U+0130,
    // whose low byte is 0x30, would count as the digit '0'.
    const char t = teken.unicode() < 128 ? static_cast<char>(teken.unicode()) : '\0';
    // During the game a tap counts whichever control of the window has the focus. Returning true
    // keeps it from that control; other keys go on as usual.
    if (model.started) {
        if (t == '0' || t == '1') {
            speltik(t);
            return true;
        }
        return false;
    }
    if (ontvanger != Edit1)
        return false;
    // The length passed is that of the text before this key. The key that brings the start is not
    // added to the edit, as true is returned for it, so startleren trains on the text as it
    // stands.
    switch (trainingstoets(static_cast<int32_t>(Edit1->text().size()), t)) {
    case ttrainingstoets::neem:
        return false;  // the edit takes it
    case ttrainingstoets::weiger:
        // A typed character the taps cannot take is said, not dropped
        // without a word.
        if (teken.isPrint())
            TaalMessageDlg("Tik hier alleen een 0 of een 1.", "", mtWarning, mbOK);
        return true;
    case ttrainingstoets::start:
        Edit1->setEnabled(false);
        startleren();
        TaalMessageDlg("Het programma weet nu genoeg om te starten", "", mtInformation, mbOK);
        Timer1->start();
        return true;
    }
    return true;
}

void Tlerenform::startleren()
{
    // The model has to be started first: tekentikafdeling draws an empty area as long as
    // model.started is false.
    model.startleren(Edit1->text().toStdString());
    tekentikafdeling();
    DrawGrid1->Invalidate();
}

void Tlerenform::speltik(char t)
{
    // A tap the model does not accept changes nothing on the screen.
    if (!model.tik(t))
        return;
    scorelabel->setText(QString::fromStdString(model.scoretekst()));
    tekenpaintbox2();
    tekentikafdeling();
    DrawGrid1->Invalidate();
    // Tested after the redraws, so that the last tap and the final score are already in the
    // pictures when the message comes and the window closes.
    if (model.klaar()) {
        Timer1->stop();
        TaalMessageDlg("De computer is klaar met voorspellen", "", mtInformation, mbOK);
        close();
    }
}

void Tlerenform::tekentikafdeling()
{
    // An image of size zero cannot be painted on, so a box without size still gets a picture of 1
    // by 1.
    const QSize maat = PaintBox1->size().expandedTo(QSize(1, 1));
    if (tikbeeld.size() != maat)
        tikbeeld = QImage(maat, QImage::Format_RGB32);
    QPainter p(&tikbeeld);
    p.setFont(PaintBox1->font());
    if (!model.started) {
        tikbeeld.fill(palette().color(QPalette::Button));
        p.end();
        PaintBox1->update();
        return;
    }
    tikbeeld.fill(Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    // Kept as a member because the paint handler needs the cell height for the caret. The widest
    // caption, "Voorspelling : ", is measured to leave room for the captions at the left.
    indeling = tikindeling(maat.width(), maat.height(), fm.horizontalAdvance(QStringLiteral("W")), fm.height(),
                           fm.horizontalAdvance(QStringLiteral("Voorspelling : ")), model.total);
    const ttikindeling& d = indeling;
    p.setPen(Qt::black);
    lerenform_tekst(p, 2 * d.cellw, d.cellh / 3, QStringLiteral("Tik gedachteloos 0 of 1 in"));
    const QColor groen(0, 128, 0);
    // The loop includes model.total itself: voorspellingen has one entry more than there are taps.
    // With total 2, places 0 and 1 get an ellipse, a prediction and a tap, and place 2 gets just
    // the prediction for the tap still to come.
    for (int32_t i = d.eerste; i <= model.total; ++i) {
        const int32_t y = d.rijy(i);
        // True at the first place of a row. With eerste 40 and perrij 20 that is at 40, 60 and so
        // on; there the separating line and the three captions are drawn.
        if ((i - d.eerste) % d.perrij == 0) {
            p.setPen(QColor(192, 192, 192));
            p.drawLine(0, y - d.cellh / 2, maat.width(), y - d.cellh / 2);
            const std::pair<const char*, QColor> regels[3] = {
                {"Correct", Qt::red}, {"Voorspelling : ", groen}, {"Intikken ", Qt::black}};
            for (int r = 0; r < 3; ++r) {
                p.setPen(regels[r].second);
                lerenform_tekst(p, d.cellw, y + r * d.cellh, QString::fromUtf8(regels[r].first));
                lerenform_tekst(p, d.marge - d.cellw, y + r * d.cellh, QStringLiteral(":"));
            }
        }
        const int32_t x = d.celx(i);
        if (i < model.total) {
            const bool goed = model.taps[static_cast<size_t>(i)] == model.voorspellingen[static_cast<size_t>(i)];
            p.setPen(Qt::NoPen);
            p.setBrush(goed ? QColor(groen) : QColor(Qt::red));
            p.drawEllipse(QRect(x, y, (2 * d.cellw) / 3, d.cellh));
            p.setBrush(Qt::NoBrush);
            p.setPen(Qt::black);
            lerenform_tekst(p, x, y + 2 * d.cellh, QString(QChar(model.taps[static_cast<size_t>(i)])));
        }
        p.setPen(groen);
        lerenform_tekst(p, x, y + d.cellh, QString(QChar(model.voorspellingen[static_cast<size_t>(i)])));
    }
    p.end();
    // The caret stands on the third line of the row, where the next tap will appear.
    streeppositie = QPoint(d.celx(model.total), d.rijy(model.total) + 2 * d.cellh);
    // Set to false because zetstreep toggles it: after a redraw the caret is thus visible at once,
    // wherever it was in its blink.
    streepaan = false;
    zetstreep();
}

void Tlerenform::zetstreep()
{
    // The caret is drawn over the picture on paint; toggling only repaints.
    streepaan = !streepaan;
    PaintBox1->update();
}

void Tlerenform::tekenpaintbox2()
{
    TBitmap bm(std::max(PaintBox2->width(), 1), std::max(PaintBox2->height(), 1));
    TCanvas& c = bm.Canvas();
    c.Brush = TBrush{clWhite, bsSolid};
    c.FillRect(TRect{0, 0, bm.Width(), bm.Height()});
    const int h = c.TextHeight("h");
    // The margins follow the font: room for the numbers beside the vertical axis, half of the last
    // number at the right, and lines for the captions above and below.
    const int links = c.TextWidth("1000") + 30, rechts = bm.Width() - c.TextWidth("100");
    const int onder = bm.Height() - 3 * h, boven = 2 * h;
    c.TextOut(links, 2, "Percentage goed");
    t_as xa, ya;
    xa.horizontaal = true;
    xa.minimum = 0;
    xa.maximum = tikgrafiekmax(model.total);
    xa.aantalstrepen = 5;
    xa.x1 = links;
    xa.x2 = rechts;
    xa.y1 = xa.y2 = onder;
    ya.minimum = 0;
    ya.maximum = 100;
    ya.aantalstrepen = 5;
    ya.x1 = ya.x2 = links;
    ya.y1 = boven;
    ya.y2 = onder;
    // In a box too small for the margins the axes would have no length or run backwards; then just
    // the white ground and the caption remain.
    if (rechts > links && onder > boven) {
        const TFont font = c.Font;
        ya.teken(c, true, true, "");
        c.Font = font;
        xa.teken(c, true, true, "Aantal");
        c.Font = font;
        c.Pen = TPen{clSilver, 1, psSolid};
        // Grid lines at fifths of both ranges, matching aantalstrepen; vertically at 20, 40, 60,
        // 80 and 100 percent. Zero is skipped, as the axes lie there.
        for (int k = 1; k <= 5; ++k) {
            const int x = xa.geefpixel(xa.maximum * k / 5), y = ya.geefpixel(100.0L * k / 5);
            c.MoveTo(x, onder - 1);
            c.LineTo(x, boven);
            c.MoveTo(links + 1, y);
            c.LineTo(rechts, y);
        }
        std::vector<QPoint> lijn;
        for (const auto& [i, pct] : tikgrafieklijn(model))
            lijn.emplace_back(xa.geefpixel(i), ya.geefpixel(pct));
        c.Pen = TPen{clBlue, 1, psSolid};
        // A line needs two points; a single point is set as one pixel, and without points the grid
        // stays empty.
        if (lijn.size() >= 2)
            c.Polyline(lijn);
        else if (lijn.size() == 1)
            c.SetPixel(lijn[0].x(), lijn[0].y(), clBlue);
    }
    // The bitmap is local to this method, so the member gets a copy of its own.
    grafiekbeeld = bm.Image().copy();
    PaintBox2->update();
}

void Tlerenform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tlerenform::infobuttonClick() { toonhelp(lerenhelpcontext); }

void startleren(const tmodulestart& module) { startvenster<Tlerenform>(module); }
