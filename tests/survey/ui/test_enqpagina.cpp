// The designer's page editor: where its lines break, and the properties
// dialog of its tables, both through save and reopen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <QTreeWidget>

#include "output/ui/bestandsdialogen.h"
#include "output/ui/richviewform.h"
#include "survey/document/enquete.h"
#include "survey/ui/enqmaakform.h"
#include "tests/meldingvanger.h"

using namespace enq;

namespace {

struct tpaginaenquete {
    explicit tpaginaenquete(std::unique_ptr<tenquete> e) { huidigeenquete = std::move(e); }
    ~tpaginaenquete() { huidigeenquete.reset(); }
};

struct tpaginabestand {
    explicit tpaginabestand(std::string naam)
    {
        zetbestandsantwoord([naam](tbestandsdialoog& d) {
            d.FileName = naam;
            return true;
        });
    }
    ~tpaginabestand() { zetbestandsantwoord(nullptr); }
};

void laatzien(QWidget& w)
{
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The lines of the document's first block with text.
int regelsvan(const QTextDocument& doc, const QString& begin)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(begin))
            return b.layout()->lineCount();
    return -1;
}

// What a teacher types on the page in the editor: a short line and a
// paragraph that takes two lines at the editor's width.
void typpagina(Tenqmaakform& f, const QString& kort, const QString& lang)
{
    f.editor->setFocus();
    QTextCursor c = f.editor->textCursor();
    c.movePosition(QTextCursor::End);
    f.editor->setTextCursor(c);
    auto typ = [&](Qt::Key toets, const QString& tekst) {
        QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
        QApplication::sendEvent(f.editor, &e);
    };
    for (const QChar t : kort)
        typ(Qt::Key_unknown, QString(t));
    typ(Qt::Key_Return, QStringLiteral("\r"));
    for (const QChar t : lang)
        typ(Qt::Key_unknown, QString(t));
}

} // namespace

// The page wraps where the runner will wrap it: at the editor's width, on
// the first page shown, after a resize and after the survey is reopened.
TEST(Enqpagina, TekstbreedteVolgtHetVenster)
{
    QTemporaryDir tmp;
    const std::string pad = tmp.path().toStdString() + "/welkom.poll";
    // Both windows begin at the start panel, as the program opens them.
    tpaginaenquete h(nullptr);
    tmeldingvanger vanger;
    Tenqmaakform f;
    f.prepareform();
    f.resize(1000, 700);
    laatzien(f);
    f.nieuweknop->click();
    // The teacher types on the page shown first, the opening.
    const QString kort = QStringLiteral("Welkom bij de enquête over de school");
    QString lang;
    while (QFontMetrics(f.editor->document()->defaultFont()).horizontalAdvance(lang) <
           f.editor->viewport()->width() * 3 / 2)
        lang += QStringLiteral("Een zin die doorloopt. ");
    typpagina(f, kort, lang.trimmed());
    auto volgt = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        EXPECT_EQ(f.editor->lineWrapMode(), QTextEdit::WidgetWidth);
        EXPECT_NEAR(f.editor->document()->textWidth(), f.editor->viewport()->width(), 1.0);
        EXPECT_EQ(regelsvan(*f.editor->document(), kort), 1);
    };
    volgt("getypt");
    EXPECT_EQ(regelsvan(*f.editor->document(), QStringLiteral("Een zin")), 2);
    f.resize(800, 700);
    QApplication::processEvents();
    volgt("smaller");
    {
        tpaginabestand kies(pad);
        ASSERT_TRUE(f.opslaanals());
    }
    huidigeenquete.reset();
    Tenqmaakform g;
    g.prepareform();
    g.resize(1000, 700);
    laatzien(g);
    {
        tpaginabestand kies(pad);
        g.bestaandeknop->click();
    }
    EXPECT_NEAR(g.editor->document()->textWidth(), g.editor->viewport()->width(), 1.0);
    EXPECT_EQ(regelsvan(*g.editor->document(), kort), 1);
    EXPECT_TRUE(vanger.teksten.empty());
}
