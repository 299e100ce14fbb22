/*
 * Edits the labels of one variable in a grid of two columns: a number and its text, or a letter
 * and its text for a multipoint variable. multipunt() makes that choice throughout and so decides
 * whether the opties or the labels of indeling are used. variabele and indeling must be set before
 * prepareform, which hands the matching list to the grid. Edits go directly into that list, so
 * sorting, copying, pasting and OK first close the open cell; editklaar then tells whether its
 * content was accepted.
 */
#include "datasheet/ui/ontwerplabelsform.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/trimmen.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/ui/listgrid.h"
#include "datasheet/ontwerplabels.h"
#include "datasheet/ui/knoppenrij.h"
#include "platform/beep.h"

namespace {
// Besides the plain letters and the space it lets backspace, Enter and Escape through, since these
// arrive by the same key hook and are needed to correct or leave the cell. Digits and accented
// letters are refused.
bool isoptieletter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ' || u == '\b' || u == '\r' || u == 27;
}
} // namespace

Tontwerplabelsform::Tontwerplabelsform(QWidget* ouder) : QDialog(ouder)
{
    resize(402, 245);
    auto* l = new QVBoxLayout(this);
    auto* menubalk = new QMenuBar(this);
    Bewerken = menubalk->addMenu(QStringLiteral("Bewerken"));
    Labeltussenvoegen = Bewerken->addAction(QStringLiteral("Label tussenvoegen"));
    Labelverwijderen = Bewerken->addAction(QStringLiteral("Label verwijderen"));
    Labelssorteren = Bewerken->addAction(QStringLiteral("Labels sorteren"));
    Bewerken->addSeparator();
    Kopieerlabels = Bewerken->addAction(QStringLiteral("Kopieer labels"));
    Plakken = Bewerken->addAction(QStringLiteral("Plakken"));
    l->setMenuBar(menubalk);
    auto* boven = new QHBoxLayout;
    Verwijderknop = new QPushButton(QStringLiteral("Verwijderen"));
    Invoegknop = new QPushButton(QStringLiteral("Invoegen"));
    boven->addWidget(Verwijderknop);
    boven->addWidget(Invoegknop);
    boven->addStretch();
    l->addLayout(boven);
    ListGrid3 = new TListGrid;
    ListGrid3->setObjectName(QStringLiteral("ListGrid3"));
    ListGrid3->setColCount(2);
    ListGrid3->setFixedCols(0);
    ListGrid3->setColWidths(0, 74);
    ListGrid3->setColWidths(1, 161);
    ListGrid3->setDefaultRowHeight(20);
    ListGrid3->setOptions(ListGrid3->Options() | goEditing | goTabs);
    l->addWidget(ListGrid3, 1);
    HelpBtn = new QPushButton(QStringLiteral("Help"));
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setDefault(false);
    CancelBtn = new QPushButton(QStringLiteral("&Annuleren"));
    l->addLayout(okannuleerrij(OKBtn, CancelBtn, HelpBtn));

    ListGrid3->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekencel(c, r, rect, p);
    };
    ListGrid3->OnGetEditText = [this](int c, int r, QString& t) {
        if (!indeling)
            return;
        const int i = r - 1;
        if (multipunt()) {
            const auto& o = *indeling->opties;
            if (i < 0 || i >= o.Count())
                return;
            t = c == 0 ? (o.Items(i)->code == ' ' ? QString() : QString(QChar(o.Items(i)->code)))
                       : QString::fromStdString(o.Items(i)->tekst);
        } else {
            const auto& lb = *indeling->labels;
            if (i < 0 || i >= lb.Count())
                return;
            const int32_t w = lb.Items(i)->waarde;
            t = c == 0 ? (w == ontbrekendint ? QString() : QString::number(w)) : QString::fromStdString(lb.Items(i)->tekst);
        }
    };
    // Column 0 is left out while typing: a lone minus sign is no number yet, so letters and values
    // wait for onendedit.
    ListGrid3->OnSetEditText = [this](int c, int r, const QString& t) {
        // Label texts are stored as they are typed.
        if (!indeling || c != 1)
            return;
        const int i = r - 1;
        const std::string tekst = trimmen(t.toStdString());
        if (multipunt() && i >= 0 && i < indeling->opties->Count())
            indeling->opties->Items(i)->tekst = tekst;
        else if (!multipunt() && i >= 0 && i < indeling->labels->Count())
            indeling->labels->Items(i)->tekst = tekst;
        gewijzigd_ = true;
    };
    // Stores the finished cell. editklaar starts out true and falls back to false only for a
    // number that does not read; in that case the label keeps its old value and gewijzigd_ is not
    // touched.
    ListGrid3->onendedit = [this](int c, int r, const QString& t) {
        ListGrid3->editklaar = true;
        if (!indeling)
            return;
        const int i = r - 1;
        const std::string tekst = t.toStdString();
        if (multipunt()) {
            if (i < 0 || i >= indeling->opties->Count())
                return;
            tmultipunt& o = *indeling->opties->Items(i);
            // Only the first character counts, so "abc" becomes 'a'. An emptied cell goes back to
            // the space that marks a missing letter.
            if (c == 0)
                o.code = t.isEmpty() ? ' ' : static_cast<char>(t.at(0).toLatin1());
            else
                o.tekst = trimmen(tekst);
        } else {
            if (i < 0 || i >= indeling->labels->Count())
                return;
            tlabelrec& lb = *indeling->labels->Items(i);
            if (c == 0) {
                int32_t w = 0;
                std::string melding;
                // A value that is no whole number keeps the cell open until it is corrected.
                if (!leesgeheelgetal(tekst, w, melding)) {
                    ListGrid3->editklaar = false;
                    return;
                }
                lb.waarde = w;
            } else {
                lb.tekst = trimmen(tekst);
            }
        }
        gewijzigd_ = true;
        ListGrid3->Invalidate();
    };
    // k comes in by reference, and making it null drops the key. The filter covers just the letter
    // column; numbers are judged when the cell is closed.
    ListGrid3->OnKeyPress = [this](QChar& k) {
        if (multipunt() && ListGrid3->Col() == 0 && !k.isNull() && !isoptieletter(k)) {
            systeembeep();
            k = QChar();
        }
    };
    // Shared by the buttons and the menu, so both ways act on the selected row alike.
    auto invoegen = [this] { ListGrid3->insertregel(ListGrid3->Row()); };
    auto verwijderen = [this] { ListGrid3->verwijderregel(ListGrid3->Row()); };
    connect(Invoegknop, &QPushButton::clicked, this, invoegen);
    connect(Labeltussenvoegen, &QAction::triggered, this, invoegen);
    connect(Verwijderknop, &QPushButton::clicked, this, verwijderen);
    connect(Labelverwijderen, &QAction::triggered, this, verwijderen);
    connect(Labelssorteren, &QAction::triggered, this, [this] { sorteren(); });
    connect(Kopieerlabels, &QAction::triggered, this, [this] {
        // Closing the cell first takes the text still being typed along in the copy.
        ListGrid3->sluitedit();
        if (indeling) {
            kopieerlabels(huidigesetup, *indeling, multipunt());
            // Asked again right away, because this copy may be the first one that can be pasted
            // here.
            Plakken->setEnabled(heeftgekopieerdelabels(huidigesetup, multipunt()));
        }
    });
    connect(Plakken, &QAction::triggered, this, [this] { plakken(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(1000); });
}

Tontwerplabelsform::~Tontwerplabelsform()
{
    // The grid must not draw a list that goes with this dialog.
    ListGrid3->lijst = nullptr;
}

// Without a variable this is false, and the dialog then treats the labels as numbers.
bool Tontwerplabelsform::multipunt() const { return variabele && variabele->soort == soortmultipunt; }

// Runs at the start and again after pasting, as the grid then needs the pointer to the new list.
// Does nothing without indeling.
void Tontwerplabelsform::prepareform()
{
    if (!indeling)
        return;
    if (multipunt())
        ListGrid3->setlijst(indeling->opties.get());
    else
        ListGrid3->setlijst(indeling->labels.get());
    Plakken->setEnabled(heeftgekopieerdelabels(huidigesetup, multipunt()));
    setWindowTitle(QString::fromStdString("Labels voor variabele  " + (variabele ? variabele->naam : std::string())));
    ListGrid3->setRow(1);
    ListGrid3->setCol(0);
}

// The heading of the first column follows the kind of variable. Rows past the end of the list are
// drawn with an empty text.
void Tontwerplabelsform::tekencel(int col, int row, const QRect& rect, QPainter& p)
{
    if (!indeling)
        return;
    if (row == 0) {
        const QString kop = col == 0 ? (multipunt() ? QStringLiteral("Letter") : QStringLiteral("Getal"))
                                     : QStringLiteral("Labeltekst");
        p.drawText(rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, kop);
        return;
    }
    const int i = row - 1;
    QString t;
    if (multipunt()) {
        if (i < indeling->opties->Count()) {
            const tmultipunt& o = *indeling->opties->Items(i);
            t = col == 0 ? QStringLiteral("  ") + QChar(o.code) : QString::fromStdString(o.tekst);
        }
    } else if (i < indeling->labels->Count()) {
        const tlabelrec& l = *indeling->labels->Items(i);
        // A missing value is drawn blank, just as the editor shows it.
        t = col == 0 ? (l.waarde == ontbrekendint ? QString() : QString::fromStdString(strbreedte(l.waarde, 4)))
                     : QString::fromStdString(l.tekst);
    }
    p.drawText(rect.adjusted(10, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
}

// Stops when the open cell holds a number that does not read: that cell belongs to a row which
// sorting could move elsewhere.
void Tontwerplabelsform::sorteren()
{
    ListGrid3->sluitedit();
    if (!indeling || !ListGrid3->editklaar)
        return;
    if (multipunt())
        sorteeropties(*indeling->opties);
    else
        indeling->labels->sorteer();
    // The list was reordered outside the grid, which has to be told to show the new order.
    ListGrid3->updategrid();
}

// Refuses under the same condition as sorteren, and also when no copied labels of this kind are
// present.
void Tontwerplabelsform::plakken()
{
    ListGrid3->sluitedit();
    if (!indeling || !ListGrid3->editklaar || !heeftgekopieerdelabels(huidigesetup, multipunt()))
        return;
    // The grid lets go of the list before it is replaced.
    ListGrid3->HideEditor();
    ListGrid3->lijst = nullptr;
    plaklabels(huidigesetup, *indeling, multipunt());
    // Connects the grid to the pasted list and puts the cursor back on the first row.
    prepareform();
}

void Tontwerplabelsform::done(int r)
{
    // A value that does not read keeps the dialog open for OK until it is
    // corrected; cancelling drops it with the rest of the copy.
    if (r == QDialog::Accepted) {
        ListGrid3->sluitedit();
        if (!ListGrid3->editklaar)
            return;
        // Comes after the cell has been accepted, so the last value typed is tidied along with the
        // rest.
        if (indeling)
            schoonlabelsop(*indeling, multipunt());
    }
    // Cleared only once the dialog is certain to close; after a refused OK the grid still needs
    // its list.
    ListGrid3->lijst = nullptr;
    QDialog::done(r);
}
