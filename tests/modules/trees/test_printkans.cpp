// "Printen Kansboom": handouts of both trees to PDF, on a whole and a half
// page, with and without texts, and refused when printing is forbidden.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

#include "modules/trees/kansboom.h"
#include "modules/trees/ui/printkansform.h"
#include "modules/trees/vrijeboom.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

// Prints a regular tree and a free tree through Tprintkansform and reads the PDF back from the
// path omgeving.pdf() gives. Each handout case removes that PDF, prints, counts the pages and
// offers the file to bewaar. The regular tree is printed from a copy, the free tree from the
// document itself. The last step switches printing off and goes through the form's button.
QByteArray leespdf(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps a copy of each PDF for looking at when QBX_PDFMAP is set.
void bewaar(const QString& pad, const char* naam)
{
    const QByteArray map = qgetenv("QBX_PDFMAP");
    // QFile::copy does not overwrite, so a PDF of the same name already in the folder stays.
    if (!map.isEmpty())
        QFile::copy(pad, QString::fromUtf8(map) + "/" + naam + ".pdf");
}

} // namespace

TEST(Printkans, RegelmatigeBoomHeleEnHalvePagina)
{
    const tuitvoeromgeving omgeving;
    tboom b;
    b.stappen = 3;
    b.aantaltakken = 3;
    b.toontabel = true;
    b.bouw();
    struct geval {
        bool half, teksten;
        const char* naam;
    };
    for (const auto& g : {geval{false, true, "regelmatig-heel"}, geval{true, false, "regelmatig-half-leeg"}}) {
        // kopie owns the copy and f holds a raw pointer to it; f, declared later, is destroyed
        // first.
        auto kopie = tboom::printkopie(b);
        Tprintkansform f;
        f.kansboom = kopie.get();
        f.huidigeboomvenster = &b;
        f.halvepagina->setChecked(g.half);
        f.CheckBox2->setChecked(g.teksten);
        // Without this a failed print could pass on the PDF of the previous case.
        QFile::remove(omgeving.pdf());
        ASSERT_TRUE(f.printen()) << g.naam;
        const QByteArray pdf = leespdf(omgeving.pdf());
        EXPECT_EQ(pdfpaginas(pdf), 1) << g.naam;
        bewaar(omgeving.pdf(), g.naam);
        // The copy's switches are back as they were.
        EXPECT_FALSE(kopie->toonteksten);
        // A canvas left set would outlast the print job it belonged to.
        EXPECT_EQ(kopie->canvas, nullptr);
    }
}

TEST(Printkans, VrijeBoomEnPrintpoort)
{
    const tuitvoeromgeving omgeving;
    tfreeboom b;
    b.maakstandaard(2, 2);
    b.wortel->aantal = 100;
    b.wortelaantal();
    b.toonaantallen = b.toonkansen = b.toontabel = true;
    b.geenkansen = false;
    b.maaknetteboom();
    b.plaatsboom();
    b.inbeeld();
    struct geval {
        bool half, teksten;
        const char* naam;
    };
    for (const auto& g : {geval{false, true, "vrij-heel"}, geval{true, false, "vrij-half-leeg"}}) {
        Tprintkansform f;
        f.vrijeboomdoc = &b;
        f.halvepagina->setChecked(g.half);
        f.CheckBox2->setChecked(g.teksten);
        QFile::remove(omgeving.pdf());
        ASSERT_TRUE(f.printen()) << g.naam;
        EXPECT_EQ(pdfpaginas(leespdf(omgeving.pdf())), 1) << g.naam;
        bewaar(omgeving.pdf(), g.naam);
        // Both cases print the same b, so the texts switched off for the second must be on again
        // afterwards.
        EXPECT_TRUE(b.toonteksten);
        EXPECT_TRUE(b.toonkansen);
    }
    tmeldingvanger meldingen;
    const tprintschakelaar uit(false);
    // Clears the loop's last PDF, or the check that no file exists would fail.
    QFile::remove(omgeving.pdf());
    Tprintkansform f;
    f.vrijeboomdoc = &b;
    f.printknop->click();
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Printen niet toegestaan"}));
    EXPECT_FALSE(QFile::exists(omgeving.pdf()));
}
