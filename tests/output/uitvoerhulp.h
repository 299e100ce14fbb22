#pragma once
// Shared set-up of the output tests: printing into a PDF in a temporary
// folder, save dialogs answered by the test, the profile's print switch,
// and reading back what was written.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>

#include <zip.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/profile/instelobject.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/printer.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "output/uitvoer.h"
#include "tests/dialooghulp.h"

inline QByteArray leesalles(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One part of a zip package (.docx, .odt); empty when it is not there.
inline QByteArray zipdeel(const QString& pad, const char* naam)
{
    int fout = 0;
    zip_t* za = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, &fout);
    if (!za)
        return {};
    QByteArray uit;
    zip_stat_t st;
    if (zip_stat(za, naam, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(za, naam, 0)) {
            uit.resize(qsizetype(st.size));
            zip_fread(f, uit.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(za);
    return uit;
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

// The destinations every table-driven output test goes through: the
// printer (a PDF file here), the printer when the profile forbids it, the
// output file, the clipboard and Word.
struct tuitvoergeval {
    const char* naam;
    int32_t bestemming;
    bool printen = true;
};
inline const tuitvoergeval uitvoergevallen[] = {
    {"printer", bestemmingprinter, true}, {"geweigerd", bestemmingprinter, false},
    {"bestand", bestemmingbestand, true}, {"klembord", bestemmingklembord, true},
    {"word", bestemmingword, true},
};

// One case: its own PDF and output file, an empty clipboard and an empty
// Word document, the print switch as the case says; afterwards `klopt`
// checks that `verwacht` arrived there and nowhere else.
class tuitvoerproef {
public:
    tuitvoerproef(tuitvoeromgeving& o, const tuitvoergeval& g) : o_(o), g_(g), printen_(g.printen)
    {
        QFile::remove(o.pdf());
        QFile::remove(bestand());
        uitvoerbestand().sluit();
        uitvoerbestandsnaam.clear();
        uitvoerbestemming = g.bestemming;
        o.antwoord = {bestand(), 0};
        if (QClipboard* k = QGuiApplication::clipboard())
            k->setText(QStringLiteral("oud"));
        woordform().sluitdocument(false);
    }
    QString bestand() const { return o_.pad(QStringLiteral("uitvoer.txt")); }
    // What the output file holds, in UTF-8.
    std::string bestandstekst() const { return cpnaarutf8(leesalles(bestand()).toStdString()); }
    static std::string wordtekst() { return woordform().bak().document().toPlainText().toStdString(); }
    static int wordplaatjes()
    {
        int n = 0;
        const QTextDocument& d = woordform().bak().document();
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        return n;
    }
    static std::string klembordtekst()
    {
        QClipboard* k = QGuiApplication::clipboard();
        return k ? k->text().toStdString() : std::string();
    }

    // The text `verwacht` went out to the case's destination only;
    // `meldingen` are the message box's texts meanwhile.
    void klopt(const std::string& verwacht, const std::vector<std::string>& meldingen) const
    {
        const bool pdf = QFileInfo::exists(o_.pdf()) && pdfpaginas(leesalles(o_.pdf())) > 0;
        const bool geweigerd = std::find(meldingen.begin(), meldingen.end(), "Printen niet toegestaan") != meldingen.end();
        EXPECT_EQ(pdf, g_.bestemming == bestemmingprinter && g_.printen) << g_.naam;
        EXPECT_EQ(geweigerd, !g_.printen) << g_.naam;
        const bool inbestand = QFileInfo::exists(bestand()) && bestandstekst().find(verwacht) != std::string::npos;
        EXPECT_EQ(inbestand, g_.bestemming == bestemmingbestand) << g_.naam << "\n" << bestandstekst();
        const bool inklembord = klembordtekst() != "oud" && klembordtekst().find(verwacht) != std::string::npos;
        EXPECT_EQ(inklembord, g_.bestemming == bestemmingklembord) << g_.naam << "\n" << klembordtekst();
        const bool inword = wordtekst().find(verwacht) != std::string::npos;
        EXPECT_EQ(inword, g_.bestemming == bestemmingword) << g_.naam << "\n" << wordtekst();
    }

private:
    tuitvoeromgeving& o_;
    const tuitvoergeval& g_;
    tprintschakelaar printen_;
};

// Answers the next "Tekstuitvoer" with the destination and OK.
inline void bijtekstuitvoer(int32_t bestemming)
{
    bijdialoog(
        [bestemming](QDialog* d) {
            auto* f = dynamic_cast<Tprintselform*>(d);
            ASSERT_NE(f, nullptr);
            f->items[bestemming]->click();
            f->BitBtn4->click();
        },
        true);
}
