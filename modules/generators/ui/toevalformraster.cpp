// The random-number lab's results grid with its sorting, the hand-over to
// the data sheet and the spreadsheet, the chart buttons and the buttons of
// the formula box.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/vars.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/overdracht.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/generators/ui/formulevoorbeeldform.h"
#include "modules/generators/ui/toevalform.h"
#include "output/ui/printsel.h"
#include "output/ui/spreadsheetexport.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"

namespace {
// Restores the lab's data set as the current one however a window ends.
struct ttoevalterug {
    // The pointer owns nothing, so the data set it names must outlive the guard. Its destructor
    // runs on a plain end of scope, an early return and an exception alike.
    tsetup* d;
    ~ttoevalterug() { huidigesetup = d; }
};
} // namespace

// Ties the grid to the form along three paths: cell drawing goes to tekencel, mouse presses pass
// through eventFilter to choose the sort column, and the context menu sorts on that choice.
void Ttoevalform::maakrooster()
{
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekencel(c, r, rect, p);
    };
    // Mouse presses arrive at the viewport, not at the grid widget around it, so the filter has to
    // sit there.
    DrawGrid1->viewport()->installEventFilter(this);
    connect(DrawGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& punt) {
        // value(0) gives null for a menu without actions, and then no menu opens.
        QAction* item = PopupMenu1->actions().value(0);
        if (!item)
            return;
        // Without a chosen column there is nothing to sort on.
        item->setEnabled(sorteervariabele != nullptr);
        // The text is set again at each opening because the chosen column may have changed since
        // the last one.
        item->setText(sorteervariabele ? QString::fromStdString("Sorteren " + sorteervariabele->naam)
                                       : QStringLiteral("Sorteren"));
        // exec waits until the menu closes and returns null when it is dismissed. As item is not
        // null here, dismissing the menu does not sort.
        if (PopupMenu1->exec(DrawGrid1->mapToGlobal(punt)) == item)
            Sorteren1Click();
    });
}

// Every mouse button counts, so a right click chooses the column before its menu asks for the sort
// variable. The event still goes on to the base class, which leaves the grid its own handling of
// the press.
bool Ttoevalform::eventFilter(QObject* o, QEvent* e)
{
    if (DrawGrid1 && o == DrawGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        int kolom = -1, rij = -1;
        DrawGrid1->MouseToCell(p.x(), p.y(), kolom, rij);
        // A press outside the rows passes -1, which clears the choice instead of keeping the old
        // one.
        kiessorteervariabele(rij < 0 ? -1 : kolom);
    }
    return TshoweditForm::eventFilter(o, e);
}

void Ttoevalform::bepaalkolommen()
{
    if (!lab)
        return;
    // The leading :: selects the free function; without it the name would find this method, which
    // takes no arguments.
    kolommen = ::bepaalkolommen(*lab, CheckBox5->isChecked(), CheckBox6->isChecked(), CheckBox7->isChecked());
    // The grid keeps at least two columns, also when the layout counts 0 or 1.
    DrawGrid1->setColCount(std::max(2, kolommen.aantalkolommen));
}

void Ttoevalform::kolombreedtes()
{
    const int n = DrawGrid1->ColCount();
    // All widths go back to the default first, otherwise a last column widened for an earlier run
    // would stay wide.
    for (int c = 0; c < n; ++c)
        DrawGrid1->setColWidths(c, DrawGrid1->DefaultColWidth());
    if (!lab || !lab->toeval.gooittot() || lab->toeval.simaantal != 1 || n < 2)
        return;
    // "Worpen" takes the room the other columns leave.
    int som = 0;
    for (int c = 0; c < n - 1; ++c)
        som += DrawGrid1->ColWidths(c);
    const int breedte = DrawGrid1->viewport()->width();
    // With a viewport of 600 and three other columns of 64, som is 192 and the last column becomes
    // 600 - 192 - 25 = 383. The test demands more than 80 pixels of room, so the widened column is
    // at least 56 wide.
    if (breedte - 80 > som)
        DrawGrid1->setColWidths(n - 1, breedte - som - 25);
}

void Ttoevalform::tekencel(int kolom, int rij, const QRect& r, QPainter& p)
{
    // gridklaar is off while BitBtn5Click hands over its copy; a repaint in that time draws no
    // cell text.
    if (!gridklaar || !lab)
        return;
    bool rechts = true;
    const std::string tekst = toevalceltekst(*lab, kolommen, rij, kolom, rechts);
    if (tekst.empty())
        return;
    p.setPen(Qt::black);
    const QString q = QString::fromStdString(tekst);
    // Row 0 is centred whatever rechts says. The other rows keep 5 pixels free at both sides.
    if (rij == 0)
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, q);
    else if (rechts)
        p.drawText(r.adjusted(5, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, q);
    else
        p.drawText(r.adjusted(5, 2, -5, 0), Qt::AlignLeft | Qt::AlignTop, q);
}

// The sort choice is stored as a variable and not as a column number, so it stays the same when
// the columns shift.
void Ttoevalform::CheckBox5Click()
{
    if (lab && lab->setup)
        bepaalkolommen();
    DrawGrid1->Invalidate();
}

void Ttoevalform::kiessorteervariabele(int kolom)
{
    // Column 0 and the -1 of a press outside the rows both end in null, which disables the sort
    // item of the menu.
    sorteervariabele = lab && lab->setup && kolom >= 1 ? toevalkolomvariabele(*lab, kolommen, kolom) : nullptr;
}

void Ttoevalform::Sorteren1Click()
{
    // IndexOf only compares pointers, so a choice that is no longer in the data set is turned down
    // here before it is dereferenced for the sort.
    if (!lab || !lab->setup || !sorteervariabele || lab->setup->variabelen->IndexOf(sorteervariabele) < 0)
        return;
    lab->setup->sorteer(*sorteervariabele, true);
    DrawGrid1->Invalidate();
}

// Works on a copy of the data set, so leaving out columns for the sheet does not touch the lab's
// own variables.
void Ttoevalform::BitBtn5Click()
{
    if (!lab || !lab->setup)
        return;
    tsetup& eigen = *lab->setup;
    std::unique_ptr<tsetup> kopie = kopievansetup(eigen);
    toevalzonderstatistieken(*lab, *kopie, CheckBox5->isChecked(), CheckBox6->isChecked(), CheckBox7->isChecked());
    kopie->wisextremen();
    gridklaar = false;
    {
        // The inner braces end this guard before the grid is switched on again, so the lab's set
        // is current once more when the cells are next drawn.
        const ttoevalterug terug{&eigen};
        if (bijdatablad) {
            // On this path the copy stays owned by this method and is destroyed at its end. The
            // guard was declared later than the copy and so resets huidigesetup first.
            huidigesetup = kopie.get();
            bijdatablad(*kopie);
        } else {
            // The sheet owns the copy: a file opened there replaces only the copy.
            tdatabladknoppen k;
            k.openenmogelijk = true;
            k.sluit = true;
            toonindatablad(this, std::move(kopie), k);
        }
    }
    gridklaar = true;
    DrawGrid1->Invalidate();
}

void Ttoevalform::SpeedButton6Click()
{
    if (!lab || !lab->setup)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    exporteernaarspreadsheet(*lab->setup, this);
    // Qt keeps override cursors on a stack, so each set needs exactly one restore.
    QApplication::restoreOverrideCursor();
}

tvariabele* Ttoevalform::grafiekvariabele()
{
    if (!lab || !lab->setup || lab->setup->personen->Count() < 1)
        return nullptr;
    tsetup& d = *lab->setup;
    // The variable drawn or charted last is kept as long as it is still in the data set; otherwise
    // the combo box decides.
    if (!gekozenvariabele || d.variabelen->IndexOf(gekozenvariabele) < 0) {
        if (ComboBox3->count() == 0)
            return nullptr;
        if (ComboBox3->currentIndex() < 0)
            ComboBox3->setCurrentIndex(0);
        gekozenvariabele = static_cast<tvariabele*>(ComboBox3->currentData().value<void*>());
        // The item data is a bare pointer, so it gets the same membership test before it is used.
        if (!gekozenvariabele || d.variabelen->IndexOf(gekozenvariabele) < 0) {
            gekozenvariabele = nullptr;
            return nullptr;
        }
    }
    d.wisextremen();
    d.bepaalextremen(*gekozenvariabele);
    return gekozenvariabele;
}

// Fills one request for all four chart buttons and opens the window named by klasse. Nothing opens
// when grafiekvariabele finds no variable.
void Ttoevalform::openanalyse(const char* klasse, const char* naam, bool indeling, int32_t tag)
{
    tvariabele* v = grafiekvariabele();
    if (!v)
        return;
    const ttoevalterug terug{lab->setup.get()};
    tvenstervraag vraag;
    vraag.ouder = this;
    vraag.setup = lab->setup.get();
    vraag.naam = naam;
    vraag.tag = tag;
    vraag.variabele = v;
    vraag.variabelen = {v};
    if (indeling)
        vraag.indeling = staafindeling(*v);
    // The lab chose the variable: no other variable, no split.
    vraag.vastekeuze = true;
    vraag.gesplitst = false;
    if (klasse == venster::histogram) {
        vraag.caption = naam;
        vraag.helpcontext = 1550;
    }
    openvenster(klasse, vraag);
}

// Only this button passes a tag; the other three rely on the default of the declaration.
void Ttoevalform::SpeedButton3Click() { openanalyse(venster::histogram, "Staafdiagram", true, 1); }
void Ttoevalform::SpeedButton7Click() { openanalyse(venster::frequentietabel, "Frequentietabel", true); }
void Ttoevalform::BitBtn15Click() { openanalyse(venster::kentallen, "Kentallen", false); }
void Ttoevalform::BitBtn7Click() { openanalyse(venster::dotplot, "Dotplot", false); }

void Ttoevalform::BitBtn1Click() { toonformulevoorbeelden(this); }

void Ttoevalform::BitBtn6Click() { Memo1->clear(); }

void Ttoevalform::BitBtn14Click()
{
    Tprintselform& f = printselform();
    if (f.exec() != QDialog::Accepted)
        return;
    // The form is shared between calls, so lines of an earlier print would otherwise stay in
    // front. Clearing waits until the dialog is accepted, which leaves the form's text alone on a
    // cancel.
    f.Memo1.Clear();
    // Splitting keeps empty lines: a text with one blank line between two others gives three
    // entries, and an empty memo gives one empty entry.
    for (const QString& r : Memo1->toPlainText().split('\n'))
        f.Memo1.Add(r);
    f.doit(true);
}

void Ttoevalform::BitBtn4Click()
{
    if (!CheckBox8->isChecked()) {
        QApplication::beep();
        return;
    }
    meldnietindezeversie("Uitvoer van de grafiek");
}
