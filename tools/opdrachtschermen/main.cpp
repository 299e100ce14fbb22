// The assignment window beside a plain module window, started with an
// ordinary command line:
//   opdrachtschermen maakles <lesson file>
//   opdrachtschermen toon [--vul] [--png <file>] <command-line items>
// "--vul" fills in the first question with one wrong answer and checks it;
// "--png" saves the screen after a moment and ends.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

#include "core/vars.h"
#include "demoles.h"
#include "platform/fonts.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/richview.h"
#include "platform/richtext/ui/simplelabel.h"
#include "shell/base/showeditform.h"
#include "shell/opdracht/opdracht.h"
#include "shell/opdracht/ui/editorform.h"
#include "shell/startup/opdrachtregel.h"

namespace {

// A bar chart of 60 dice throws: something for the module window to show.
class tstaafjes : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Everything is derived from the current size of the widget, so the chart fills the window
    // after each resize. The labels and the bars share one scale, on which 12 throws take the full
    // height between onder and boven.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        // The counts add up to the 60 throws in the title. The highest is 12, the top of the axis;
        // a larger one would rise above it.
        const int aantallen[6] = {9, 11, 8, 12, 10, 10};
        const int links = 50, onder = height() - 40, boven = 40;
        const int breedte = (width() - links - 30) / 6;
        p.setPen(Qt::black);
        QFont f(QStringLiteral("Arial"), 10);
        p.setFont(f);
        p.drawLine(links, onder, width() - 20, onder);
        p.drawLine(links, onder, links, boven - 10);
        for (int i = 0; i <= 12; i += 3) {
            // Multiplying before dividing keeps the whole-number division accurate. With onder 300
            // and boven 40 the label 3 lands at 300 - 260 * 3 / 12 = 235.
            const int y = onder - (onder - boven) * i / 12;
            p.drawText(QRect(0, y - 8, links - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
        }
        for (int k = 0; k < 6; ++k) {
            const int h = (onder - boven) * aantallen[k] / 12;
            // Each column gives up 8 pixels on both sides, which leaves a gap of 16 between bars.
            const QRect staaf(links + k * breedte + 8, onder - h, breedte - 16, h);
            p.fillRect(staaf, QColor(70, 120, 200));
            p.drawRect(staaf);
            p.drawText(QRect(staaf.left(), onder + 4, staaf.width(), 18), Qt::AlignCenter, QString::number(k + 1));
        }
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 8, width(), 24), Qt::AlignCenter, QStringLiteral("60 worpen met een dobbelsteen"));
    }
};

// Stands in for a real module window: a button row above the chart, with the button that shows or
// hides the assignment. The child widgets belong to the window and go with it.
class tmodulevenster : public TshoweditForm {
public:
    // Created by the member initialiser, so it already exists when the constructor body sets its
    // text and places it.
    QToolButton* editorbutton = new QToolButton(this);
    tmodulevenster()
    {
        setWindowTitle(QStringLiteral("Dobbelstenen"));
        auto* l = new QVBoxLayout(this);
        auto* balk = new QHBoxLayout;
        editorbutton->setText(QStringLiteral("Opdracht"));
        editorbutton->setToolTip(QStringLiteral("Opdracht tonen of verbergen"));
        auto* gooi = new QPushButton(QStringLiteral("Gooi"), this);
        auto* menu = new QPushButton(QStringLiteral("Hoofdmenu"), this);
        // done() ends the exec() in main(), and with it the program.
        connect(menu, &QPushButton::clicked, this, [this] { done(0); });
        balk->addWidget(gooi);
        balk->addWidget(editorbutton);
        balk->addStretch(1);
        balk->addWidget(menu);
        l->addLayout(balk);
        // The stretch factor gives the chart all the height that the button row leaves over.
        l->addWidget(new tstaafjes(this), 1);
        zeteditorknoppen(editorbutton);
    }
};

// Answers the first question of the demo lesson as a user would. The fields are found by kind and
// position, so this must change along with that page in demoles.cpp.
void vulin(Teditorform& v)
{
    v.TabSet1->setCurrentIndex(v.TabSet1->count() - 1);
    std::vector<QLineEdit*> edits;
    std::vector<TMyComboBox*> combos;
    std::vector<TLMDSimpleLabel*> labels;
    // Sorts the controls by widget type and keeps their order within each type, which the fixed
    // indexes below depend on.
    for (const auto& c : v.opdracht1->controls()) {
        if (auto* e = qobject_cast<QLineEdit*>(c.widget))
            edits.push_back(e);
        if (auto* b = qobject_cast<TMyComboBox*>(c.widget))
            combos.push_back(b);
        if (auto* l = qobject_cast<TLMDSimpleLabel*>(c.widget))
            labels.push_back(l);
    }
    // The demo question has three edit fields, one combo box and five labels: two empty boxes and
    // three loose words. With a page that has fewer, nothing is filled in or checked.
    if (edits.size() < 3 || combos.empty() || labels.size() < 5)
        return;
    edits[0]->setText(QStringLiteral("5"));
    edits[1]->setText(QStringLiteral("Mediaan"));
    edits[2]->setText(QStringLiteral("5"));  // wrong: the median is 4
    combos[0]->setItemIndex(0);
    // The loose words are recognised by their text, so their order among themselves does not
    // matter. "spreiding" matches neither box and stays where it is.
    for (TLMDSimpleLabel* woord : {labels[2], labels[3], labels[4]}) {
        if (woord->text() == QStringLiteral("modus"))
            labels[0]->ontvang(woord);
        else if (woord->text() == QStringLiteral("variatiebreedte"))
            labels[1]->ontvang(woord);
    }
    v.LMDShapeButton2->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installeerlettertypen();
    QStringList args = QApplication::arguments();
    args.removeFirst();
    // Needs exactly one file name; with none or with more the call falls through to the usage text
    // and exit code 2. A lesson that cannot be written gives 1.
    if (args.size() == 2 && args[0] == QLatin1String("maakles"))
        return schrijfdemoles(args[1].toStdString()) ? 0 : 1;
    if (args.isEmpty() || args[0] != QLatin1String("toon")) {
        std::fprintf(stderr, "gebruik: opdrachtschermen maakles <bestand> | toon [--vul] [--png <bestand>] <items>\n");
        return 2;
    }
    args.removeFirst();
    bool vul = false;
    QString png;
    std::vector<std::string> items;
    for (int i = 0; i < args.size(); ++i) {
        // "--png" counts as an option only when something follows it; as the last word it is
        // passed on with the other items.
        if (args[i] == QLatin1String("--vul"))
            vul = true;
        else if (args[i] == QLatin1String("--png") && i + 1 < args.size())
            png = args[++i];
        else
            items.push_back(args[i].toStdString());
    }
    if (const QScreen* s = QGuiApplication::primaryScreen())
        zetplaatsingopdracht(s->geometry().width());
    leesparameters(items);
    kiesuitparameters();
    openparameters();

    tmodulevenster venster;
    // The window lives on the stack, so Qt must not delete it when it closes.
    venster.setAttribute(Qt::WA_DeleteOnClose, false);
    venster.setGeometry(40, 60, 560, 420);
    // The timer fires only once exec() below runs the event loop, which gives the editor time to
    // appear. Without an editor the cast gives null and nothing is filled in. Capturing by
    // reference is fine, since exec() keeps these locals alive.
    QTimer::singleShot(400, &venster, [&] {
        if (vul)
            if (auto* v = qobject_cast<Teditorform*>(venster.editor.data()))
                vulin(*v);
    });
    if (!png.isEmpty()) {
        // Later than the 400 ms above, so that the filled-in and checked answers are in the
        // picture.
        QTimer::singleShot(1500, &venster, [&] {
            // Window 0 is the whole screen, so the assignment window is caught along with the
            // module window.
            const QPixmap beeld = QGuiApplication::primaryScreen()->grabWindow(0);
            beeld.save(png);
            venster.close();
        });
    }
    // Returns when the window closes: by the timer with "--png", otherwise when the user ends it.
    venster.exec();
    return 0;
}
