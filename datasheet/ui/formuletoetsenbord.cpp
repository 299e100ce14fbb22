/*
 * Builds the button panel that writes pieces of a formula for its owner, and the window that lists
 * variables with their labels. The constructor lays out the buttons for one kind of dialog, and
 * each click ends in the owner's voegin with the text to insert. vul takes the variables from a
 * data set and sets up the scroll bar; toon then spreads the part at the scroll position over a
 * fixed row of buttons. The variables are held as plain pointers, so vul has to run again once the
 * data set has replaced them.
 */
#include "datasheet/ui/formuletoetsenbord.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/setup.h"
#include "datasheet/formuletoetsen.h"

namespace {
int aantalknoppen(ttoetsensoort s) { return s == ttoetsensoort::filter ? 8 : s == ttoetsensoort::formule ? 7 : 12; }
} // namespace

Tformuletoetsen::Tformuletoetsen(ttoetsensoort soort, QWidget* ouder) : QWidget(ouder)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    if (soort != ttoetsensoort::script) {
        auto* rooster = new QGridLayout;
        rooster->setSpacing(2);
        // Gives 1 to 9 and then 0: c = 9 yields (9 + 1) % 10 = 0, placed in row 3, column 0.
        for (int c = 0; c < 10; ++c) {
            auto* b = new QPushButton(QString::number((c + 1) % 10));
            b->setFixedSize(28, 24);
            // voegin is looked up at the click, so the owner may set it after construction, and a
            // click without it does nothing.
            connect(b, &QPushButton::clicked, this, [this, b] {
                if (voegin)
                    voegin(b->text());
            });
            cijferknoppen.push_back(b);
            rooster->addWidget(b, c / 3, c % 3);
        }
        // The filter panel runs five tags further than the formula panel, which leaves out the
        // relations.
        const int laatste = soort == ttoetsensoort::filter ? 115 : 110;
        int k = 0;
        for (int tag = 100; tag <= laatste; ++tag) {
            const std::string t = operatortekst(tag);
            if (t.empty())
                continue;
            auto* b = new QPushButton(QString::fromStdString(t));
            b->setProperty("tag", tag);
            b->setFixedSize(34, 24);
            connect(b, &QPushButton::clicked, this, [this, b] {
                if (voegin)
                    voegin(b->text());
            });
            operatorknoppen.push_back(b);
            // Fills columns of four to the right of the digits, counting only tags that have a
            // text: k = 5 lands in row 1, column 4. Counting tags instead would leave holes.
            rooster->addWidget(b, k % 4, 3 + k / 4);
            ++k;
        }
        l->addLayout(rooster);
    }
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    Specialefuncties = new QPushButton(QStringLiteral("Speciale functies"));
    kolom->addWidget(Specialefuncties);
    auto* knoppen = new QHBoxLayout;
    auto* lijst = new QVBoxLayout;
    lijst->setSpacing(1);
    for (int i = 0; i < aantalknoppen(soort); ++i) {
        auto* b = new QPushButton;
        b->setFixedSize(knopbreedte_, 22);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
        // The text is read at the click because toon gives the same button another variable after
        // scrolling.
        connect(b, &QPushButton::clicked, this, [this, b] {
            if (voegin)
                voegin(b->text());
        });
        variabeleknoppen.push_back(b);
        lijst->addWidget(b);
    }
    lijst->addStretch();
    knoppen->addLayout(lijst);
    ScrollBar1 = new QScrollBar(Qt::Vertical);
    ScrollBar1->hide();
    knoppen->addWidget(ScrollBar1);
    kolom->addLayout(knoppen);
    l->addLayout(kolom);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { toon(p); });

    Functiemenu = new QMenu(this);
    maakfunctiemenu(soort != ttoetsensoort::script);
    if (soort == ttoetsensoort::script) {
        // A menu set on the button opens by itself; the other two kinds open it at the button's
        // right edge through the click.
        Specialefuncties->setMenu(Functiemenu);
    } else {
        connect(Specialefuncties, &QPushButton::clicked, this,
                [this] { Functiemenu->popup(Specialefuncties->mapToGlobal(QPoint(Specialefuncties->width(), 0))); });
    }
}

void Tformuletoetsen::maakfunctiemenu(bool metspaties)
{
    const tfunctiemenu m = ::maakfunctiemenu();
    auto groep = [this](const char* titel, const std::vector<std::string>& teksten) {
        QMenu* sub = Functiemenu->addMenu(QString::fromUtf8(titel));
        for (const std::string& t : teksten) {
            const QString tekst = QString::fromStdString(t);
            sub->addAction(tekst, this, [this, tekst] {
                if (voegin)
                    voegin(tekst);
            });
        }
    };
    groep("Wiskundige functies", m.wiskundig);
    groep("Statistische functies", m.statistisch);
    groep("Toevalsgetallen", m.toeval);
    // The spaces keep the word apart from what stands beside it in the formula; script text gets
    // the bare word.
    groep("Logische functies", metspaties ? std::vector<std::string>{" AND ", " OR "} : std::vector<std::string>{"AND", "OR"});
}

void Tformuletoetsen::vul(const tsetup& d)
{
    aangeboden_ = aangebodenvariabelen(d);
    const int n = static_cast<int>(aangeboden_.size());
    const int k = static_cast<int>(variabeleknoppen.size());
    const int maximum = schuifmaximum(n, k);
    // The buttons give up 12 pixels when the scroll bar has to stand beside them.
    const int breedte = maximum > 0 ? 158 : 170;
    for (QPushButton* b : variabeleknoppen)
        b->setFixedWidth(breedte);
    ScrollBar1->setVisible(maximum > 0);
    // With signals on, changing the range could call toon halfway. The direct call at the end is
    // needed anyway, since a bar already at 0 reports no change.
    ScrollBar1->blockSignals(true);
    ScrollBar1->setRange(0, maximum);
    ScrollBar1->setPageStep(k);
    ScrollBar1->setValue(0);
    ScrollBar1->blockSignals(false);
    toon(0);
}

void Tformuletoetsen::toon(int positie)
{
    for (size_t i = 0; i < variabeleknoppen.size(); ++i) {
        QPushButton* b = variabeleknoppen[i];
        // Button i shows entry positie + i: at position 3 the first button shows entry 3. With 5
        // entries and 7 buttons, the last two are hidden.
        const size_t e = static_cast<size_t>(positie) + i;
        if (e >= aangeboden_.size()) {
            b->hide();
            continue;
        }
        const tvariabele* v = aangeboden_[e];
        b->setText(QString::fromStdString(variabeleknoptekst(v)));
        // An entry may be null; it has no comment, so the tooltip of the previous entry is wiped.
        b->setToolTip(v ? QString::fromStdString(v->geefcommentaar()) : QString());
        b->show();
    }
}

TtoonallForm::TtoonallForm(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Overzicht"));
    // Closing deletes the window, which also empties the QPointer in toonoverzicht, so the next
    // call makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(288, 231);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget;
    TreeView1->setHeaderHidden(true);
    l->addWidget(TreeView1);
}

void TtoonallForm::vul(const std::vector<tvariabele*>& aangeboden)
{
    TreeView1->clear();
    for (const toverzichtknoop& k : maakoverzicht(aangeboden)) {
        auto* knoop = new QTreeWidgetItem(TreeView1, QStringList(QString::fromStdString(k.tekst)));
        for (const std::string& l : k.labels)
            new QTreeWidgetItem(knoop, QStringList(QString::fromStdString(l)));
    }
}

void toonoverzicht(QPointer<TtoonallForm>& plek, QWidget* ouder, const std::vector<tvariabele*>& aangeboden)
{
    if (plek)
        return;
    plek = new TtoonallForm(ouder);
    plek->vul(aangeboden);
    // Placed 4 pixels to the right of the owner's frame, so that it doesn't cover the dialog.
    if (ouder)
        plek->move(ouder->frameGeometry().topRight() + QPoint(4, 0));
    plek->show();
}
