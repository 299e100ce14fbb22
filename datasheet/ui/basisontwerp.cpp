/*
 * Shows one variable in a dialog and writes the typed fields back into it. The constructor fills
 * the fields from the variable, zetknoppen switches them and the OK button as the type and name
 * change, and OK runs neemover, which checks and stores; the dialog is accepted only when that
 * succeeds. The dialog holds a reference to the variable, which must outlive it, but its own copy
 * of the request. Labels pass through plain text, one value=text per line, by way of
 * labelsalstekst and leeslabeltekst.
 */
#include "datasheet/ui/basisontwerp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/telveld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {

// The types in the order the dialog offers them; the profile may leave
// integers and multipoint variables out.
std::vector<uint16_t> ontwerpsoorten()
{
    std::vector<uint16_t> s;
    if (!actiefprofiel || actiefprofiel->selbol_integer)
        s.push_back(soortgeheel);
    s.push_back(soortreal);
    if (!actiefprofiel || actiefprofiel->selbol_multipunt)
        s.push_back(soortmultipunt);
    s.push_back(soorttekst);
    s.push_back(soortcategorie);
    s.push_back(soortmemo);
    return s;
}

std::string ontwerptrim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t");
    // Without this test a blank text would give npos as the start, and substr would throw.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

std::string labelsalstekst(const tvariabele& v)
{
    std::string t;
    for (const auto& l : v.indeling->labels->items())
        t += std::to_string(l->waarde) + "=" + l->tekst + "\n";
    return t;
}

bool leeslabeltekst(const std::string& tekst, tvariabele& v, std::string& melding)
{
    // The lines go into a new list that replaces the old one only after the last line is read, so
    // a bad line leaves the variable's labels as they were. An empty text gives an empty list and
    // so removes all labels.
    auto labels = std::make_unique<tlabellist>();
    std::istringstream in(tekst);
    std::string regel;
    while (std::getline(in, regel)) {
        regel = ontwerptrim(regel);
        if (regel.empty())
            continue;
        // The first equals sign divides the line, so "3=a=b" is value 3 with text "a=b", and "5="
        // is value 5 with an empty text.
        const size_t is = regel.find('=');
        int32_t waarde = 0;
        if (is == std::string::npos || !leesgeheelgetal(ontwerptrim(regel.substr(0, is)), waarde, melding) ||
            waarde == 2147483647) {
            // Replaces whatever leesgeheelgetal reported, so each refused line gives the same kind
            // of message.
            melding = "\"" + regel + "\" is geen label: schrijf waarde=tekst";
            return false;
        }
        labels->voegtoe(waarde, ontwerptrim(regel.substr(is + 1)));
    }
    v.indeling->labels = std::move(labels);
    return true;
}

Tbasisontwerpform::Tbasisontwerpform(QWidget* ouder, tvariabele& v, const tontwerpvraag& vraag)
    : QDialog(ouder), v_(v), vraag_(vraag)
{
    setWindowTitle(QString::fromStdString(vraag.caption));
    auto* l = new QVBoxLayout(this);
    namenlabel = new QLabel;
    namenlabel->setWordWrap(true);
    namenlabel->setVisible(!vraag.nieuwenamen.empty());
    namenlabel->setText(QStringLiteral("Namen: ") + QString::fromStdString(vraag.nieuwenamen));
    l->addWidget(namenlabel);
    auto* f = new QFormLayout;
    naamedit = new QLineEdit(QString::fromStdString(v.naam));
    naamedit->setEnabled(vraag.nieuwenamen.empty());
    soortcombo = new QComboBox;
    for (const uint16_t s : ontwerpsoorten())
        soortcombo->addItem(QString::fromStdString(soortnaam(s)), s);
    // A type that is not offered gives index -1; zetknoppen then reads type 0 and keeps OK off
    // until a type is picked.
    soortcombo->setCurrentIndex(soortcombo->findData(v.soort));
    // With 3 decimals allowed by the profile, a variable that has 5 opens at 3; a negative limit
    // counts as 0.
    const int meeste = actiefprofiel ? std::max(0, actiefprofiel->algdecimaal) : 12;
    decimalenspin = maaktelveld(this, 0, meeste, std::clamp<int>(v.decimalen, 0, meeste));
    commentaaredit = new QLineEdit(QString::fromStdString(v.commentaar));
    labelsedit = new QPlainTextEdit(QString::fromStdString(labelsalstekst(v)));
    labelsedit->setPlaceholderText(QStringLiteral("1=eerste label"));
    labelsedit->setFixedHeight(120);
    f->addRow(QStringLiteral("Naam"), naamedit);
    f->addRow(QStringLiteral("Type"), soortcombo);
    f->addRow(QStringLiteral("Decimalen"), decimalenspin);
    f->addRow(QStringLiteral("Commentaar"), commentaaredit);
    f->addRow(QStringLiteral("Labels"), labelsedit);
    l->addLayout(f);
    QHBoxLayout* knoppen = knoppenrij({}, {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}});
    OKBtn->setDefault(true);
    l->addLayout(knoppen);
    setMinimumWidth(380);

    // Connected after the fields are filled, so setting the first values does not count as a
    // change. A change of name or type sets okaan, also when the request came without it.
    connect(naamedit, &QLineEdit::textEdited, this, [this] {
        vraag_.okaan = true;
        zetknoppen();
    });
    connect(soortcombo, &QComboBox::currentIndexChanged, this, [this] {
        vraag_.okaan = true;
        zetknoppen();
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    zetknoppen();
}

void Tbasisontwerpform::zetknoppen()
{
    const uint16_t s = soortcombo->currentIndex() >= 0 ? soortcombo->currentData().toUInt() : 0;
    labelsedit->setEnabled(s == soortcategorie || s == soortgeheel);
    decimalenspin->setEnabled(s == soortreal);
    // With names given by the caller the name box is off, so its content must not hold OK back.
    const bool naam = vraag_.nieuwenamen.empty() ? !naamedit->text().trimmed().isEmpty() : true;
    OKBtn->setEnabled(vraag_.okaan && naam && s != 0);
}

bool Tbasisontwerpform::neemover(std::string& melding)
{
    const std::string naam = naamedit->text().trimmed().toStdString();
    if (vraag_.nieuwenamen.empty()) {
        if (naam.empty()) {
            melding = "Geef de variabele een naam";
            return false;
        }
        // Compared without regard to case, so "leeftijd" clashes with "Leeftijd". The source
        // variable and the edited one are passed over, or a variable could not keep its own name.
        if (vraag_.lijst)
            for (const auto& w : vraag_.lijst->items())
                if (w.get() != vraag_.bron && w.get() != &v_ && QString::fromStdString(w->naam).compare(
                                                                      QString::fromStdString(naam),
                                                                      Qt::CaseInsensitive) == 0) {
                    melding = "Er is al een variabele met de naam " + naam;
                    return false;
                }
    }
    const uint16_t s = static_cast<uint16_t>(soortcombo->currentData().toUInt());
    // The labels are read before name, type and comment are written, so a bad label line leaves
    // the variable unchanged.
    if (s == soortcategorie || s == soortgeheel) {
        if (!leeslabeltekst(labelsedit->toPlainText().toStdString(), v_, melding))
            return false;
    }
    if (vraag_.nieuwenamen.empty())
        v_.naam = naam;
    if (s == soortreal) {
        const std::optional<int> n = telveldgetal(decimalenspin, "het aantal decimalen", melding);
        if (!n)
            return false;
        v_.decimalen = static_cast<int16_t>(*n);
    }
    v_.soort = s;
    v_.commentaar = commentaaredit->text().trimmed().toStdString();
    // Comes last, because controleer has to judge the variable with its new fields in place.
    return v_.controleer(melding);
}

void Tbasisontwerpform::OKBtnClick()
{
    std::string melding;
    if (!neemover(melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return;
    }
    accept();
}

bool Tbasisontwerpform::ontwerp(QWidget* ouder, tvariabele& v, const tontwerpvraag& vraag)
{
    Tbasisontwerpform f(ouder, v, vraag);
    return f.exec() == QDialog::Accepted;
}
