// Every number field of the designer's dialogs with what a new user types:
// each is the program's own field, which says why it refuses a letter, and
// after letters, nothing, a comma, a point, 0, a negative and a huge value
// it shows the value in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextTable>

#include <functional>
#include <memory>

#include "platform/richtext/ui/itemeigenschappen.h"
#include "platform/rvspinedit.h"
#include "survey/ui/bewerkcontrolform.h"
#include "survey/ui/insertmcform.h"
#include "tests/meldingvanger.h"
#include "tests/veldenproef.h"

using namespace enq;

namespace {

// The message of a letter typed into the field's line, as the keyboard
// sends it there, once the field is left.
std::string meldingnaletter(TRVSpinEdit& veld)
{
    tmeldingvanger m;
    QLineEdit* regel = veld.invoerveld();
    regel->setFocus();
    regel->selectAll();
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(regel, &druk);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&veld, &weg);
    return m.teksten.size() == 1 ? m.teksten[0] : std::to_string(m.teksten.size()) + " messages";
}

struct tveldendialoog {
    const char* naam;
    std::function<std::unique_ptr<QDialog>()> maak;
};

} // namespace

TEST(Enqvelden, ElkGetalveldZegtWatHetNeemt)
{
    // The item-properties dialog on a table and on a picture; each page in turn.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextTable* tabel = c.insertTable(2, 2);
    QImage beeld(10, 10, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qbxbeeld:veld")), beeld);
    c.movePosition(QTextCursor::End);
    const int beeldplek = c.position();
    QTextImageFormat bf;
    bf.setName(QStringLiteral("qbxbeeld:veld"));
    c.insertImage(bf);
    auto eigenschappen = [&](bool alstabel, TfrmRVItemProp::tpagina p) {
        return [&doc, tabel, beeldplek, alstabel, p]() -> std::unique_ptr<QDialog> {
            auto d = std::make_unique<TfrmRVItemProp>();
            if (alstabel)
                d->LoadTable(*tabel, {0, 1, 0, 1});
            else
                d->LoadItem(doc, beeldplek);
            d->paginas->setCurrentWidget(d->pagina(p));
            return d;
        };
    };
    const tveldendialoog dialogen[] = {
        {"Tafmetingenform", [] { return std::make_unique<Tafmetingenform>(); }},
        {"Tbewerkcontrolform schuifbalk",
         [] {
             auto d = std::make_unique<Tbewerkcontrolform>();
             tdocumentobject s;
             s.soort = tobjectsoort::enqtrackbar;
             s.minimum = 1;
             s.maximum = 10;
             d->SetItem(s, {}, QStringLiteral("2_cijfer%1%1"));
             return d;
         }},
        {"Tinsertmc", [] { return std::make_unique<Tinsertmc>(); }},
        {"Tinsertmultimc", [] { return std::make_unique<Tinsertmultimc>(); }},
        {"TfrmRVItemProp Tabel", eigenschappen(true, TfrmRVItemProp::tabel)},
        {"TfrmRVItemProp Cellen", eigenschappen(true, TfrmRVItemProp::cellen)},
        {"TfrmRVItemProp Layout", eigenschappen(false, TfrmRVItemProp::layout)},
    };
    for (const tveldendialoog& t : dialogen) {
        SCOPED_TRACE(t.naam);
        std::unique_ptr<QDialog> d = t.maak();
        d->show();
        EXPECT_TRUE(d->findChildren<QSpinBox*>().isEmpty());
        EXPECT_TRUE(d->findChildren<QDoubleSpinBox*>().isEmpty());
        for (TRVSpinEdit* veld : d->findChildren<TRVSpinEdit*>()) {
            if (veld->isVisibleTo(d.get())) {
                EXPECT_EQ(meldingnaletter(*veld).rfind("\"a\" past hier niet. Geef een geheel getal", 0), 0u);
            }
        }
        proefvelden(*d);
    }
}
