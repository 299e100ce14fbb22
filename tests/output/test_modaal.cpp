// "Word-uitvoer" and the rich-text window take clicks while the modal window
// that sent them output runs, and stay usable when it goes. The clicks go
// through the window system (QWindow), where a modal window blocks them;
// a click sent to a widget directly would pass any block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

QPushButton* knop(QWidget& w, const QString& tekst)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

// A click as the window system delivers it: blocked windows never get it.
void klik(QPushButton* b)
{
    ASSERT_NE(b, nullptr);
    QWidget* venster = b->window();
    QWindow* w = venster->windowHandle();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, b->mapTo(venster, b->rect().center()));
    QApplication::processEvents();
}

// Runs `binnen` inside a modal window as a module window runs, then closes it.
void inmodaalvenster(const std::function<void(QDialog&)>& binnen, QWidget* ouder = nullptr)
{
    QDialog module(ouder);
    module.setWindowTitle(QStringLiteral("module"));
    module.resize(300, 200);
    QTimer::singleShot(0, &module, [&] {
        binnen(module);
        module.accept();
    });
    module.exec();
}

class Modaal : public ::testing::Test {
protected:
    void TearDown() override
    {
        woordform().hide();
        richviewform().hide();
    }
    tuitvoeromgeving omgeving;
    tmeldingvanger vanger;
};

TEST_F(Modaal, WordWindowTakesClicksBesideTheModalWindowThatSentOutput)
{
    TwoordForm& w = woordform();
    w.sluitdocument();
    // The data sheet runs modally, a module window modally above it.
    inmodaalvenster([&](QDialog& datablad) {
        inmodaalvenster(
            [&](QDialog& module) {
                w.lijstnaarword({"Gemiddelde\t12,5"});
                QApplication::processEvents();
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(QApplication::activeModalWidget(), &module);
                omgeving.antwoord = {omgeving.pad(QStringLiteral("uitvoer.docx")), 0};
                klik(knop(w, QStringLiteral("Opslaan als...")));
                EXPECT_EQ(omgeving.vragen.size(), 1u);
                EXPECT_FALSE(w.isgewijzigd());
            },
            &datablad);
        // The module window is gone (freed); the document window stays usable.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &datablad);
        omgeving.antwoord = {omgeving.pad(QStringLiteral("tweede.odt")), 0};
        klik(knop(w, QStringLiteral("Opslaan als...")));
        EXPECT_EQ(omgeving.vragen.size(), 2u);
        // The user opens another module window from the data sheet, before
        // any output: the document window goes along.
        inmodaalvenster(
            [&](QDialog&) {
                QApplication::processEvents();
                omgeving.antwoord = {omgeving.pad(QStringLiteral("derde.docx")), 0};
                klik(knop(w, QStringLiteral("Opslaan als...")));
                EXPECT_EQ(omgeving.vragen.size(), 3u);
            },
            &datablad);
    });
    EXPECT_TRUE(QFileInfo::exists(omgeving.pad(QStringLiteral("uitvoer.docx"))));
    EXPECT_TRUE(QFileInfo::exists(omgeving.pad(QStringLiteral("tweede.odt"))));
    EXPECT_TRUE(w.bak().document().toPlainText().contains(QStringLiteral("Gemiddelde")));
}

// A question the Word window asks blocks it, as a dialog should: one of its
// own (a file dialog) and a message box that belongs to no window alike.
TEST_F(Modaal, WordWindowsOwnQuestionStillBlocksIt)
{
    TwoordForm& w = woordform();
    for (bool eigen : {true, false}) {
        inmodaalvenster([&](QDialog&) {
            w.lijstnaarword({"Mediaan\t11"});
            QApplication::processEvents();
            QDialog vraag(eigen ? &w : nullptr);
            bool geklikt = false;
            QTimer::singleShot(0, &vraag, [&] {
                QApplication::processEvents();
                omgeving.antwoord = {omgeving.pad(QStringLiteral("geblokkeerd.odt")), 0};
                klik(knop(w, QStringLiteral("Opslaan als...")));
                geklikt = true;
                vraag.reject();
            });
            vraag.exec();
            EXPECT_TRUE(geklikt);
            EXPECT_TRUE(omgeving.vragen.empty()) << eigen;
        });
    }
}

TEST_F(Modaal, RichTextWindowShownFromAModalAnalysisTakesClicks)
{
    Trichviewform& r = richviewform();
    inmodaalvenster([&](QDialog& datablad) {
        inmodaalvenster(
            [&](QDialog&) {
                r.show();
                r.zendlijst({"Variantie-analyse"});
                QApplication::processEvents();
                QApplication::clipboard()->clear();
                klik(knop(r, QStringLiteral("Naar Klembord")));
                EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Variantie-analyse")));
            },
            &datablad);
        // The analysis closed: its text is still there and the window usable.
        QApplication::processEvents();
        QApplication::clipboard()->clear();
        klik(knop(r, QStringLiteral("Naar Klembord")));
        EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Variantie-analyse")));
    });
}

} // namespace
