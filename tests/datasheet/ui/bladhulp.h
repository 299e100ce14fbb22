#pragma once
// A data sheet on a data set of the test, shown offscreen, with the message
// box and the file dialogs answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <deque>
#include <string>

#include "core/profile/instelobject.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/startdatablad.h"
#include "output/ui/bestandsdialogen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/meldingvanger.h"

class Bladproef : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorige_ = huidigesetup;
        vorigeplot_ = dataplotsetup;
        huidigesetup = nullptr;
        dataplotsetup = nullptr;
        analysesetup = nullptr;
        profiel_ = *actiefprofiel;
        zetbestandsantwoord([this](tbestandsdialoog& d) {
            gevraagd.push_back(d.naam);
            if (bestandsnamen.empty())
                return false;
            d.FileName = bestandsnamen.front();
            bestandsnamen.pop_front();
            return true;
        });
    }
    void TearDown() override
    {
        delete blad.data();
        delete huidigesetup;
        if (dataplotsetup != vorigeplot_)
            delete dataplotsetup;
        huidigesetup = vorige_;
        dataplotsetup = vorigeplot_;
        analysesetup = nullptr;
        *actiefprofiel = profiel_;
        zetbestandsantwoord(nullptr);
        zetvariabeleontwerper(nullptr);
        lettergroottestap = 0;
    }

    // Shows a sheet on the data set (null: none) in data-analysis mode.
    Tppnform& open(std::unique_ptr<tsetup> d, bool zorovuze = false)
    {
        huidigesetup = d.release();
        blad = new Tppnform();
        blad->dataplotmodus = zorovuze ? 1 : 0;
        blad->prepareform();
        blad->prepareformulier();
        blad->setWindowState(Qt::WindowNoState);
        blad->resize(1000, 640);
        blad->show();
        QApplication::processEvents();
        return *blad;
    }

    // Types the text into the grid's current cell, key by key, as a user does.
    static void typ(TDrawGrid* grid, const QString& tekst)
    {
        for (const QChar c : tekst) {
            QWidget* doel = grid->EditorShowing() ? static_cast<QWidget*>(grid->InplaceEditor()) : grid;
            const int key = c == u'\r' ? int(Qt::Key_Return) : c == QChar(27) ? int(Qt::Key_Escape) : int(c.toUpper().unicode());
            const QString t = c == QChar(27) ? QString(QChar(27)) : QString(c);
            QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier, t);
            QApplication::sendEvent(doel, &in);
            QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier, t);
            QApplication::sendEvent(doel, &uit);
        }
        QApplication::processEvents();
    }

    static std::string celtekst(const tvariabele* v, int record)
    {
        std::string t;
        bool isgetal = false, rechts = false;
        huidigesetup->geefwaardetekst(v, huidigesetup->personen->Items(record), t, isgetal, rechts);
        return t;
    }

    QPointer<Tppnform> blad;
    tmeldingvanger vanger;
    std::deque<std::string> bestandsnamen;  // answers of the file dialogs, in order
    std::vector<std::string> gevraagd;      // the dialogs that were asked, by name

private:
    tsetup* vorige_ = nullptr;
    tsetup* vorigeplot_ = nullptr;
    tinstelobject profiel_;
};
