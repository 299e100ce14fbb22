// The chart windows' output until the output layer takes it over: each
// function here is the one place its output passes.
#include "charts/ui/grafiekuitvoer.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/base/codepage.h"
#include "datasheet/ui/databladcommandos.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/printer.h"
#include "platform/taal.h"

namespace {

// Made on first use and then kept. An empty function in it means that the real destination is
// used.
tgrafiekuitvoerproef& grafiekproef()
{
    static tgrafiekuitvoerproef p;
    return p;
}

// Empty until a file has been chosen; grafiekschrijfbestand refuses to write in that state.
std::string& grafiekuitvoerbestandsnaam()
{
    static std::string naam;
    return naam;
}

// Opens, appends and closes per call, so pieces sent one after the other end up in order and
// existing contents stay. Lines are converted from UTF-8 by utf8naarcp and end in CR LF. With no
// name or a file that will not open, the user gets a message and the result is false.
bool grafiekschrijfbestand(const std::vector<std::string>& regels)
{
    const std::string& naam = grafiekuitvoerbestandsnaam();
    QFile f(QString::fromStdString(naam));
    if (naam.empty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        TaalMessageDlg("Het bestand " + naam + " kan niet geschreven worden.", "", mtError, mbOK);
        return false;
    }
    for (const std::string& r : regels) {
        const std::string b = utf8naarcp(r) + "\r\n";
        f.write(b.data(), static_cast<qint64>(b.size()));
    }
    return true;
}

// Text on the printer's pages with a tab stop every half inch.
bool grafiekprintregels(const std::vector<std::string>& regels)
{
    QPrinter& printer = programmaprinter();
    QPainter p;
    if (!p.begin(&printer)) {
        TaalMessageDlg("Printen is niet gelukt.", "", mtError, mbOK);
        return false;
    }
    p.setFont(printerlettertype());
    // Measured for the printer device, so heights and widths are in printer pixels, like the page
    // rectangle below.
    const QFontMetrics fm(p.font(), &printer);
    const int regel = fm.lineSpacing();
    const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 600 dots per inch a stop comes every 300 pixels. The minimum of 1 keeps the division by
    // tab below from dividing by zero.
    const int tab = std::max(1, printer.resolution() / 2);
    // y is the baseline of the text, so the first line starts one ascent below the top edge.
    int y = fm.ascent();
    for (const std::string& r : regels) {
        // Tested before drawing: a line whose descent would pass the bottom edge goes to the top
        // of a new page.
        if (y + fm.descent() > pagina.height()) {
            printer.newPage();
            y = fm.ascent();
        }
        int x = 0;
        const QStringList delen = QString::fromStdString(r).split(QLatin1Char('\t'));
        for (int i = 0; i < delen.size(); ++i) {
            // Goes to the next stop beyond x. With stops of 300, x = 450 gives 600, and x = 600
            // gives 900, so a tab moves on even when the text ends exactly on a stop.
            if (i)
                x = (x / tab + 1) * tab;
            p.drawText(x, y, delen[i]);
            x += fm.horizontalAdvance(delen[i]);
        }
        y += regel;
    }
    return p.end();
}

QString grafiekklembordtekst(const std::vector<std::string>& regels)
{
    QString t;
    for (const std::string& r : regels)
        t += QString::fromStdString(r) + QStringLiteral("\r\n");
    return t;
}

} // namespace

// Returned by reference, so that callers can store a new choice. It starts at the printer.
int& grafiekuitvoerbestemming()
{
    static int bestemming = grafiekprinter;
    return bestemming;
}

// Passing an empty tgrafiekuitvoerproef restores the real output.
void zetgrafiekuitvoerproef(tgrafiekuitvoerproef proef) { grafiekproef() = std::move(proef); }

int grafiekkiestekstbestemming(QWidget* ouder)
{
    QDialog d(ouder);
    d.setObjectName(QStringLiteral("printselform"));
    d.setWindowTitle(QStringLiteral("Tekstuitvoer"));
    auto* l = new QVBoxLayout(&d);
    auto* groep = new QButtonGroup(&d);
    const char* namen[] = {"Printer", "Bestand", "Klembord", "Word"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(namen[i]));
        // The button ids 0 to 3 equal the values of tgrafiekbestemming, so the checked id can
        // serve as the destination directly.
        groep->addButton(r, i);
        l->addWidget(r);
    }
    // Clamped so that a button is checked from the start; checkedId would give -1 if none were.
    if (QAbstractButton* b = groep->button(std::clamp(grafiekuitvoerbestemming(), 0, 3)))
        b->setChecked(true);
    auto* knoppen = new QDialogButtonBox;
    knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(knoppen);
    if (d.exec() != QDialog::Accepted)
        return -1;
    // The choice is stored before the file dialog. Cancelling that dialog returns -1, but the file
    // stays preselected next time.
    grafiekuitvoerbestemming() = groep->checkedId();
    if (grafiekuitvoerbestemming() == grafiekbestand && !grafiekkiesuitvoerbestand(ouder))
        return -1;
    return grafiekuitvoerbestemming();
}

bool grafiekkiesuitvoerbestand(QWidget* ouder)
{
    tbestandsdialoog& d = dialogform().txtSaveDialog;
    // On cancel or an empty name the previously chosen file name is kept.
    if (!d.Execute(ouder) || d.FileName.empty())
        return false;
    grafiekuitvoerbestandsnaam() = d.FileName;
    return true;
}

tgrafiektekstuitvoer::tgrafiektekstuitvoer(QWidget* ouder, int bestemming) : ouder_(ouder), bestemming_(bestemming) {}

// Finishes a run the caller did not close; the result of sluit is lost then.
tgrafiektekstuitvoer::~tgrafiektekstuitvoer()
{
    if (!gesloten_)
        sluit();
}

void tgrafiektekstuitvoer::voegtoe(const std::vector<std::string>& regels)
{
    // A file gets each piece at once, as it comes.
    if (bestemming_ == grafiekbestand && !grafiekproef().tekst) {
        grafiekschrijfbestand(regels);
        return;
    }
    // Other destinations, and tests with a text function, receive the collected lines in sluit.
    regels_.insert(regels_.end(), regels.begin(), regels.end());
}

bool tgrafiektekstuitvoer::sluit()
{
    // Set before anything is sent, so that the destructor does not send the text a second time,
    // also when sending fails.
    gesloten_ = true;
    if (bestemming_ == grafiekbestand && !grafiekproef().tekst)
        return true;
    // The printing permission is asked before the test function, so a refused print does not reach
    // a test either.
    if (bestemming_ == grafiekprinter && !magprinten())
        return false;
    if (grafiekproef().tekst) {
        grafiekproef().tekst(bestemming_, regels_);
        return true;
    }
    switch (bestemming_) {
    case grafiekprinter:
        return grafiekprintregels(regels_);
    case grafiekklembord:
        // Every piece of the run, not only the last.
        QGuiApplication::clipboard()->setText(grafiekklembordtekst(regels_));
        return true;
    case grafiekword:
        meldcommandonietbeschikbaar("Word");
        return false;
    default:
        return false;
    }
}

// A complete run with a single piece; the result is that of sluit.
bool grafiekzendtekst(QWidget* ouder, int bestemming, const std::vector<std::string>& regels)
{
    tgrafiektekstuitvoer u(ouder, bestemming);
    u.voegtoe(regels);
    return u.sluit();
}

void grafiekplaatjeuitvoer(QWidget* ouder, const QImage& plaatje)
{
    // The test function comes before the size check, so tests also see pictures too small to
    // print.
    if (grafiekproef().plaatje) {
        grafiekproef().plaatje(plaatje, "uitvoer");
        return;
    }
    if (plaatje.width() < 2 || plaatje.height() < 2) {
        TaalMessageDlg("Er is geen plaatje om uit te voeren.", "", mtWarning, mbOK);
        return;
    }
    grafiekprintvoorbeeld(ouder, [&plaatje](QPainter& p, const QRect& pagina) {
        // Scales to the largest size that fits with the proportions kept: 400 by 300 on a page of
        // 2000 by 3000 becomes 2000 by 1500, placed at the top left.
        const QSize maat = plaatje.size().scaled(pagina.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(pagina.topLeft(), maat), plaatje);
    });
}

void grafiekplaatjenaarklembord(const QImage& plaatje)
{
    if (grafiekproef().plaatje) {
        grafiekproef().plaatje(plaatje, "klembord");
        return;
    }
    QGuiApplication::clipboard()->setImage(plaatje);
}

void grafiekplaatjenaarword(const QImage& plaatje)
{
    if (grafiekproef().plaatje) {
        grafiekproef().plaatje(plaatje, "word");
        return;
    }
    meldcommandonietbeschikbaar("Word");
}

void grafiekprintvoorbeeld(QWidget* ouder, const std::function<void(QPainter& p, const QRect& pagina)>& teken)
{
    if (!magprinten())
        return;
    QPrinter& printer = programmaprinter();
    QPrintPreviewDialog d(&printer, ouder);
    d.setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    // The preview may ask for its pages more than once, so teken must be able to draw the same
    // thing repeatedly. Holding it by reference works because exec returns only after the dialog
    // has closed.
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&teken](QPrinter* pr) {
        QPainter p(pr);
        const QRect pagina = pr->pageLayout().paintRectPixels(pr->resolution());
        // The painter's origin is the corner of the printable area, so the rectangle starts at 0,0
        // and takes only the size of that area.
        teken(p, QRect(QPoint(0, 0), pagina.size()));
    });
    d.exec();
}
