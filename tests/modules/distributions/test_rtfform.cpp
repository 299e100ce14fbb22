// The conclusion window: saving (and a save that fails), the clipboard,
// printing through the gate, and what LibreOffice makes of a saved file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <string>
#include <vector>

#include "core/bestandsnamen.h"
#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/uitgewerkt.h"
#include "modules/distributions/ui/rtfform.h"
#include "output/ui/printer.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/conclusiehulp.h"
#include "tests/modules/distributions/profielproef.h"

namespace {

// Feeds a conclusion window the RTF of a worked binomial test and checks what comes out of it
// through its save routine and its buttons. rfrtf makes that RTF the way the application does:
// conclusion lines, converted in place by tekstnaarrtf, then joined with line ends. The fixture
// loads it before each test, and all output goes to a temporary folder.
QByteArray rfrtf(const std::string& onderwerp)
{
    std::vector<std::string> r = binomiaalconclusie(muntconclusie(onderwerp));
    tekstnaarrtf(r);
    QByteArray b;
    for (const auto& l : r)
        b += QByteArray::fromStdString(l) + "\r\n";
    return b;
}

} // namespace

class Rtfform : public tprofielproef {
protected:
    QTemporaryDir map;
    Trtfform v;
    void SetUp() override
    {
        tprofielproef::SetUp();
        // The subject holds braces, which group text in RTF, and the UTF-8 bytes of é and €, so
        // each test also covers the escaping of such characters.
        v.laad(rfrtf("{munt} caf\xc3\xa9 \xe2\x82\xac"));
    }
    void TearDown() override
    {
        tprofielproef::TearDown();
        // The PDF path is set outside the window and would outlive the test, pointing into a
        // folder that is removed with the fixture.
        zetpdfbestand(QString());
    }
};

TEST_F(Rtfform, SavesRtfThatReadsBackAndSaysWhenItCannot)
{
    const std::string pad = map.filePath("conclusie.rtf").toStdString();
    ASSERT_TRUE(v.bewaarals(pad));
    // A second window reads the file, so the comparison rests on the bytes on disk and not on what
    // v still holds.
    Trtfform terug;
    QFile f(QString::fromStdString(pad));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    terug.laad(f.readAll());
    EXPECT_EQ(terug.RichEdit1->toPlainText(), v.RichEdit1->toPlainText());
    EXPECT_TRUE(terug.RichEdit1->toPlainText().contains(QString::fromUtf8("Onderwerp:   {munt} caf\xc3\xa9 \xe2\x82\xac")));

    // A folder that does not exist: said so, nothing written.
    tmeldingvanger vanger;
    EXPECT_FALSE(v.bewaarals(map.filePath("weg/conclusie.rtf").toStdString()));
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_NE(vanger.teksten[0].find("kan niet worden geschreven"), std::string::npos);
}

TEST_F(Rtfform, ClipboardHoldsRtfAndPlainText)
{
    v.BitBtn3->click();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->hasFormat("text/rtf"));
    EXPECT_TRUE(m->data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_EQ(m->text(), v.RichEdit1->toPlainText());
}

TEST_F(Rtfform, PrintsToPdfThroughTheGate)
{
    // The checks below look for a PDF file, which needs printing to go to a file.
    if (!printnaarpdf())
        GTEST_SKIP() << "a printer is installed";
    const QString pdf = map.filePath("conclusie.pdf");
    zetpdfbestand(pdf);
    {
        tmeldingvanger vanger;
        // The refusal comes first, with the path already set: a missing file then shows that the
        // gate stopped the printing.
        actiefprofiel->selbol_printen = false;
        v.BitBtn4->click();
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], "Printen niet toegestaan");
        EXPECT_FALSE(QFile::exists(pdf));
    }
    actiefprofiel->selbol_printen = true;
    v.BitBtn4->click();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

// LibreOffice, when installed, reads the saved file with its italics,
// subscripts, the arrow field and the pupil's text.
TEST_F(Rtfform, LibreOfficeReadsTheSavedConclusion)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString rtf = map.filePath("conclusie.rtf");
    ASSERT_TRUE(v.bewaarals(rtf.toStdString()));
    QProcess p;
    // A profile of its own in the temporary folder keeps the conversion apart from a LibreOffice
    // that is already running and from the user's settings.
    p.start(soffice, {"-env:UserInstallation=file://" + map.filePath("profiel"), "--headless", "--convert-to",
                      "html", "--outdir", map.path(), rtf});
    // Waits at most two minutes. Whether the conversion worked shows when the HTML file, named
    // after the RTF file, can be opened.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile f(map.filePath("conclusie.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QString::fromUtf8("{munt} caf\xc3\xa9 \xe2\x82\xac"))) << html.toStdString();
    // Italics may be written as a tag or as a style, and the arrow below as a character or an
    // entity, so either form will do.
    EXPECT_TRUE(html.contains("<i>") || html.contains("italic")) << html.toStdString();
    EXPECT_TRUE(html.contains("<sub>")) << html.toStdString();
    EXPECT_TRUE(html.contains(QString::fromUtf8("\u2190")) || html.contains("&larr;")) << html.toStdString();
}
