/*
 * Lets the user tick statistics per variable and choose the variable to aggregate by, then puts
 * the aggregated data set in dataplotsetup. aggregatie1Click fills the candidates, prepareform
 * sizes the bit masks and the grid to them, presses in the grid flip bits, and keuzes turns the
 * masks into the list that aggregeer takes. Candidate i, mask i, item i of the combo box and grid
 * row i + 1 belong together, so the candidates must be complete before prepareform runs and keep
 * their order after it.
 */
#include "datasheet/ui/aggregatieform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/editorweg.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/startdatablad.h"
#include "platform/taal.h"

void Taggregatieraster::mousePressEvent(QMouseEvent* e)
{
    int c = -1, r = -1;
    const QPoint p = e->position().toPoint();
    MouseToCell(p.x(), p.y(), c, r);
    // Header cells are reported too, as row 0 passes the test; a negative column or row goes only
    // to the grid itself.
    if (OnMuisNeer && c >= 0 && r >= 0)
        OnMuisNeer(c, r);
    TDrawGrid::mousePressEvent(e);
}

Taggregateform::Taggregateform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Aggregeren van de data"));
    resize(717, 474);
    auto* l = new QVBoxLayout(this);
    DrawGrid1 = new Taggregatieraster;
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setColCount(7);
    DrawGrid1->setFixedCols(0);
    DrawGrid1->setFixedRows(1);
    const int breedtes[7] = {34, 102, 70, 70, 70, 70, 70};
    for (int c = 0; c < 7; ++c)
        DrawGrid1->setColWidths(c, breedtes[c]);
    DrawGrid1->setDefaultRowHeight(24);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState s, QPainter& p) {
        DrawGrid1DrawCell(c, r, rect, s, p);
    };
    DrawGrid1->OnMuisNeer = [this](int c, int r) { DrawGrid1MouseDown(c, r); };
    l->addWidget(DrawGrid1, 1);
    auto* keuze = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Aggregatie variabele"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(160);
    Button1 = new QPushButton(QStringLiteral("Splitsen"));
    keuze->addWidget(Label1);
    keuze->addWidget(ComboBox1);
    keuze->addWidget(Button1);
    keuze->addStretch(1);
    l->addLayout(keuze);
    maakknoppenrij(this, l, QStringLiteral("Help"), QStringLiteral("Annuleren"), true, 105, {HelpBtn, CancelBtn, OKBtn});
    // The activated signal comes only from a choice by the user, so prepareform, which fills the
    // box from code, sets the variable and the OK button itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void Taggregateform::prepareform()
{
    // New masks start at 0, no statistic chosen; masks already there keep their bits.
    aggregatie.resize(kandidaten.size(), 0);
    DrawGrid1->setRowCount(static_cast<int>(kandidaten.size()) + 1);
    ComboBox1->clear();
    for (tvariabele* v : kandidaten)
        ComboBox1->addItem(QString::fromStdString(v->naam));
    // Adding the first item to an empty box makes it current, so the choice is cleared to make the
    // user pick one.
    ComboBox1->setCurrentIndex(-1);
    aggregatievariabele = nullptr;
    OKBtn->setEnabled(false);
    DrawGrid1->Invalidate();
}

void Taggregateform::DrawGrid1DrawCell(int col, int row, const QRect& rect, unsigned state, QPainter& p)
{
    p.save();
    const bool kop = row == 0;
    p.fillRect(rect, kop ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    const QRect tekstvak = rect.adjusted(4, 0, -2, 0);
    static const char* koppen[7] = {"Nr", "Variabele", "Gem.", "Som", "Aantal", "Tel Cat.", "% Cat."};
    if (kop) {
        p.drawText(tekstvak, Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(koppen[col]));
    } else if (row - 1 < static_cast<int>(kandidaten.size())) {
        const tvariabele& v = *kandidaten[static_cast<size_t>(row - 1)];
        if (col == 0) {
            p.drawText(tekstvak, Qt::AlignVCenter | Qt::AlignLeft, QString::number(row));
        } else if (col == 1) {
            p.drawText(tekstvak, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(v.naam));
        } else {
            // Columns 2 to 6 stand for aggbits 0 to 4: "Som" in column 3 tests aggbits[1].
            const int32_t bit = aggbits[col - 2];
            const QRect vak(rect.left() + 5, rect.top() + 2, 18, 18);
            p.setPen(QPen(Qt::black, 2));
            // A statistic that does not fit the variable gets a filled box and no cross, even if
            // its bit were set.
            if (!aggregatiepast(v, bit))
                p.setBrush(palette().color(QPalette::Button));
            else
                p.setBrush(Qt::NoBrush);
            p.drawRect(vak);
            if (aggregatiepast(v, bit) && (aggregatie[static_cast<size_t>(row - 1)] & bit)) {
                p.drawLine(vak.topLeft(), vak.bottomRight());
                p.drawLine(vak.topRight(), vak.bottomLeft());
            }
        }
    }
    p.restore();
}

void Taggregateform::DrawGrid1MouseDown(int col, int row)
{
    if (col < 2 || col > 6)
        return;
    const int32_t bit = aggbits[col - 2];
    if (row == 0) {
        // The header sets the statistic for all, or clears it when the
        // first variable it applies to already has it.
        int eerste = -1;
        for (size_t i = 0; i < kandidaten.size() && eerste < 0; ++i)
            if (aggregatiepast(*kandidaten[i], bit))
                eerste = static_cast<int>(i);
        if (eerste < 0)
            return;
        // The first fitting variable decides for all, so mixed rows end up equal: on, off, on
        // becomes all off, and the next press turns all on.
        const bool wissen = aggregatie[static_cast<size_t>(eerste)] & bit;
        for (size_t i = 0; i < kandidaten.size(); ++i)
            if (aggregatiepast(*kandidaten[i], bit))
                aggregatie[i] = wissen ? aggregatie[i] & ~bit : aggregatie[i] | bit;
    } else if (row - 1 < static_cast<int>(kandidaten.size())) {
        const size_t i = static_cast<size_t>(row - 1);
        // Only fitting statistics are flipped, so a press never sets a bit that aggregatiepast
        // refuses.
        if (aggregatiepast(*kandidaten[i], bit))
            aggregatie[i] ^= bit;
    }
    DrawGrid1->Invalidate();
}

void Taggregateform::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    aggregatievariabele = i >= 0 && i < static_cast<int>(kandidaten.size()) ? kandidaten[static_cast<size_t>(i)] : nullptr;
    OKBtn->setEnabled(aggregatievariabele != nullptr);
}

void Taggregateform::Button1Click()
{
    if (!blad || !huidigesetup)
        return;
    voerdatabladcommandouit(*blad, "Splitsen2Click", "Splitsen in deelgroepen", 0);
    // The pointer is global and the command may have changed it, so it is tested again before the
    // caption is read.
    if (huidigesetup)
        setWindowTitle(QString::fromStdString("Aggregatie | " + huidigesetup->geefcaption()));
    DrawGrid1->Invalidate();
}

// Variables without a statistic are left out, so the list is empty when nothing is ticked; the OK
// button asks only for an aggregation variable.
std::vector<taggregatiekeuze> Taggregateform::keuzes() const
{
    std::vector<taggregatiekeuze> k;
    for (size_t i = 0; i < kandidaten.size(); ++i)
        if (aggregatie[i])
            k.push_back({kandidaten[i], aggregatie[i]});
    return k;
}

void aggregatie1Click(Tppnform& blad)
{
    if (!huidigesetup)
        return;
    Taggregateform f(&blad);
    f.blad = &blad;
    tkeuzelijst lijst;
    huidigesetup->vulvariabelenlijst(lijst, true, 1, typetelbaar);
    for (const tkeuze& k : lijst)
        f.kandidaten.push_back(k.variabele);
    f.prepareform();
    const int uit = toonzondereditor(blad, f);
    // The data set is tested again because a command can run from inside the dialog through the
    // split button.
    if (uit != QDialog::Accepted || !f.aggregatievariabele || !huidigesetup)
        return;
    // Built before the question about saving: if that question is answered with a refusal, the
    // unique_ptr drops the result and dataplotsetup stays as it was.
    std::unique_ptr<tsetup> nieuw = aggregeer(*huidigesetup, *f.aggregatievariabele, f.keuzes());
    // The Zorovuze data set is replaced: unsaved changes are offered for saving first.
    if (dataplotsetup && dataplotsetup != huidigesetup && !vraagbewaren(dataplotsetup, &blad))
        return;
    // The new set is in place before the old one goes, so this global never points at a deleted
    // set. The old one is deleted only when neither huidigesetup nor analysesetup is the same
    // object, as these may share it.
    tsetup* oud = dataplotsetup;
    dataplotsetup = nieuw.release();
    if (oud && oud != huidigesetup && oud != analysesetup)
        delete oud;
    if (!blad.magvervangen()) {
        TaalMessageDlg("Gebeurd. Het aggregatie bestand staat klaar in Zorovuze.", "", mtInformation, mbOK);
        return;
    }
    if (TaalMessageDlg("Gebeurd. U kunt nu het aggregatie bestand in Zorovuze bekijken. Wilt U dat?", "",
                       mtInformation, mbYesNo) == mrYes)
        blad.done(databladwisselmodus);
}
