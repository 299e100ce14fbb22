// The data sheet's shown variables, the labels view, the pick lists of
// labels and options, and the variable commands of the pop-up menu.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <cstdio>

#include "core/streamtext.h"
#include "core/vars.h"
#include "datasheet/celinvoer.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/editorweg.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/selmultiform.h"
#include "datasheet/ui/veelvarform.h"
#include "datasheet/variabelecommandos.h"
#include "platform/taal.h"

// Rebuilds showvarlist from the data set and lays out the columns and rows to match. Pointers and
// column numbers kept from the old list may no longer fit, so callers follow it with
// naherstructureren when variables have changed.
void Tppnform::MakeShowVarList()
{
    if (!huidigesetup)
        return;
    QFont f = DrawGrid1->font();
    f.setPointSize(std::max(6, 10 + lettergroottestap));
    DrawGrid1->setFont(f);
    DrawGrid2->setFont(f);
    const QFontMetrics fm(f);
    // The average width of a capital, the unit for column widths: an alphabet of 260 pixels gives
    // 10. The lower bound of 1 keeps widths from becoming zero.
    letterbreedte = std::max(1, fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 26);
    maaktoonlijst(*huidigesetup->variabelen, showvarlist);
    const int n = static_cast<int>(showvarlist.size());
    // The number column, n variables and nine spare columns for adding new ones.
    DrawGrid1->setColCount(n + 10);
    DrawGrid1->setColWidths(0, 6 * letterbreedte);
    for (int i = 0; i < n; ++i)
        DrawGrid1->setColWidths(i + 1, kolompixels(*showvarlist[static_cast<size_t>(i)], letterbreedte));
    for (int c = n + 1; c < DrawGrid1->ColCount(); ++c)
        DrawGrid1->setColWidths(c, 10 * letterbreedte);
    // Comes after column 0 got its standard width, because zetrijen widens that column again for
    // high record numbers.
    zetrijen();
    // Worked out anew, since the number of variables may have dropped to one; then only the number
    // column stays fixed even with the item checked.
    const int vast = Vasteeerstekolom1->isChecked() && n > 1 ? 2 : 1;
    if (DrawGrid1->FixedCols() != vast)
        DrawGrid1->setFixedCols(vast);
}

void Tppnform::zetlabels()
{
    if (!huidigesetup)
        return;
    ::zetlabels(*huidigesetup, labelsaan());
    for (size_t i = 0; i < showvarlist.size(); ++i) {
        tvariabele* v = showvarlist[i];
        if (!v->toonlabels)
            continue;
        // Room for the longest label, and for at least two letters: 15 letters of 8 pixels ask for
        // 120. Columns are widened here, never narrowed.
        const int breed = letterbreedte * std::max(2, v->indeling->labels->maxtekstlengte());
        const int col = static_cast<int>(i) + 1;
        if (DrawGrid1->ColWidths(col) < breed)
            DrawGrid1->setColWidths(col, breed);
    }
    invalidategrids();
}

void Tppnform::Labels1Click()
{
    // The item has toggled already (the buttons toggle it first).
    SpeedButton2->setChecked(Labels1->isChecked());
    SpeedButton17->setChecked(Labels1->isChecked());
    zetlabels();
    bool kan = true;
    // The labels view decides whether a categorical cell can be typed in, so the selection step is
    // run again for the current cell.
    DrawGrid1SelectCell(DrawGrid1->Col(), DrawGrid1->Row(), kan);
}

void Tppnform::Variabelenselecteren1Click()
{
    if (!huidigesetup)
        return;
    // Widths changed by dragging are saved first, because MakeShowVarList sets the columns from
    // the widths kept with the variables.
    bewaarlengte();
    Tveelvarform& kies = veelvarform();
    kies.setWindowTitle(QStringLiteral("Variabelen in beeld"));
    kies.HelpContext = 1500;
    kies.minimumaantal = 0;
    // A fixed first variable is kept out of both lists and passed on separately, so it cannot be
    // deselected in the window.
    tvariabele* vast = Vasteeerstekolom1->isChecked() && !showvarlist.empty() ? showvarlist.front() : nullptr;
    const bool alles = static_cast<int>(showvarlist.size()) == huidigesetup->variabelen->Count();
    tkeuzelijst bron;
    kies.DstList->clear();
    for (const auto& v : huidigesetup->variabelen->items()) {
        if (v.get() == vast)
            continue;
        const bool getoond = std::find(showvarlist.begin(), showvarlist.end(), v.get()) != showvarlist.end();
        // With 5 of 8 variables shown, the 3 hidden ones are the source and the 5 are already
        // chosen. With all 8 shown, all are offered and none is chosen, so the user picks from
        // scratch.
        if (alles || !getoond)
            bron.push_back({v->naam, v.get()});
    }
    kies.vulbron(bron);
    if (!alles)
        for (tvariabele* v : showvarlist)
            if (v != vast)
                kies.voegkeuzetoe(v);
    const bool ok = toonzondereditor(*this, kies) == QDialog::Accepted;
    if (!ok)
        return;
    // The choice is recorded in the variables first, since MakeShowVarList builds the new list
    // from them.
    zetinbeeld(*huidigesetup->variabelen, vast, kies.gekozen());
    MakeShowVarList();
    naherstructureren();
    invalidategrids();
    geeftelling();
}

namespace {
void zetveldbreedte(TDrawGrid* grid, int col, const std::string& naam)
{
    const int breed = QFontMetrics(grid->font()).horizontalAdvance(QString::fromStdString(naam)) + 10;
    // Widens but never narrows, and skips a column that the grid does not have.
    if (col >= 0 && col < grid->ColCount() && grid->ColWidths(col) < breed)
        grid->setColWidths(col, breed);
}
} // namespace

void Tppnform::Wijzigen1Click()
{
    if (!huidigesetup || !popupvariabele || vastestructuur || ontwerpslot)
        return;
    tvariabele* oud = popupvariabele;
    huidigesetup->bepaalextremen(*oud);
    // The window works on a copy, so cancelling leaves the variable as it was.
    auto kopie = tvariabele::Createkopie(*oud);
    tontwerpvraag vraag;
    vraag.caption = "Wijzigen gegevens van variabele " + oud->naam;
    vraag.zorovuze = dataplotmodus;
    vraag.lijst = huidigesetup->variabelen.get();
    vraag.bron = oud;
    verdwijneditor();
    const bool ok = ontwerpvariabele(this, *kopie, vraag);
    // Stands before the test on ok, so that the editor hidden for the window also comes back after
    // a cancel.
    showeditor();
    if (!ok)
        return;
    // The old kind and the column are read before wijzigvariabele, which may put another object in
    // place of oud.
    const uint16_t oudesoort = oud->soort;
    const int kolom = static_cast<int>(std::find(showvarlist.begin(), showvarlist.end(), oud) - showvarlist.begin()) + 1;
    tvariabele* v = wijzigvariabele(*huidigesetup, showvarlist, oud, std::move(kopie));
    popupvariabele = v;
    // Another kind of variable calls for the form to be set up again. Otherwise a wider column and
    // fresh labels are enough.
    if (v->soort != oudesoort) {
        prepareform();
        DrawGrid1->setRow(1);
        DrawGrid1->setCol(std::max(DrawGrid1->FixedCols(), laatstekolom));
    } else {
        zetveldbreedte(DrawGrid1, kolom, v->naam);
        zetlabels();
    }
    naherstructureren();
    // Set after naherstructureren, which would replace it with the variable of the grid's current
    // column.
    huidigevariabele = v;
    maakcaption();
    invalidategrids();
}

void Tppnform::Verwijderkenmerk1Click()
{
    if (!huidigesetup || !popupvariabele || vastestructuur)
        return;
    if (TaalMessageDlg("Verwijder variabele  " + popupvariabele->naam, "", mtWarning, mbYesNoCancel) != mrYes)
        return;
    verwijdervariabele(*huidigesetup, showvarlist, popupvariabele);
    MakeShowVarList();
    // popupvariabele still points to the deleted variable at this stage; this call clears it and
    // renews the other pointers.
    naherstructureren();
    DrawGrid1->setRow(1);
    zetlabel1(nullptr);
    zetlabel2(nullptr);
    maakcaption();
    invalidategrids();
}

// The tag gives the place: 0 adds at the end, 1 before the clicked variable, and other values
// after it. Without a clicked variable it is the end as well.
void Tppnform::Toevoegenkenmerk1Click(int tag)
{
    if (!huidigesetup || vastestructuur || ontwerpslot)
        return;
    tvariabele* geklikt = tag == 0 ? nullptr : popupvariabele;
    auto nieuw = std::make_unique<tvariabele>();
    // A variable inserted beside another starts out as the same kind.
    if (geklikt)
        nieuw->soort = geklikt->soort;
    tontwerpvraag vraag;
    vraag.caption = "Ontwerpen van nieuwe variabele";
    vraag.okaan = geklikt != nullptr;
    vraag.zorovuze = dataplotmodus;
    vraag.lijst = huidigesetup->variabelen.get();
    verdwijneditor();
    const bool ok = ontwerpvariabele(this, *nieuw, vraag);
    showeditor();
    if (!ok)
        return;
    const tinvoegplek plek = !geklikt ? tinvoegplek::achteraan : tag == 1 ? tinvoegplek::voor : tinvoegplek::na;
    const int kolom = std::max(0, laatstekolom);
    tvariabele* v = voegvariabeletoe(*huidigesetup, showvarlist, std::move(nieuw), geklikt, plek, kolom, labelsaan());
    MakeShowVarList();
    naherstructureren();
    huidigevariabele = v;
    const int n = static_cast<int>(showvarlist.size());
    const int getoond = static_cast<int>(std::find(showvarlist.begin(), showvarlist.end(), v) - showvarlist.begin());
    DrawGrid1->setRow(1);
    // After an insertion the cursor goes to the new variable. After adding at the end it goes to
    // the first spare column, so with 6 variables now shown it lands on column 7.
    DrawGrid1->setCol(std::clamp(geklikt ? getoond + 1 : n + 1, DrawGrid1->FixedCols(), DrawGrid1->ColCount() - 1));
    zetlabels();
    maakcaption();
    invalidategrids();
}

void Tppnform::newvars(int kolom)
{
    if (!huidigesetup || vastestructuur || ontwerpslot)
        return;
    // The number needed to reach the clicked column: column 8 with 5 variables shown makes 3.
    const int n = kolom - static_cast<int>(showvarlist.size());
    if (n <= 0)
        return;
    // One design serves as the model for all the new variables; their names are drawn up
    // beforehand.
    tvariabele sjabloon;
    tontwerpvraag vraag;
    vraag.caption = "Ontwerpen van " + std::to_string(n) + " nieuwe variabelen";
    vraag.okaan = false;
    vraag.zorovuze = dataplotmodus;
    vraag.nieuwenamen = huidigesetup->variabelen->nieuwenamen(n);
    vraag.lijst = huidigesetup->variabelen.get();
    markeerkolom = -1;
    verdwijneditor();
    const bool ok = ontwerpvariabele(this, sjabloon, vraag);
    showeditor();
    if (ok) {
        maaknieuwevariabelen(*huidigesetup, showvarlist, sjabloon, n, labelsaan());
        MakeShowVarList();
        naherstructureren();
        DrawGrid1->setRow(1);
        DrawGrid1->setCol(std::clamp(kolom, DrawGrid1->FixedCols(), DrawGrid1->ColCount() - 1));
        zetlabels();
    }
    // Also done after a cancel, because the column marking was taken away before the window
    // opened.
    geeftelling();
    invalidategrids();
}

// ---- pick lists ----

void Tppnform::maketablistbox(int veld, int recnr, bool alleenlezen, const QRect& cel, TDrawGrid* grid)
{
    if (alleenlezen || !huidigesetup || veld < 0 || veld >= static_cast<int>(showvarlist.size()))
        return;
    tvariabele* v = showvarlist[static_cast<size_t>(veld)];
    // The list stays open after this method returns, so the cell it belongs to is kept in these
    // fields for add_selection.
    keuzeveld = veld;
    keuzerecnr = recnr;
    keuzegrid = grid;
    keuzerij = grid == DrawGrid1 ? grid->Row() : kaartrecord + 1;
    tgegrecord w;
    huidigesetup->leeswaarde(*v, recnr >= 0 ? huidigesetup->personen->Items(recnr) : nullptr, w);
    ListBox1->clear();
    int gekozen = -1;
    for (const auto& l : v->indeling->labels->items()) {
        char regel[32];
        std::snprintf(regel, sizeof regel, "%6d  ", l->waarde);
        auto* item = new QListWidgetItem(QString::fromLatin1(regel) + QString::fromStdString(l->tekst));
        // The value travels with the item, so add_selection need not read it back from the text.
        item->setData(Qt::UserRole, l->waarde);
        ListBox1->addItem(item);
        if (l->waarde == w.intwaarde)
            gekozen = ListBox1->count() - 1;
    }
    // The star stands for a missing value and comes last. It is also the line selected when the
    // cell's value matches none of the labels.
    auto* ster = new QListWidgetItem(QStringLiteral("   *"));
    ster->setData(Qt::UserRole, ontbrekendint);
    ListBox1->addItem(ster);
    if (gekozen < 0)
        gekozen = ListBox1->count() - 1;
    ListBox1->setCurrentRow(gekozen);
    const int labels = v->indeling->labels->Count();
    // 5 labels give 6 lines, counting the star; from 20 labels on the height stays at 20 lines and
    // the list scrolls.
    const int regels = labels >= 20 ? 20 : labels + 1;
    Panel3->setText(QString::fromStdString(v->naam));
    const int hoogte = regels * ListBox1->sizeHintForRow(0) + 2 * ListBox1->frameWidth() + 4;
    ListBox1->setFixedHeight(hoogte);
    const int breedte = std::max(160, ListBox1->sizeHintForColumn(0) + 30);
    Panel2->resize(breedte, hoogte + Panel3->sizeHint().height() + 16);
    // Beside the cell: right of it when there is room, else left; level with
    // it when there is room, else as far up as needed.
    const QPoint linksboven = grid->viewport()->mapTo(this, cel.topLeft());
    const QPoint rechtsboven = grid->viewport()->mapTo(this, cel.topRight());
    int x = rechtsboven.x() + 2;
    if (x + Panel2->width() > width())
        x = std::max(0, linksboven.x() - Panel2->width() - 2);
    int y = linksboven.y();
    if (y + Panel2->height() > height())
        y = std::max(0, height() - Panel2->height());
    Panel2->move(x, y);
    Panel2->show();
    Panel2->raise();
    ListBox1->setFocus();
}

void Tppnform::add_selection()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !huidigesetup || keuzeveld < 0 || keuzeveld >= static_cast<int>(showvarlist.size()))
        return;
    tvariabele* v = showvarlist[static_cast<size_t>(keuzeveld)];
    // The new records are made only now that a value is picked, so opening the list on an empty
    // row adds nothing by itself. The value then goes into the last record.
    if (keuzerecnr < 0) {
        // A cell on an empty row below the records: records up to that row first.
        const int rij = keuzegrid == DrawGrid1 && laatsterij > 0 ? laatsterij : keuzerij;
        if (rij < 1)
            return;
        vulrecordsaan(*huidigesetup, rij - 1);
        keuzerecnr = huidigesetup->personen->Count() - 1;
        zetrijen();
        zetkaartpersoon();
        geeftelling();
    }
    tgegrecord w;
    w.intwaarde = item->data(Qt::UserRole).toInt();
    huidigesetup->zetwaarde(*v, *huidigesetup->personen->Items(keuzerecnr), w);
    invalidategrids();
    Panel2->hide();
    (keuzegrid ? keuzegrid : DrawGrid1)->setFocus();
}

void Tppnform::makemultipuntbox(int veld, int recnr, bool alleenlezen, int rij)
{
    if (!huidigesetup || veld < 0 || veld >= static_cast<int>(showvarlist.size()))
        return;
    tvariabele* v = showvarlist[static_cast<size_t>(veld)];
    Tselmultiform& kies = selmultiform();
    kies.setWindowTitle(QStringLiteral("Multipunt voor record %1  Variabele %2")
                            .arg(rij)
                            .arg(QString::fromStdString(v->naam)));
    tgegrecord w;
    huidigesetup->leeswaarde(*v, recnr >= 0 ? huidigesetup->personen->Items(recnr) : nullptr, w);
    const std::string inset = settotekst(w.setwaarde);
    kies.wis();
    for (const auto& o : v->indeling->opties->items()) {
        const std::string tekst = std::string(1, o->code) + " " + o->tekst;
        // Options whose letter occurs in the record's set start out as chosen, the others as still
        // available. The option object goes along with the text.
        if (inset.find(o->code) != std::string::npos)
            kies.voegkeuzetoe(tekst, o.get());
        else
            kies.voegbrontoe(tekst, o.get());
    }
    kies.toonverplaatsknoppen(!alleenlezen);
    kies.alleenlezen = alleenlezen;
    const bool ok = toonzondereditor(*this, kies) == QDialog::Accepted;
    if (!ok || alleenlezen)
        return;
    std::string letters;
    // The way back: the letters of the chosen options are strung together, such as "AC", and
    // turned into a set. If that fails, nothing is stored.
    for (const tmultipunt* o : keuzeobjecten<tmultipunt>(*kies.DstList))
        letters += o->code;
    tset64 s = 0;
    if (!tekstnaarset(letters, s))
        return;
    // Records for an empty row are added after OK and a valid set, so a cancelled window leaves
    // the data set unchanged.
    if (recnr < 0) {
        vulrecordsaan(*huidigesetup, rij - 1);
        recnr = huidigesetup->personen->Count() - 1;
        zetrijen();
        zetkaartpersoon();
        geeftelling();
    }
    // Starts from a blank value, so that nothing read from the old one is stored along with the
    // new set.
    w = tgegrecord();
    w.setwaarde = s;
    huidigesetup->zetwaarde(*v, *huidigesetup->personen->Items(recnr), w);
    invalidategrids();
}
