#pragma once
// Presses every button of a module window: the window is opened by its
// starter, offscreen, every enabled push and tool button and every menu item
// is pressed once in order, and the window is then closed by its frame.
// Message boxes get their cancel button (No, then OK, when there is none),
// other dialogs are cancelled, input prompts too; an open dialog gets a file
// of its kind from tests/data, and the same press then a damaged one; a save
// dialog gets a name in a scratch folder. After each press the window's
// timers run for a few ticks. Buttons that close the window ("Sluiten")
// are left to the frame.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "output/ui/bestandsdialogen.h"
#include "platform/openurl.h"
#include "platform/taal.h"
#include "shell/base/gedeeldevensters.h"
#include "shell/base/modulestart.h"

struct tknoppenmodule {
    int32_t code;
    const char* naam;
    const char* titel = "";
    int32_t pagina = -1;
    tstarter starter = nullptr; // null: the one its library registered
    // Buttons and items left out, by object name or text, each with its reason
    // in a comment where the list is made.
    std::vector<std::string> overslaan = {};
};

struct tknoppenrit {
    int knoppen = 0, menuitems = 0, dialogen = 0, meldingen = 0, bestanden = 0, overgeslagen = 0;
    bool geopend = false, zelfgesloten = false;
    std::string sluiter;            // the button or item after which the window had closed
    std::vector<std::string> soorten; // the dialogs that were cancelled
    std::vector<std::string> weggelaten; // the buttons and items not pressed
};

namespace knoppenhulp {

inline QString zondersnel(QString t)
{
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

// Buttons and items that close the window are left to the frame.
inline bool sluit(const QStringList& teksten, const QString& naam)
{
    static const QRegularExpression tekstsluit(
        QStringLiteral("^(sluit|sluiten|afsluiten|verlaten|verlaat|einde|klaar|ok|annuleren|terug naar)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression naamsluit(QStringLiteral("(sluit|close|annuleer|cancel)"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& t : teksten)
        if (tekstsluit.match(zondersnel(t)).hasMatch())
            return true;
    return naamsluit.match(naam).hasMatch();
}

// Reachable by the user: no part of its way up is hidden on purpose, except
// the pages of a page control.
inline bool bereikbaar(const QWidget* w, const QWidget* venster)
{
    for (; w && w != venster; w = w->parentWidget()) {
        if (w->isWindow())
            return false;
        const bool verborgen = w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (verborgen && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return w == venster;
}

inline void wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

// The kind a file dialog asks for: its default extension, else the first
// pattern of its filter.
inline std::string soortvan(const tbestandsdialoog& d)
{
    if (!d.standaardextensie.empty() && d.standaardextensie != "*")
        return d.standaardextensie;
    static const QRegularExpression patroon(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const auto m = patroon.match(QString::fromStdString(d.filter));
    return m.hasMatch() ? m.captured(1).toLower().toStdString() : std::string();
}

// A fixture of that kind from tests/data; empty when there is none.
inline QString voorbeeldbestand(const std::string& soort)
{
    static std::map<std::string, QString> gevonden;
    if (auto it = gevonden.find(soort); it != gevonden.end())
        return it->second;
    QStringList namen;
    QDirIterator it(QStringLiteral(QBX_TESTDATA), {QStringLiteral("*.") + QString::fromStdString(soort)}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << it.next();
    namen.sort();
    static const QRegularExpression kapot(QStringLiteral("(besch|kapot|fout|bad|damag|trunc|afgekapt|leeg|ongeldig|nieuwer)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString keuze;
    for (const QString& n : namen)
        if (!kapot.match(QFileInfo(n).fileName()).hasMatch()) {
            keuze = n;
            break;
        }
    return gevonden[soort] = keuze;
}

} // namespace knoppenhulp

// Drives one module window; returns what was pressed.
inline tknoppenrit drukalleknoppen(const tknoppenmodule& m)
{
    using namespace knoppenhulp;
    tknoppenrit rit;
    QTemporaryDir kladmap;
    bool afsluiten = false;
    int bestandsvragen = 0;
    std::map<std::string, int> gevraagd; // open dialogs per kind

    // A fixture of the kind, and at the next ask the same cut in half with
    // nonsense after it.
    int opgeslagen = 0;
    auto kies = [&](const std::string& soort) {
        const QString goed = knoppenhulp::voorbeeldbestand(soort);
        const int keer = gevraagd[soort]++;
        // A copy, so that a save to the name it was opened from leaves the fixture be.
        if (keer % 2 == 0 && !goed.isEmpty()) {
            const QString kopie = kladmap.filePath(QFileInfo(goed).fileName());
            QFile::remove(kopie);
            QFile::copy(goed, kopie);
            QFile::setPermissions(kopie, QFile::permissions(kopie) | QFileDevice::WriteOwner);
            return kopie;
        }
        QByteArray inhoud;
        if (QFile f(goed); !goed.isEmpty() && f.open(QIODevice::ReadOnly))
            inhoud = f.readAll().left(f.size() / 2);
        inhoud += QByteArray("\xff\x00\x7f\x80 kapot \x01\x02\x03\xfe", 16).repeated(5);
        const QString naam = kladmap.filePath(QStringLiteral("kapot.") + QString::fromStdString(soort));
        QFile uit(naam);
        uit.open(QIODevice::WriteOnly | QIODevice::Truncate);
        uit.write(inhoud);
        return naam;
    };
    auto bewaarnaam = [&](const std::string& soort) {
        return kladmap.filePath(QStringLiteral("knop%1.").arg(++opgeslagen) + QString::fromStdString(soort));
    };

    zetmeldingafhandelaar([&](const std::string&, const std::string&, TMsgDlgType, TMsgDlgButtons knoppen) {
        ++rit.meldingen;
        if (!afsluiten && (knoppen & mbCancel))
            return static_cast<int>(mrCancel);
        if (knoppen & mbNo)
            return static_cast<int>(mrNo);
        return antwoordzonderscherm(knoppen);
    });
    zetinvoerafhandelaar([](const std::string&, const std::string&, std::string&) { return false; });
    zetopenurlafhandelaar([](const std::string&) { return true; });
    zetstartprogramma("/bin/true");
    zetbestandsantwoord([&](tbestandsdialoog& d) {
        ++bestandsvragen;
        ++rit.bestanden;
        const std::string soort = soortvan(d);
        if (afsluiten || soort.empty())
            return false;
        if (d.soort == tbestandsdialoog::opslaan) {
            d.FileName = bewaarnaam(soort).toStdString();
            return true;
        }
        d.FileName = kies(soort).toStdString();
        return true;
    });

    QPointer<QDialog> venster;
    // The dialog being answered and how often; a new one, or the same one
    // shown again, starts afresh.
    QPointer<QDialog> beantwoord;
    int pogingen = 0;
    QTimer beantwoorder;
    QObject::connect(&beantwoorder, &QTimer::timeout, [&] {
        if (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            return;
        }
        if (beantwoord && !beantwoord->isVisible())
            beantwoord = nullptr;
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == venster || !venster || !d->isVisible())
            return;
        if (d != beantwoord) {
            beantwoord = d;
            pogingen = 0;
        }
        const int keer = pogingen++;
        auto* fd = qobject_cast<QFileDialog*>(d);
        if (keer == 0 && fd && !afsluiten) {
            static const QRegularExpression patroon(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
            std::string soort = fd->defaultSuffix().toStdString();
            for (const QString& f : fd->nameFilters())
                if (const auto p = patroon.match(f); soort.empty() && p.hasMatch())
                    soort = p.captured(1).toLower().toStdString();
            ++rit.bestanden;
            rit.soorten.push_back("QFileDialog:" + soort);
            if (!soort.empty()) {
                ++bestandsvragen;
                fd->selectFile(fd->acceptMode() == QFileDialog::AcceptSave ? bewaarnaam(soort) : kies(soort));
                // From outside this timer, which must answer what the dialog may ask next.
                QTimer::singleShot(0, fd, [fd] { static_cast<QDialog*>(fd)->accept(); });
                return;
            }
        }
        if (keer == 0) {
            ++rit.dialogen;
            rit.soorten.push_back(d->metaObject()->className());
            // Its own cancel button where it has one, as the user would.
            QAbstractButton* annuleer = nullptr;
            for (QDialogButtonBox* rij : d->findChildren<QDialogButtonBox*>())
                if (QAbstractButton* b = rij->button(QDialogButtonBox::Cancel); b && b->isEnabled() && rij->window() == d)
                    annuleer = b;
            QPointer<QAbstractButton> knop = annuleer;
            QTimer::singleShot(0, d, [d, knop] {
                if (knop)
                    knop->click();
                else
                    d->reject();
            });
        } else if (keer == 1) {
            QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
        } else if (keer > 10) {
            ADD_FAILURE() << m.code << ": a dialog that cannot be cancelled: "
                          << d->metaObject()->className() << " " << d->windowTitle().toStdString();
            d->hide();
        }
    });
    beantwoorder.start(5);

    auto overslaan = [&](const QString& tekst, const QString& hint, const QString& naam) {
        for (const std::string& s : m.overslaan)
            if (const QString t = QString::fromStdString(s); t == naam || t == zondersnel(tekst) || t == hint)
                return true;
        return false;
    };

    auto druk = [&](const QString& wat, const std::function<void()>& actie) {
        const int voor = bestandsvragen;
        actie();
        wacht(15);
        // An open dialog that was answered with a fixture gets the damaged one next.
        if (venster && venster->isVisible() && bestandsvragen > voor) {
            actie();
            wacht(15);
        }
        if (!venster || !venster->isVisible())
            rit.sluiter = wat.toStdString();
    };

    QTimer::singleShot(0, [&] {
        QElapsedTimer geduld;
        geduld.start();
        while (!(venster = qobject_cast<QDialog*>(QApplication::activeModalWidget())) && geduld.elapsed() < 5000)
            wacht(5);
        if (!venster)
            return;
        rit.geopend = true;
        QDialog* const v = venster;
        std::vector<QPointer<QAbstractButton>> knoppen;
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->window() == v &&
                !qobject_cast<QTabBar*>(b->parentWidget()) && !b->objectName().startsWith(QLatin1String("qt_")) &&
                QString::fromLatin1(b->metaObject()->className()) != QLatin1String("QToolBarExtension"))
                knoppen.emplace_back(b);
        for (const QPointer<QAbstractButton>& b : knoppen) {
            if (!venster || !venster->isVisible())
                break;
            if (!b || !b->isEnabled() || !bereikbaar(b, v))
                continue;
            if (sluit({b->text(), b->toolTip(), b->accessibleName()}, b->objectName()) || overslaan(b->text(), b->toolTip(), b->objectName())) {
                ++rit.overgeslagen;
                rit.weggelaten.push_back((b->text().isEmpty() ? b->toolTip() : zondersnel(b->text())).toStdString());
                continue;
            }
            ++rit.knoppen;
            druk(QString::fromLatin1(b->metaObject()->className()) + QLatin1Char(' ') + b->objectName() + QLatin1Char('/') +
                     zondersnel(b->text()) + QLatin1Char('/') + b->toolTip(), [&] {
                if (b && b->isEnabled())
                    b->click();
            });
        }
        std::vector<QPointer<QAction>> items;
        std::set<QAction*> gezien;
        if (venster)
            for (QMenu* menu : v->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && !a->menu() && gezien.insert(a).second)
                        items.emplace_back(a);
        for (const QPointer<QAction>& a : items) {
            if (!venster || !venster->isVisible())
                break;
            if (!a || !a->isEnabled() || !a->isVisible())
                continue;
            if (sluit({a->text(), a->toolTip()}, a->objectName()) || overslaan(a->text(), a->toolTip(), a->objectName())) {
                ++rit.overgeslagen;
                rit.weggelaten.push_back(zondersnel(a->text()).toStdString());
                continue;
            }
            ++rit.menuitems;
            druk(a->objectName() + QLatin1Char('/') + zondersnel(a->text()), [&] {
                if (a && a->isEnabled())
                    a->trigger();
            });
        }
        rit.zelfgesloten = !venster || !venster->isVisible();
        afsluiten = true;
        if (venster && venster->isVisible())
            venster->close();
        if (venster && venster->isVisible()) {
            ADD_FAILURE() << m.code << ": the window did not close by its frame";
            venster->done(QDialog::Rejected);
        }
    });

    const tmodulestart rij{m.code, m.naam, m.titel, m.pagina};
    const QElapsedTimer duur = [] { QElapsedTimer t; t.start(); return t; }();
    const tstarter starter = m.starter ? m.starter : geregistreerdestarter(m.code);
    EXPECT_TRUE(starter) << m.code << ": no starter";
    if (starter)
        starter(rij);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    beantwoorder.stop();
    EXPECT_TRUE(rit.geopend) << m.code << " " << m.naam << ": no window opened";
    EXPECT_FALSE(venster) << m.code << ": the window was not freed";
    std::string soorten, weggelaten;
    for (const std::string& s : rit.soorten)
        soorten += " " + s;
    for (const std::string& s : rit.weggelaten)
        weggelaten += (weggelaten.empty() ? " (" : ", ") + s;
    if (!weggelaten.empty())
        weggelaten += ")";
    std::printf("[ knoppen  ] %d %s: %d knoppen, %d menu-items gedrukt, %d overgeslagen%s; %d dialogen%s, %d meldingen, "
                "%d bestandsvragen%s%s (%lld ms)\n",
                m.code, m.naam, rit.knoppen, rit.menuitems, rit.overgeslagen, weggelaten.c_str(), rit.dialogen, soorten.c_str(),
                rit.meldingen, rit.bestanden, rit.zelfgesloten ? "; sloot zelf na " : "", rit.sluiter.c_str(),
                static_cast<long long>(duur.elapsed()));
    std::fflush(stdout);

    zetmeldingafhandelaar(nullptr);
    zetinvoerafhandelaar(nullptr);
    zetopenurlafhandelaar(nullptr);
    zetstartprogramma("");
    zetbestandsantwoord(nullptr);
    ruimgedeeldevenstersop();
    return rit;
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Every window of a library, one after another, in a process of its own:
// the documents the windows read stay out of the other tests. The leaks are
// checked before that process ends.
inline void drukalleknoppen(const std::vector<tknoppenmodule>& modules)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const tknoppenmodule& m : modules) {
                SCOPED_TRACE(m.code);
                drukalleknoppen(m);
            }
#if defined(__SANITIZE_ADDRESS__)
            __lsan_do_leak_check();
#endif
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
