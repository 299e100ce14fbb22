#pragma once
// The launch pads on a shown data sheet: every results window of the window
// table replaced by a fake opener that keeps what it is given, and the
// pickers answered by a script.
#include <QListWidget>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>

#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/lanceer.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "datasheet/ui/vensterregister.h"
#include "tests/datasheet/ui/bladhulp.h"

inline const std::vector<std::string>& allevensterklassen()
{
    static const std::vector<std::string> klassen = {
        venster::frequentietabel, venster::histogram, venster::taart, venster::dotplot, venster::steelblad,
        venster::lorenz, venster::showall, venster::boxplot, venster::kentallen, venster::kruistabel,
        venster::puntenwolk, venster::tijdreeks, venster::bulk, venster::tweebulk, venster::correlatie,
        venster::multipeleregressie, venster::xkaart, venster::pkaart, venster::discriminant,
        venster::paarsgewijs, venster::onafhankelijk, venster::rangcorrelatie, venster::anova, venster::anova2,
        venster::bootstrap, venster::randomisatie};
    return klassen;
}

inline std::vector<std::string> lijstteksten(const QListWidget* l)
{
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i)
        t.push_back(l->item(i)->text().toStdString());
    return t;
}

inline std::vector<std::string> keuzenamen(const tkeuzelijst& l)
{
    std::vector<std::string> t;
    for (const tkeuze& k : l)
        t.push_back(k.naam);
    return t;
}

// Answers every modal dialog that comes up: the next scripted action, or,
// when the script is empty, a cancel that the test sees as unexpected.
class tkiezerscript {
public:
    struct tgetoond {
        std::string titel;
        std::vector<std::string> kandidaten;  // the picker's candidate list
        std::string rol1, rol2;               // the two-variable picker's role boxes
        int helpcontext = 0;
    };
    std::vector<tgetoond> getoond;
    std::deque<std::function<void(QDialog*)>> acties;
    std::vector<std::string> onverwacht;

    tkiezerscript()
    {
        QObject::connect(&klok_, &QTimer::timeout, [this] { kijk(); });
        klok_.start(5);
    }

    // The first candidate (one picker), every candidate (many), the first two (two).
    static void kies(QDialog* d)
    {
        if (auto* e = dynamic_cast<Teenvarform*>(d)) {
            e->ListBox1->setCurrentRow(0);
            e->OKBtn->click();
        } else if (auto* v = dynamic_cast<Tveelvarform*>(d)) {
            v->IncAllBtnClick();
            v->OKBtn->click();
        } else if (auto* t = dynamic_cast<Ttweevarform*>(d)) {
            t->ListBox1->setCurrentRow(0);
            t->IncludeBtnClick();
            t->ListBox1->setCurrentRow(1);
            t->SpeedButton2Click();
            t->OKBtn->click();
        } else {
            d->accept();
        }
    }
    static void annuleer(QDialog* d) { d->reject(); }

private:
    void kijk()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == bezig_)
            return;
        bezig_ = d;
        tgetoond g;
        g.titel = d->windowTitle().toStdString();
        if (auto* e = dynamic_cast<Teenvarform*>(d)) {
            g.kandidaten = lijstteksten(e->ListBox1);
            g.helpcontext = e->HelpContext;
        } else if (auto* v = dynamic_cast<Tveelvarform*>(d)) {
            g.kandidaten = lijstteksten(v->SrcList);
            g.helpcontext = v->HelpContext;
        } else if (auto* t = dynamic_cast<Ttweevarform*>(d)) {
            g.kandidaten = lijstteksten(t->ListBox1);
            g.rol1 = t->Label1->text().toStdString();
            g.rol2 = t->Label3->text().toStdString();
            g.helpcontext = t->HelpContext;
        }
        getoond.push_back(g);
        if (acties.empty()) {
            onverwacht.push_back(g.titel);
            d->reject();
        } else {
            auto actie = std::move(acties.front());
            acties.pop_front();
            actie(d);
        }
        bezig_ = nullptr;
    }

    QTimer klok_;
    QDialog* bezig_ = nullptr;
};

// A sheet with the launch pads registered and every window a fake.
class Lanceerproef : public Bladproef {
protected:
    struct topening {
        std::string klasse;
        tvenstervraag vraag;
    };

    void SetUp() override
    {
        Bladproef::SetUp();
        koppellanceercommandos();
        for (const std::string& k : allevensterklassen())
            registreervenster(k, [this, k](tvenstervraag& v) {
                openingen.push_back({k, std::move(v)});
                const auto r = resultaat.find(k);
                return r == resultaat.end() ? 1 : r->second;
            });
    }
    void TearDown() override
    {
        for (const std::string& k : allevensterklassen())
            registreervenster(k, nullptr);
        for (const std::string& h : lanceerhandlers())
            zetdatabladcommando(h, nullptr);
        // The pickers outlive the data sets of the tests.
        tweevarform().zetpaar(nullptr, nullptr);
        eenvarform().gekozen = nullptr;
        eenvarform().ListBox1->clear();
        veelvarform().SrcList->clear();
        veelvarform().DstList->clear();
        tweevarform().ListBox1->clear();
        Bladproef::TearDown();
    }

    // Clicks the sheet's menu item.
    void klik(const char* item)
    {
        QAction* a = blad->menuitem(item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    const topening* laatste() const { return openingen.empty() ? nullptr : &openingen.back(); }

    std::vector<topening> openingen;
    std::map<std::string, int> resultaat;  // the modal result a fake gives; 1 otherwise
    tkiezerscript script;
};
