#pragma once
// Shared set-up of the output tests: printing into a PDF in a temporary
// folder, save dialogs answered by the test, the profile's print switch,
// and reading back what was written.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "core/profile/instelobject.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/printer.h"
#include "output/uitvoer.h"

inline QByteArray leesalles(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool schrijfalles(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

// Pages of a PDF that Qt wrote: one "/Type /Page" object each.
inline int pdfpaginas(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ")); }

// Printing switched on or off for one test.
class tprintschakelaar {
public:
    explicit tprintschakelaar(bool aan) : oud_(actiefprofiel->selbol_printen) { actiefprofiel->selbol_printen = aan; }
    ~tprintschakelaar() { actiefprofiel->selbol_printen = oud_; }

private:
    bool oud_;
};

// Prints go to pdf in a folder of the test; save dialogs are answered by
// `antwoord` (empty: Cancel); the output file is forgotten afterwards.
class tuitvoeromgeving {
public:
    tuitvoeromgeving()
    {
        zetpdfbestand(pdf());
        zetopslagkiezer([this](const topslagvraag& v) {
            vragen.push_back(v);
            return antwoord;
        });
    }
    ~tuitvoeromgeving()
    {
        zetpdfbestand(QString());
        zetopslagkiezer({});
        zetopenkiezer({});
        uitvoerbestand().sluit();
        uitvoerbestandsnaam.clear();
        uitvoerbestemming = bestemmingprinter;
    }
    QString pad(const QString& naam) const { return map.filePath(naam); }
    QString pdf() const { return map.filePath(QStringLiteral("uitvoer.pdf")); }

    QTemporaryDir map;
    topslagkeuze antwoord;
    std::vector<topslagvraag> vragen;
};
