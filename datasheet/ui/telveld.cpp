#include "datasheet/ui/telveld.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace {

constexpr const char* telveldgetypt = "telveldgetypt";

void onthoud(TRVSpinEdit* veld) { veld->setProperty(telveldgetypt, veld->invoerveld()->text()); }

// "De omvang van de steekproef is een geheel getal van 1 tot en met 99."
std::string telveldbereik(std::string naam, bool hoofdletter, int van, int tot)
{
    if (hoofdletter && !naam.empty() && naam[0] >= 'a' && naam[0] <= 'z')
        naam[0] = static_cast<char>(naam[0] - 'a' + 'A');
    return naam + " is een geheel getal van " + std::to_string(van) + " tot en met " + std::to_string(tot) + ".";
}

// What the field shows counts from a step or from the program's value as
// soon as anyone hears of it; typed text counts as typed, also when the
// field puts back or clamps the value as it is left.
class Ttelveld : public TRVSpinEdit {
public:
    explicit Ttelveld(QWidget* ouder) : TRVSpinEdit(ouder)
    {
        // Connected before any owner's slot: while typing, the text is the
        // user's; a value the field puts back as it is left is not.
        connect(this, &TRVSpinEdit::valueChanged, this, [this] {
            if (stappend_ || wordtgetypt() || !getypt_)
                onthoud(this);
        });
        connect(invoerveld(), &QLineEdit::textEdited, this, [this] {
            getypt_ = true;
            onthoud(this);
        });
        connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
            getypt_ = false;
            std::string waarom;
            if (!telveldgetal(this, std::string(), waarom))
                toongetypt(this);
        });
    }
    void stepBy(int stappen) override
    {
        stappend_ = true;
        TRVSpinEdit::stepBy(stappen);
        stappend_ = false;
        getypt_ = false;
        onthoud(this);
    }

private:
    bool stappend_ = false;
    bool getypt_ = false;  // typed since the field was last left
};

} // namespace

TRVSpinEdit* maaktelveld(QWidget* ouder, int van, int tot, int waarde)
{
    auto* veld = new Ttelveld(ouder);
    // Real mode without decimals: a decimal sign is taken and then refused
    // on OK, where whole-number mode would drop it and read 2,5 as 25.
    veld->setIntegerValue(false);
    // The dialog says why on OK; the field itself stays silent.
    veld->setEigenoordeel(true);
    veld->setDigits(0);
    veld->setIncrement(1);
    zettelveld(veld, van, tot, waarde);
    return veld;
}

void zettelveld(TRVSpinEdit* veld, int van, int tot, int waarde)
{
    veld->setMinValue(van);
    veld->setMaxValue(tot);
    veld->setValue(waarde);
    onthoud(veld);
}

std::string telveldtekst(const TRVSpinEdit* veld) { return veld->property(telveldgetypt).toString().toStdString(); }

std::optional<int> telveldgetal(const TRVSpinEdit* veld, const std::string& naam, std::string& waarom)
{
    const std::string tekst = QString::fromStdString(telveldtekst(veld)).trimmed().toStdString();
    const int van = static_cast<int>(std::min(veld->MinValue(), veld->MaxValue()));
    const int tot = static_cast<int>(std::max(veld->MinValue(), veld->MaxValue()));
    ext x = 0;
    std::string melding;
    if (tekst.empty())
        waarom = "Er is geen getal ingevuld. " + telveldbereik(naam, true, van, tot);
    else if (!leesgetal(tekst, x, melding) || !std::isfinite(x))
        waarom = tekst + " is geen correct getal. " + telveldbereik(naam, true, van, tot);
    else if (x != std::nearbyint(x) || x < van || x > tot)
        waarom = tekst + " kan niet: " + telveldbereik(naam, false, van, tot);
    else
        return static_cast<int>(x);
    return std::nullopt;
}

void toongetypt(TRVSpinEdit* veld)
{
    const QString getypt = veld->property(telveldgetypt).toString();
    if (veld->invoerveld()->text() != getypt)
        veld->invoerveld()->setText(getypt);
}

std::optional<int> leestelveld(TRVSpinEdit* veld, const std::string& naam)
{
    std::string waarom;
    if (const std::optional<int> n = telveldgetal(veld, naam, waarom)) {
        veld->setValue(*n);
        onthoud(veld);
        return n;
    }
    TaalMessageDlg(waarom, "", mtWarning, mbOK);
    toongetypt(veld);
    veld->setFocus();
    veld->selectAll();
    return std::nullopt;
}
