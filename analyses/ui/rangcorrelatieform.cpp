/*
 * Shows the rank correlations of two variables as plain text in a read-only memo. prepareform
 * computes uitslag and writes the lines that regels makes from it, and the output button sends
 * those same lines. Memo and output therefore agree as long as new variables are followed by a
 * prepareform.
 */
#include "analyses/ui/rangcorrelatieform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analyses/ui/tweegroephulp.h"
#include "core/help.h"
#include "core/setup.h"

namespace {

// The rank-correlation mode of the two-variable picker.
constexpr int32_t tg_rangmodus = 5;

} // namespace

Trhotauform::Trhotauform(QWidget* ouder) : QDialog(ouder), setup(huidigesetup)
{
    setWindowTitle(QString::fromStdString(rangcorrelatiecaption));
    resize(560, 397);
    auto* hoofd = new QHBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    hoofd->addWidget(Memo1, 1);
    auto* knoppen = new QVBoxLayout;
    hoofd->addLayout(knoppen);
    button1 = new QPushButton(QStringLiteral("Variabelen"), this);
    bitbtn4 = new QPushButton(QStringLiteral("&Uitvoer..."), this);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    for (QPushButton* k : {button1, bitbtn4, HelpBtn, BitBtn1}) {
        k->setAutoDefault(false);
        k->setMinimumWidth(80);
        knoppen->addWidget(k);
    }
    knoppen->addStretch(1);
    // With autoDefault off for the four buttons, a focused button does not take over Enter, which
    // stays with this one.
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    connect(button1, &QPushButton::clicked, this, [this] { button1Click(); });
    connect(bitbtn4, &QPushButton::clicked, this, [this] { bitbtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(rangcorrelatiehelp); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Without a setup or either variable the memo and uitslag keep their earlier contents.
void Trhotauform::prepareform()
{
    if (!setup || !xvariabele || !yvariabele)
        return;
    uitslag = berekenrangcorrelatie(*setup, *xvariabele, *yvariabele);
    QStringList tekst;
    for (const std::string& r : regels())
        tekst << QString::fromStdString(r);
    Memo1->setPlainText(tekst.join(u'\n'));
}

// Works from the stored uitslag and does not read the data again; the list is empty until both
// variables are set.
std::vector<std::string> Trhotauform::regels() const
{
    if (!xvariabele || !yvariabele)
        return {};
    return rangcorrelatieregels(uitslag, xvariabele->naam, yvariabele->naam);
}

void Trhotauform::button1Click()
{
    if (tweegroepkiespaar(tg_rangmodus, xvariabele, yvariabele))
        prepareform();
}

void Trhotauform::bitbtn4Click()
{
    if (xvariabele && yvariabele)
        tweegroepnaaruitvoer(regels());
}
