/*
 * Lets the user pick one variable from a list of candidates and remembers it in `gekozen`. `vraag`
 * is the usual way in: it passes the current data set to vraageenvariabele together with a
 * function that fills the list and runs the dialog. Selecting an item shows its comment and turns
 * OK on; OK or a double click stores the choice and closes.
 */
#include "datasheet/ui/eenvarform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "platform/taal.h"

Teenvarform::Teenvarform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("eenvarform"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    Label2 = vetlabel(QStringLiteral("Selecteer variabele"));
    l->addWidget(Label2);
    ListBox1 = new QListWidget;
    ListBox1->setMinimumSize(260, 240);
    l->addWidget(ListBox1, 1);
    Label1 = new QLabel;
    Label1->setWordWrap(true);
    // Room for two lines whatever the comment: a line spacing of 16 gives 36 pixels. The layout so
    // stays still while the user walks through the list.
    Label1->setFixedHeight(2 * Label1->fontMetrics().lineSpacing() + 4);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(Label1);
    voegokannuleertoe(l, OKBtn, CancelBtn, &HelpBtn);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
}

void Teenvarform::vul(const tkeuzelijst& kandidaten)
{
    ListBox1->clear();
    for (const tkeuze& k : kandidaten)
        ListBox1->addItem(maakkeuzeitem(k.naam, k.variabele));
}

void Teenvarform::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    // In a Qt list the current item need not be selected, so both are tested; the double click and
    // OK do the same.
    const bool gekozenitem = item && item->isSelected();
    OKBtn->setEnabled(gekozenitem);
    const auto* v = gekozenitem ? static_cast<const tvariabele*>(keuzeobject(item)) : nullptr;
    Label1->setText(v ? QString::fromStdString(v->geefcommentaar()) : QString());
}

void Teenvarform::ListBox1DblClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (item && item->isSelected())
        OKBtnClick();
}

void Teenvarform::OKBtnClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (item && item->isSelected()) {
        gekozen = static_cast<tvariabele*>(keuzeobject(item));
        // The extremes are determined before the dialog closes, so before the caller gets the
        // variable.
        if (gekozen && huidigesetup)
            huidigesetup->bepaalextremen(*gekozen);
    }
    accept();
}

void Teenvarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The list is filled while the window is hidden; this brings OK and the comment in line with
    // it before the user acts.
    ListBox1Click();
}

// Returns null without a data set, without a candidate and on Cancel. After Cancel `gekozen` still
// holds the earlier choice, so the returned value is what tells whether something was chosen.
tvariabele* Teenvarform::vraag(const std::string& caption, int help, uint16_t masker, int32_t minimum,
                               const tkandidaatfilter& filter)
{
    setWindowTitle(QString::fromStdString(caption));
    HelpContext = help;
    if (!huidigesetup) {
        meldgeengeschikte();
        return nullptr;
    }
    std::string melding;
    tvariabele* v = vraageenvariabele(
        *huidigesetup, masker, minimum,
        [this](const tkeuzelijst& kandidaten) -> tvariabele* {
            // Runs only when vraageenvariabele needs the user to choose; the list is filled first
            // because exec waits until the dialog closes.
            vul(kandidaten);
            return exec() == QDialog::Accepted ? gekozen : nullptr;
        },
        melding, filter);
    // `melding` only signals that there is something to report; the text shown is the fixed one.
    if (!melding.empty())
        meldgeengeschikte();
    // A variable found without the dialog did not pass OKBtnClick, so it is stored here as well.
    if (v)
        gekozen = v;
    return v;
}

void meldgeengeschikte() { TaalMessageDlg(geengeschiktetekst, "", mtWarning, mbOK); }

Teenvarform& eenvarform() { return gedeeldvenster<Teenvarform>(); }
