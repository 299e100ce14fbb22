#include "core/ui/memoregels.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

// An empty memo holds no lines, but a memo of one blank line or a trailing
// line break holds a blank line: the documents keep that difference.
TEST(Memoregels, LinesAsTheMemoHoldsThem)
{
    struct Geval {
        const char* tekst;
        tstrings regels;
    };
    const Geval gevallen[] = {
        {"", {}},
        {"een", {"een"}},
        {"een\ntwee", {"een", "twee"}},
        {"een\n\ndrie", {"een", "", "drie"}},
        {"een\n", {"een", ""}},
        {"\n", {"", ""}},
        {"caf\xc3\xa9 \xe2\x82\xac", {"caf\xc3\xa9 \xe2\x82\xac"}},
    };
    QPlainTextEdit memo;
    for (const Geval& g : gevallen) {
        memo.setPlainText(QString::fromUtf8(g.tekst));
        EXPECT_EQ(memoregels(&memo), g.regels) << g.tekst;
        QPlainTextEdit terug;
        zetmemoregels(&terug, g.regels);
        EXPECT_EQ(terug.toPlainText().toStdString(), g.tekst);
    }
}
