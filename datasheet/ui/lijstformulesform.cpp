/*
 * Edits a script of data-sheet commands in Memo1, one command a line, and checks or runs it on
 * `setup`. The key pad and the line-building buttons all insert text through voegin; checkformules
 * and OKBtnClick hand the complete text to `script`. OKBtn is enabled only by a successful check
 * and goes off again at each text change, so what is applied has been checked in that form. The
 * name and the last saved text are reached through scriptbestandsnaam() and bewaardscript(), not
 * kept in the form, and vraagbewaren compares with them before the text is replaced. Set `setup`
 * before prepareform and before showing the form.
 */
#include "datasheet/ui/lijstformulesform.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "core/ui/memoregels.h"
#include "datasheet/ui/datumformuleform.h"
#include "datasheet/ui/formuleform.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/selsplitsform.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/taal.h"

namespace {
// The button has no parent yet; it gets one once the row it is put in joins the dialog's layout.
QToolButton* scriptknop(QStyle::StandardPixmap beeld, const char* hint)
{
    auto* b = new QToolButton;
    b->setIcon(QApplication::style()->standardIcon(beeld));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    return b;
}
} // namespace

Tlijstformulesform::Tlijstformulesform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Lijst van formules maken"));
    auto* l = new QVBoxLayout(this);
    auto* balk = new QMenuBar(this);
    QMenu* m = balk->addMenu(QStringLiteral("&Bestand"));
    Nieuw1 = m->addAction(QStringLiteral("&Nieuw"));
    Open1 = m->addAction(QStringLiteral("&Open"));
    Opslaan1 = m->addAction(QStringLiteral("&Opslaan"));
    bewaarAls1 = m->addAction(QStringLiteral("opslaan &Als"));
    Afdrukken1 = m->addAction(QStringLiteral("Afdrukken"));
    m->addSeparator();
    Hoofdmenu1 = m->addAction(QStringLiteral("Sluiten"));
    l->setMenuBar(balk);
    auto* werkbalk = new QHBoxLayout;
    BitBtn6 = scriptknop(QStyle::SP_FileIcon, "Nieuw");
    BitBtn4 = scriptknop(QStyle::SP_DialogSaveButton, "Uitvoer");
    Button4 = new QToolButton;
    Button4->setText(QStringLiteral("Datum"));
    Button4->setToolTip(QStringLiteral("Datums omzetten naar aantal dagen"));
    BitBtn1 = scriptknop(QStyle::SP_DialogHelpButton, "Help");
    SpeedButton12 = scriptknop(QStyle::SP_DialogCloseButton, "Sluiten");
    for (QToolButton* b : {BitBtn6, BitBtn4, Button4, BitBtn1})
        werkbalk->addWidget(b);
    werkbalk->addStretch();
    werkbalk->addWidget(SpeedButton12);
    l->addLayout(werkbalk);
    auto* midden = new QHBoxLayout;
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumSize(380, 260);
    midden->addWidget(Memo1, 1);
    toetsen = new Tformuletoetsen(ttoetsensoort::script);
    // The key pad does not know Memo1: it hands its text to this callback, so its keys insert in
    // the same way as the buttons below.
    toetsen->voegin = [this](const QString& t) { voegin(t); };
    midden->addWidget(toetsen);
    l->addLayout(midden, 1);
    // The button pointers have no value until knoppenrij has filled them in, so both rows must be
    // built before OKBtn is disabled and the signals are connected.
    l->addLayout(knoppenrij({{Button3, "Nieuwe variabele"},
                             {BitBtn5, "Verwijderen records"},
                             {BitBtn3, "Overzicht labels\nen variabelen"}},
                            {}));
    QHBoxLayout* onder =
        knoppenrij({{Button2, "Check formules"}}, {{OKBtn, "Formules toepassen"}, {CancelBtn, "Annuleren"}});
    OKBtn->setEnabled(false);
    l->addLayout(onder);
    resize(720, 480);

    // Text put in by voegin counts as a change too, so a generated line also needs a new check
    // before it can be applied.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { OKBtn->setEnabled(false); });
    // The file name goes together with the text: with an empty name the next save asks for one
    // instead of writing over the file of the previous script.
    auto nieuw = [this] {
        if (!vraagbewaren())
            return;
        Memo1->clear();
        scriptbestandsnaam().clear();
        bewaardscript().clear();
    };
    connect(Nieuw1, &QAction::triggered, this, nieuw);
    connect(BitBtn6, &QToolButton::clicked, this, nieuw);
    connect(Open1, &QAction::triggered, this, [this] { BitBtn7Click(); });
    connect(Opslaan1, &QAction::triggered, this, [this] { BitBtn8Click(); });
    connect(bewaarAls1, &QAction::triggered, this, [this] { bewaarAls1Click(); });
    // Printing skips the dialog that BitBtn4 shows first, so the destination is set here, and the
    // window title is added as a heading above the script.
    connect(Afdrukken1, &QAction::triggered, this, [this] {
        Tprintselform& f = printselform();
        f.Memo1.Clear();
        f.Memo1.Add(windowTitle());
        f.Memo1.AddStrings(regels());
        uitvoerbestemming = bestemmingprinter;
        f.doit(true);
    });
    connect(BitBtn4, &QToolButton::clicked, this, [this] {
        Tprintselform& f = printselform();
        if (f.exec() != QDialog::Accepted)
            return;
        f.Memo1.Clear();
        f.Memo1.AddStrings(regels());
        f.doit(true);
    });
    // This ends with Accepted as well, so a caller has to read uitgevoerd, not the dialog result,
    // to know whether the script was run.
    connect(Hoofdmenu1, &QAction::triggered, this, [this] {
        uitgevoerd = false;
        done(QDialog::Accepted);
    });
    connect(SpeedButton12, &QToolButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QToolButton::clicked, this, [] { toonhelp(530); });
    connect(Button2, &QPushButton::clicked, this, [this] { checkformules(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { toonoverzicht(overzicht, this, toetsen->aangeboden()); });
    connect(Button4, &QToolButton::clicked, this, [this] { Button4Click(); });
}

// Without a setup the key pad is left as it is.
void Tlijstformulesform::prepareform()
{
    if (setup)
        toetsen->vul(*setup);
}

std::vector<std::string> Tlijstformulesform::regels() const { return memoregels(Memo1); }

void Tlijstformulesform::zetregels(const std::vector<std::string>& r) { zetmemoregels(Memo1, r); }

// The zero timer fires from the event loop, after this event has been handled, so a warning
// appears over a visible form. The window can be closed again before that, hence the isVisible
// test; `this` as context drops the call when the form is gone.
void Tlijstformulesform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The check of the opened script comes once the window is up.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            checkformules();
    });
}

// Without a setup this returns false and leaves OKBtn alone. A failure with an empty melding shows
// nothing, but still disables OKBtn.
bool Tlijstformulesform::checkformules()
{
    if (!setup)
        return false;
    const tscriptuitkomst u = script.controleer(*setup, regels());
    if (!u.gelukt && !u.melding.empty())
        TaalMessageDlg(u.melding, "", mtWarning, mbOK);
    OKBtn->setEnabled(u.gelukt);
    return u.gelukt;
}

// Whether the script is limited to the selection comes from formuleform, not from this dialog.
// After a failure the warning is shown and the dialog closes all the same, so uitgevoerd means
// that voeruit was called, not that it succeeded.
void Tlijstformulesform::OKBtnClick()
{
    if (!setup)
        return;
    const tscriptuitkomst u = script.voeruit(*setup, regels(), formuleform().alleenselectie());
    if (!u.gelukt && !u.melding.empty())
        TaalMessageDlg(u.melding, "", mtWarning, mbOK);
    uitgevoerd = true;
    done(QDialog::Accepted);
}

// Inserts at the cursor and replaces selected text. No line break is added, so `t` has to bring
// its own where one is needed.
void Tlijstformulesform::voegin(const QString& t)
{
    Memo1->insertPlainText(t);
    Memo1->setFocus();
}

// Designs a variable only to turn it into a script line; it is not added to the data set here. The
// form holds a pointer to `v`, which is why `v` is declared before `f` and outlives it.
void Tlijstformulesform::Button3Click()
{
    if (!setup)
        return;
    tvariabele v;
    v.soort = soortreal;
    Tontwerpvarform f(this);
    f.variabele = &v;
    // The script's working copy of the variables goes before the list of the data set when there
    // is one.
    f.varlijst = script.werkkopie() ? script.werkkopie() : setup->variabelen.get();
    f.controleernaam = true;
    f.prepareform();
    f.Button1->hide();
    f.Button2->hide();
    if (f.exec() != QDialog::Accepted)
        return;
    // The form starts with soortreal but can return another kind. A multipoint variable, for
    // instance, gives the warning and leaves the script unchanged.
    if (v.soort != soortreal && v.soort != soortgeheel && v.soort != soortcategorie) {
        TaalMessageDlg("Een script maakt alleen kommagetallen, gehele getallen en categorieën.", "", mtWarning, mbOK);
        return;
    }
    voegin(QString::fromStdString(createvarregel(v.naam, v.soort, v.decimalen, v.commentaar)));
}

void Tlijstformulesform::Button4Click()
{
    if (!setup)
        return;
    Tdatumformuleform f(this);
    f.setup = setup;
    f.alleenregel = true;
    f.prepareform();
    // An accepted form can still lack a source or a target, and both names are needed for the
    // line.
    if (f.exec() != QDialog::Accepted || !f.bron1 || !f.doel1)
        return;
    voegin(QString::fromStdString(transformdateregel(f.doel1->naam, f.bron1->naam, f.formaat(), f.startdag())));
}

void Tlijstformulesform::BitBtn5Click()
{
    if (!setup)
        return;
    std::string conditie;
    if (bouwvoorwaarde(this, *setup, BitBtn5->text(), conditie))
        voegin(QString::fromStdString(deleteregel(conditie)));
}

// "No" gives up the changes and returns true. "Yes" returns the result of saving, so a cancelled
// file dialog or a failed write also stops the caller from replacing the text.
bool Tlijstformulesform::vraagbewaren()
{
    if (regels() == bewaardscript())
        return true;
    const std::string naam = QFileInfo(QString::fromStdString(scriptbestandsnaam())).fileName().toStdString();
    const int antwoord =
        TaalMessageDlg("Bestand " + naam + " " + " is gewijzigd" + "\n" + "Opslaan" + "?", "", mtWarning, mbYesNoCancel);
    if (antwoord == mrNo)
        return true;
    if (antwoord != mrYes)
        return false;
    return BitBtn8Click();
}

void Tlijstformulesform::BitBtn7Click()
{
    if (!vraagbewaren())
        return;
    tbestandsdialoog& d = dialogform().txtOpenDialog;
    if (!scriptbestandsnaam().empty())
        d.FileName = scriptbestandsnaam();
    if (!d.Execute(this))
        return;
    // The file is read into a local list first, so a failed read leaves the memo, the name and the
    // saved text as they were.
    std::vector<std::string> r;
    std::string melding;
    if (!leesscriptbestand(d.FileName, r, melding)) {
        TaalMessageDlg(melding, "", mtError, mbOK);
        return;
    }
    zetregels(r);
    scriptbestandsnaam() = d.FileName;
    // Taken back from the memo instead of from `r`, so that vraagbewaren later compares two texts
    // that came the same way.
    bewaardscript() = regels();
    OKBtn->setEnabled(false);
}

// The name and the saved text change only after a successful write. When "save as" fails, the
// script keeps its old name and still counts as changed.
bool Tlijstformulesform::bewaar(const std::string& naam)
{
    std::string melding;
    if (!bewaarscriptbestand(naam, regels(), melding)) {
        TaalMessageDlg(melding, "", mtError, mbOK);
        return false;
    }
    scriptbestandsnaam() = naam;
    bewaardscript() = regels();
    return true;
}

bool Tlijstformulesform::BitBtn8Click()
{
    if (scriptbestandsnaam().empty())
        return bewaarAls1Click();
    return bewaar(scriptbestandsnaam());
}

// A cancelled dialog returns false before bewaar is reached, so nothing is written and no message
// appears.
bool Tlijstformulesform::bewaarAls1Click()
{
    tbestandsdialoog& d = dialogform().txtSaveDialog;
    if (!scriptbestandsnaam().empty())
        d.FileName = scriptbestandsnaam();
    return d.Execute(this) && bewaar(d.FileName);
}

// Accept and reject both end here, so the overview closes whichever way the form does. Its
// QPointer is null when that window has already been deleted.
void Tlijstformulesform::done(int r)
{
    if (overzicht)
        overzicht->close();
    QDialog::done(r);
}
