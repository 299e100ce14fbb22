/*
 * Shows modal message boxes and a one-line text prompt, and gives an answer when there is no
 * screen to show them on. Both entry points take the same path: an installed handler comes first,
 * then the fallback that writes to stderr, and a real dialog last. The handlers are file-wide
 * state shared by later calls, with no locking. Box buttons are built from one table with English
 * captions and translated through a second table once the default and escape buttons are chosen. A
 * static initializer at the end registers the reporter for plain code before main runs.
 */
#include "platform/taal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

// An empty function means no redirection. Both handlers are tested before the screen is, so a
// handler wins even when a dialog could be shown.
Meldingafhandelaar meldingafhandelaar;
Invoerafhandelaar invoerafhandelaar;

struct tknopsoort {
    TMsgDlgBtn knop;
    const char* engels; // the class library's own caption
    int resultaat;      // mrNone: the button does not close the box
};

// In the order the buttons stand in the box.
constexpr std::array<tknopsoort, 12> knopsoorten{{
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "&Abort", mrAbort},
    {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
    {mbAll, "&All", mrAll},
    {mbNoToAll, "N&o to All", mrNoToAll},
    {mbYesToAll, "Yes to &All", mrYesToAll},
    {mbHelp, "&Help", mrNone},
    {mbClose, "&Close", mrClose},
}};

// Matched against the whole caption, ampersand included, which is why "&Cancel" and "Cancel" each
// have a row.
struct tvervanging {
    const char* standaard;
    const char* getoond;
};

// "&&" is a literal ampersand: those captions have no accelerator.
constexpr std::array<tvervanging, 12> knopvervangingen{{
    {"&Yes", "&Ja"},
    {"&No", "&Nee"},
    {"&Cancel", "&Annuleren"},
    {"Cancel", "&Annuleren"},
    {"&None", "&Geen"},
    {"&Abort", "&Annuleren"},
    {"&Retry", "&&Opnieuw"},
    {"&Ignore", "&&Laat maar ...."},
    {"&All", "&&Alle(n)"},
    {"N&o to All", "N&ee voor alle"},
    {"Yes to &All", "Ja voor a&lle"},
    {"&Close", "&Sluiten"},
}};

QString vertaalknop(const QString& tekst)
{
    for (const auto& v : knopvervangingen)
        if (tekst == QLatin1String(v.standaard))
            return QString::fromUtf8(v.getoond);
    // Captions without a row stay as they are: "OK" and "&Help" among the box buttons.
    return tekst;
}

// Takes a single button, not a mask: mbYes | mbNo matches no row and gives null. The pointer
// refers to the static table, so it stays valid.
const tknopsoort* soortvan(TMsgDlgBtn knop)
{
    for (const auto& s : knopsoorten)
        if (s.knop == knop)
            return &s;
    return nullptr;
}

// Widgets need a QApplication. With no application object, or one of a base class such as
// QCoreApplication, the cast gives null and the answer is false.
bool heeftscherm() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Windows' MulDiv: a * b / c, rounded half away from zero.
int muldiv(int a, int b, int c)
{
    // Widened before multiplying, so that the product of two ints cannot overflow.
    const long long p = static_cast<long long>(a) * b;
    // Adding c before dividing by 2c does the rounding: 5 * 2 / 4 gives (20 + 4) / 8 = 3, and -5 *
    // 2 / 4 gives -3. It counts on c being above zero; the callers pass 4 and 8.
    return static_cast<int>(p >= 0 ? (2 * p + c) / (2LL * c) : -((-2 * p + c) / (2LL * c)));
}

QPoint midden(const QSize& maat)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {0, 0};
    // The available area need not start at 0,0, for instance with a taskbar on the left, so its
    // origin is added to the offset.
    const QRect r = s->availableGeometry();
    return {r.x() + (r.width() - maat.width()) / 2, r.y() + (r.height() - maat.height()) / 2};
}

class tmeldingvenster : public QDialog {
public:
    // Set while the box is built and owned by the dialog as its child. Null when none of Cancel,
    // No and OK is offered; Escape then goes to QDialog, which ends in reject.
    QAbstractButton* escapeknop = nullptr;

    // The close box and a box without Cancel, No or OK answer Cancel.
    void reject() override { done(mrCancel); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && escapeknop) {
            // A click runs the button's own connection, so Escape in a Yes/No box returns mrNo and
            // not the mrCancel of reject.
            escapeknop->click();
            return;
        }
        QDialog::keyPressEvent(e);
    }
};

QStyle::StandardPixmap icoonvan(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QStyle::SP_MessageBoxWarning;
    case mtError:
        return QStyle::SP_MessageBoxCritical;
    case mtInformation:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

} // namespace

std::string titelvantype(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Waarschuwing";
    case mtError:
        return "Fout melding";
    case mtInformation:
        return "Informatie";
    case mtConfirmation:
        return "Bevestiging";
    default:
        return "";
    }
}

Meldingafhandelaar zetmeldingafhandelaar(Meldingafhandelaar h)
{
    // Passing an empty function removes the handler and makes dialogs appear again.
    return std::exchange(meldingafhandelaar, std::move(h));
}
void zetinvoerafhandelaar(Invoerafhandelaar h) { invoerafhandelaar = std::move(h); }

std::string knoptekst(TMsgDlgBtn knop)
{
    const tknopsoort* s = soortvan(knop);
    return s ? vertaalknop(QString::fromUtf8(s->engels)).toStdString() : std::string();
}

int antwoordzonderscherm(TMsgDlgButtons knoppen)
{
    static constexpr std::array<TMsgDlgBtn, 12> volgorde{mbOK,    mbYes,    mbYesToAll, mbAll,
                                                         mbIgnore, mbNo,    mbNoToAll,  mbClose,
                                                         mbCancel, mbAbort, mbRetry,    mbHelp};
    // Each value in the order has a table row, so soortvan is not null here. Help is skipped
    // because it has no result: a mask of Help alone ends in mrCancel. Retry with Cancel also
    // gives mrCancel, Yes with No gives mrYes.
    for (TMsgDlgBtn k : volgorde)
        if ((knoppen & k) && soortvan(k)->resultaat != mrNone)
            return soortvan(k)->resultaat;
    return mrCancel;
}

void TaalAveCharSize(const QFont& font, int& breedte, int& hoogte)
{
    const QFontMetrics fm(font);
    // The 52 letters are measured as one string and the division drops the fraction: 370 pixels
    // gives 7.
    breedte = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    hoogte = fm.height();
}

QDialog* TaalCreateMessageDialog(const std::string& tekst, const std::string& caption, TMsgDlgType type,
                                 TMsgDlgButtons knoppen, int helpcontext, int left, int top)
{
    // Callers must allow for null here. The dialog has no parent, so whoever receives it must
    // delete it.
    if (!heeftscherm())
        return nullptr;
    auto* d = new tmeldingvenster;
    d->setWindowTitle(QString::fromStdString(caption.empty() ? titelvantype(type) : caption));

    auto* rooster = new QGridLayout(d);
    // Keeps the box at the size its contents ask for; the user cannot resize it.
    rooster->setSizeConstraint(QLayout::SetFixedSize);
    rooster->setHorizontalSpacing(16);
    rooster->setVerticalSpacing(16);
    if (type != mtCustom) {
        auto* icoon = new QLabel(d);
        icoon->setObjectName(QStringLiteral("icoon"));
        icoon->setProperty("soort", static_cast<int>(type));
        const int maat = d->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, d);
        icoon->setPixmap(d->style()->standardIcon(icoonvan(type), nullptr, d).pixmap(maat, maat));
        rooster->addWidget(icoon, 0, 0, Qt::AlignTop);
    }

    auto* label = new QLabel(d);
    label->setObjectName(QStringLiteral("tekst"));
    // Messages quote file names and user text: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(tekst));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        int kb = 0, kh = 0;
        TaalAveCharSize(label->font(), kb, kh);
        // Line breaks in the text count, so this is the width of the longest line. Only a text
        // wider than 60 average characters is wrapped: at 7 pixels each, that is above 420.
        const int breedst = QFontMetrics(label->font()).size(0, label->text()).width();
        const int grens = 60 * kb;
        if (breedst > grens) {
            label->setWordWrap(true);
            label->setFixedWidth(grens);
        }
    }
    rooster->addWidget(label, 0, 1, Qt::AlignVCenter);

    auto* rij = new QHBoxLayout;
    rij->addStretch();
    QPushButton* standaard = nullptr;
    QPushButton* eerste = nullptr;
    for (const auto& s : knopsoorten) {
        if (!(knoppen & s.knop))
            continue;
        auto* b = new QPushButton(QString::fromUtf8(s.engels), d);
        // Identifies the button for knopvan below, independent of its caption.
        b->setProperty("knop", static_cast<unsigned>(s.knop));
        // Help gets no connection, so clicking it leaves the box open.
        if (s.resultaat != mrNone) {
            const int r = s.resultaat;
            QObject::connect(b, &QPushButton::clicked, d, [d, r] { d->done(r); });
        }
        rij->addWidget(b);
        if (!eerste)
            eerste = b;
    }
    rij->addStretch();
    rooster->addLayout(rij, 1, 0, 1, 2);

    // Default and escape buttons as the class library picks them.
    auto knopvan = [d](TMsgDlgBtn k) -> QPushButton* {
        for (auto* b : d->findChildren<QPushButton*>())
            if (b->property("knop").toUInt() == k)
                return b;
        return nullptr;
    };
    // The first one present wins. Yes/No/Cancel gets Yes as default and Cancel for Escape; a box
    // with OK alone uses it for both.
    for (TMsgDlgBtn k : {mbOK, mbYes, mbRetry})
        if (!standaard)
            standaard = knopvan(k);
    if (!standaard)
        standaard = eerste;
    // Still null when the mask holds no known button.
    if (standaard) {
        standaard->setDefault(true);
        standaard->setFocus();
    }
    for (TMsgDlgBtn k : {mbCancel, mbNo, mbOK})
        if (!d->escapeknop)
            d->escapeknop = knopvan(k);

    for (auto* b : d->findChildren<QAbstractButton*>())
        b->setText(vertaalknop(b->text()));

    // A coordinate below zero counts as not given and is centred when the other one is set: left
    // 100 with top -1 puts x at 100 and y in the middle. The size must be settled first, since the
    // centring uses it.
    if (left > -1 || top > -1) {
        d->adjustSize();
        QPoint p = midden(d->size());
        if (left > -1)
            p.setX(left);
        if (top > -1)
            p.setY(top);
        d->move(p);
    }
    return d;
}

int TaalMessageDlg(const std::string& tekst, const std::string& caption, TMsgDlgType type,
                   TMsgDlgButtons knoppen, int helpcontext)
{
    // Settled before the handler is called, so a handler sees the same title as the dialog would
    // show.
    const std::string titel = caption.empty() ? titelvantype(type) : caption;
    if (meldingafhandelaar)
        return meldingafhandelaar(tekst, titel, type, knoppen);
    if (!heeftscherm()) {
        std::fprintf(stderr, "%s%s%s\n", titel.c_str(), titel.empty() ? "" : ": ", tekst.c_str());
        return antwoordzonderscherm(knoppen);
    }
    std::unique_ptr<QDialog> d(TaalCreateMessageDialog(tekst, titel, type, knoppen, helpcontext, -1, -1));
    return d->exec();
}

void toonbericht(const tbericht& b)
{
    if (b.leeg())
        return;
    // Any kind other than an error or information is shown as a warning.
    const TMsgDlgType type = b.soort == tberichtsoort::fout          ? mtError
                             : b.soort == tberichtsoort::informatie ? mtInformation
                                                                     : mtWarning;
    TaalMessageDlg(b.tekst, "", type, mbOK);
}

namespace {
// Whatever links the message box has it report the plain skeleton's
// messages from the start.
[[maybe_unused]] const bool berichtmelderaan = (zetberichtmelder(toonbericht), true);
} // namespace

bool TaalInputQuery(const std::string& caption, const std::string& prompt, std::string& waarde)
{
    if (invoerafhandelaar)
        return invoerafhandelaar(caption, prompt, waarde);
    if (!heeftscherm()) {
        std::fprintf(stderr, "%s: %s (geen invoer mogelijk)\n", caption.c_str(), prompt.c_str());
        return false;
    }

    QDialog d;
    d.setWindowTitle(QString::fromStdString(caption));
    int kb = 0, kh = 0;
    TaalAveCharSize(d.font(), kb, kh);
    // Positions are in dialog units, a quarter of the average character width and an eighth of its
    // height, so the layout grows with the font. At 7 by 16 pixels, 180 by 63 units becomes 315 by
    // 126.
    auto h = [kb](int x) { return muldiv(x, kb, 4); };
    auto v = [kh](int y) { return muldiv(y, kh, 8); };
    d.setFixedSize(h(180), v(63));
    d.move(midden(d.size()));

    auto* label = new QLabel(&d);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(prompt));
    label->move(h(8), v(8));
    label->adjustSize();

    auto* edit = new QLineEdit(&d);
    // The limit holds for the starting value too: a longer one is cut to 255 characters.
    edit->setMaxLength(255);
    edit->setText(QString::fromStdString(waarde));
    edit->setGeometry(h(8), v(19), h(164), edit->sizeHint().height());
    edit->selectAll();
    edit->setFocus();

    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(h(38), v(41), h(50), v(14));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), &d);
    annuleren->setGeometry(h(92), v(41), h(50), v(14));
    // Keeps Enter on OK, even while this button has the focus.
    annuleren->setAutoDefault(false);
    QObject::connect(annuleren, &QPushButton::clicked, &d, &QDialog::reject);

    // Escape and the close box end here as well, and the caller's text is left untouched.
    if (d.exec() != QDialog::Accepted)
        return false;
    waarde = edit->text().toStdString();
    return true;
}
