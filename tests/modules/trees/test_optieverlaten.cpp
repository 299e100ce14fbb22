// The parameter fields of the option window are judged when the user leaves
// one or presses Enter, once: not again when the message box takes the
// focus, and not when a popup or another window does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <vector>

#include "modules/trees/ui/optieform.h"
#include "platform/taal.h"
#include "tests/decimaalkomma.h"

namespace {

// Answers each message as a real box would treat the field: the box takes
// the focus from it and gives it back when it closes.
class optv_boxneemtfocus {
public:
    std::vector<std::string> teksten;

    explicit optv_boxneemtfocus(QWidget* veld)
    {
        zetmeldingafhandelaar([this, veld](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons k) {
            teksten.push_back(t);
            if (teksten.size() < 5) { // a box that opened itself again would not end
                QFocusEvent uit(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(veld, &uit);
                QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(veld, &in);
            }
            return antwoordzonderscherm(k);
        });
    }
    ~optv_boxneemtfocus() { zetmeldingafhandelaar(nullptr); }
    optv_boxneemtfocus(const optv_boxneemtfocus&) = delete;
    optv_boxneemtfocus& operator=(const optv_boxneemtfocus&) = delete;
};

void optv_typ(QLineEdit* regel, const QString& tekst)
{
    regel->selectAll();
    for (const QChar c : tekst) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(regel, &toets);
    }
}

} // namespace

using Optieverlaten = tkommatest;

TEST_F(Optieverlaten, AFieldIsJudgedOnceWhenTheUserLeavesIt)
{
    Toptieform f;
    f.resize(1366, 700);
    f.prepareform();
    f.show();
    const QString inkracht = f.Edit1->text();
    optv_boxneemtfocus box(f.Edit1);
    optv_typ(f.Edit1, QStringLiteral("abc"));
    for (const Qt::FocusReason reden : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent uit(QEvent::FocusOut, reden);
        QApplication::sendEvent(f.Edit1, &uit);
        QFocusEvent in(QEvent::FocusIn, reden);
        QApplication::sendEvent(f.Edit1, &in);
    }
    EXPECT_TRUE(box.teksten.empty());
    EXPECT_EQ(f.Edit1->text(), "abc");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Edit1, &enter);
    EXPECT_EQ(box.teksten, std::vector<std::string>{"\"abc\" is geen getal."});
    EXPECT_EQ(f.Edit1->text(), inkracht);

    box.teksten.clear();
    optv_typ(f.Edit1, QStringLiteral("x1"));
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.Edit1, &tab);
    EXPECT_EQ(box.teksten, std::vector<std::string>{"\"x1\" is geen getal."});
    EXPECT_EQ(f.Edit1->text(), inkracht);
}
