/*
 * Carries analysis results from their neutral table form to on-screen grids and to the output
 * window, and supplies the variable lists and button row around them. A window typically adjusts
 * alignment with anovarechts or anovamidden, which return changed tables, and then shows the
 * result with anovavulrooster. For output, anovazenduitslag walks the result list in order and
 * converts tables through anovanaarttabel.
 */
#include "analyses/ui/anovarooster.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <QTableWidget>

#include "core/setup.h"
#include "output/ttabel.h"
#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"

namespace {

Qt::Alignment anova_uitlijning(uint8_t u)
{
    switch (u) {
    case uitlijnrechts: return Qt::AlignRight | Qt::AlignVCenter;
    case uitlijnmidden: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// Each entry carries its variable as an untyped pointer, which anovagekozen casts back and
// anovaselecteer compares. The list does not own the variables, so it must be refilled before any
// of them disappears.
void anovavullijst(QComboBox* lijst, const std::vector<tkeuze>& kandidaten)
{
    lijst->clear();
    for (const tkeuze& k : kandidaten)
        lijst->addItem(QString::fromStdString(k.naam), QVariant::fromValue<void*>(k.variabele));
}

tvariabele* anovagekozen(const QComboBox* lijst)
{
    return lijst->currentIndex() < 0 ? nullptr : static_cast<tvariabele*>(lijst->currentData().value<void*>());
}

// With a null variable the loop does not run and the index stays -1, which clears the choice. The
// loop does not stop at a match, so of duplicate entries the last is selected.
void anovaselecteer(QComboBox* lijst, const tvariabele* v)
{
    int index = -1;
    for (int i = 0; v && i < lijst->count(); ++i)
        if (lijst->itemData(i).value<void*>() == v)
            index = i;
    lijst->setCurrentIndex(index);
}

QBoxLayout* anovaknoppenrij(std::initializer_list<QPushButton*> knoppen)
{
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    // Three buttons need at least 3 * (90 + 34) = 372 pixels of width.
    for (QPushButton* k : knoppen) {
        k->setFixedSize(90, 27);
        rij->addWidget(k);
        rij->addSpacing(34);
    }
    rij->addStretch();
    return rij;
}

// Installs the window's main layout, so the window may not have one yet. Both functions are copied
// into the connections and can be called as long as the window exists; what they capture must live
// that long too.
tanovaknoppen maakanovaonderkant(QDialog* venster, QTabWidget* paginas, const std::function<void()>& uitvoer,
                                 const std::function<void()>& help)
{
    const tanovaknoppen k{new QPushButton(QStringLiteral("&Uitvoer"), venster),
                          new QPushButton(QStringLiteral("Help"), venster),
                          new QPushButton(QStringLiteral("&Sluiten"), venster)};
    auto* l = new QVBoxLayout(venster);
    l->addWidget(paginas, 1);
    l->addLayout(anovaknoppenrij({k.uitvoer, k.help, k.sluiten}));
    QObject::connect(k.uitvoer, &QPushButton::clicked, venster, uitvoer);
    QObject::connect(k.help, &QPushButton::clicked, venster, help);
    QObject::connect(k.sluiten, &QPushButton::clicked, venster, &QDialog::accept);
    return k;
}

QTableWidget* anovamaakrooster(QWidget* ouder)
{
    auto* r = new QTableWidget(ouder);
    r->horizontalHeader()->hide();
    r->verticalHeader()->hide();
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setSelectionMode(QAbstractItemView::NoSelection);
    r->setFocusPolicy(Qt::NoFocus);
    // Line breaks in a text are kept; long numbers are not broken.
    r->setWordWrap(false);
    return r;
}

// Rebuilds the whole grid from the table. Each row of the table must have as many cells as
// kolommen() says, since the cells are indexed without a check.
void anovavulrooster(QTableWidget* rooster, const tuitslagtabel& t, bool kopkolom, const std::vector<int>& breedtes)
{
    rooster->clearContents();
    rooster->setRowCount(t.rijen());
    rooster->setColumnCount(t.kolommen());
    const QBrush kop = rooster->palette().button();
    for (int r = 0; r < t.rijen(); ++r)
        for (int c = 0; c < t.kolommen(); ++c) {
            const tuitslagcel& cel = t.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)];
            auto* item = new QTableWidgetItem(QString::fromStdString(cel.tekst));
            const bool isKop = r == 0 || (kopkolom && c == 0);
            // Header texts are centred; numbers stand right, names left.
            item->setTextAlignment(r == 0 ? Qt::AlignCenter : anova_uitlijning(cel.uitlijning));
            if (isKop) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setBackground(kop);
            }
            rooster->setItem(r, c, item);
        }
    // The designed widths at least, wider where the texts need it.
    for (int c = 0; c < t.kolommen(); ++c) {
        // The column is fitted to its texts first, then widened if needed: a fitted 50 with a
        // designed 64 becomes 64, while a fitted 90 stays 90. Columns beyond the end of the given
        // widths keep the fitted width.
        rooster->resizeColumnToContents(c);
        if (static_cast<size_t>(c) < breedtes.size())
            rooster->setColumnWidth(c, std::max(rooster->columnWidth(c), breedtes[static_cast<size_t>(c)]));
    }
    // Row heights follow the contents, which gives cells with a line break the room for their
    // second line.
    rooster->resizeRowsToContents();
}

// Works on its own copy, so the caller's table keeps its alignment. Row 0 is skipped as the
// header. In a table of three columns, {-1} aligns columns 1 and 2, while {0} aligns just the
// first.
tuitslagtabel anovarechts(tuitslagtabel t, std::initializer_list<int> kolommen)
{
    for (size_t r = 1; r < t.cellen.size(); ++r)
        for (size_t c = 0; c < t.cellen[r].size(); ++c)
            for (const int k : kolommen)
                if (k == static_cast<int>(c) || (k < 0 && c > 0))
                    t.cellen[r][c].uitlijning = uitlijnrechts;
    return t;
}

tuitslagtabel anovamidden(tuitslagtabel t)
{
    t.zetuitlijning(uitlijnmidden);
    return t;
}

ttabel anovanaarttabel(const tuitslagtabel& t)
{
    ttabel u(t.rijen(), t.kolommen());
    u.titel = t.titel;
    u.rooster = t.binnenlijnen;
    for (int r = 0; r < t.rijen(); ++r)
        for (int c = 0; c < t.kolommen(); ++c) {
            const tuitslagcel& cel = t.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)];
            tinfo& i = u.cel(r, c);
            // Two-line cells (mean over count) read as one line in a document table.
            std::string tekst = cel.tekst;
            // A cell "3.2\n(12)" becomes "3.2 (12)".
            for (char& ch : tekst)
                if (ch == '\n')
                    ch = ' ';
            i.tekst = std::move(tekst);
            // Alignment values above uitlijnmidden are not passed on but fall back to left.
            i.uitlijning = cel.uitlijning <= uitlijnmidden ? cel.uitlijning : uitlijninglinks;
            i.vet = cel.vet;
        }
    return u;
}

// Lines are gathered and sent as one list as soon as something else follows. Two lines, a table
// and one more line thus become a list of 2, the table and a list of 1.
void anovazenduitslag(const tuitslaglijst& lijst, const std::function<QImage(int)>& plaatje)
{
    Trichviewform& r = richviewform();
    r.show();
    std::vector<std::string> regels;
    // Must run before each table or picture, otherwise the waiting lines would appear after it;
    // the empty check avoids sending an empty list.
    auto zendregels = [&] {
        if (!regels.empty())
            r.zendlijst(regels);
        regels.clear();
    };
    for (const tuitslagstuk& s : lijst) {
        switch (s.soort) {
        case tuitslagstuk::regel: regels.push_back(s.tekst); break;
        case tuitslagstuk::tabel: {
            zendregels();
            ttabel t = anovanaarttabel(s.tabelinhoud);
            r.zendtabel(t);
            break;
        }
        case tuitslagstuk::plaatje: {
            zendregels();
            // Without a drawing function the image is null and has size 0 x 0, so the size test
            // below drops it just like a picture that could not be drawn.
            const QImage beeld = plaatje ? plaatje(s.plaatjenummer) : QImage();
            if (beeld.width() >= 2 && beeld.height() >= 2)
                r.zendplaatje(beeld);
            break;
        }
        }
    }
    // Lines after the last table or picture are still waiting here and would be lost without this
    // call.
    zendregels();
}
