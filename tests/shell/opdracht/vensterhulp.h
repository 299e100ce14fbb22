/*
 * Sets up tests that open an editor window on a fresh assignment. The object builders make the
 * fields of a page, maakpagina turns a filled document into bytes, and the fixture hangs those
 * bytes as questions in the lesson of the global opdracht. A test fills the assignment first and
 * calls toon() after that, because the window takes its place from the assignment as it is then.
 * The assignment, the random seed and the decimal sign are globals, so SetUp and TearDown bring
 * them to a known state around each test.
 */
#pragma once
// Shared by the assignment window tests: a fresh current assignment, pages
// in our own format built from objects, and a lesson made in memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

#include "core/toeval.h"
#include "core/vars.h"
#include "platform/richtext/documentobject.h"
#include "platform/richtext/eigenformaat.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/richview.h"
#include "platform/richtext/ui/simplelabel.h"
#include "shell/opdracht/opdracht.h"
#include "shell/opdracht/ui/editorform.h"
#include "shell/opdracht/ui/opdrachtlink.h"
#include "shell/settings/startstaat.h"
#include "tests/meldingvanger.h"

inline tdocumentobject editobject(const char* goed, const char* hint)
{
    tdocumentobject o;
    o.soort = tobjectsoort::edit;
    o.tekst = QString::fromUtf8(goed);
    o.hint = QString::fromUtf8(hint);
    o.breedte = 80;
    return o;
}

// goed is an index into items and is not checked against the length of the list.
inline tdocumentobject comboobject(QStringList items, int goed)
{
    tdocumentobject o;
    o.soort = tobjectsoort::combobox;
    o.items = std::move(items);
    o.itemindex = goed;
    o.breedte = 90;
    return o;
}

inline tdocumentobject labelobject(const char* goed)
{
    tdocumentobject o;
    o.soort = tobjectsoort::label;
    o.tekst = QString::fromUtf8(goed);
    o.hoogte = 30;
    return o;
}

// A page in our own format.
inline QByteArray maakpagina(const std::function<void(QTextCursor&)>& vul)
{
    // Document and cursor end with this call, so vul must not keep the cursor; what leaves is the
    // serialised copy.
    QTextDocument doc;
    QTextCursor c(&doc);
    vul(c);
    return schrijfeigenformaat(doc);
}

class tvenstertest : public ::testing::Test {
protected:
    tmeldingvanger vanger;
    QToolButton knop;
    // Read when the fixture is constructed, before SetUp, so a test may change the global and
    // TearDown puts the old sign back.
    char oudteken = systeemdecimaalteken;

    void SetUp() override
    {
        wisopdracht();
        tooninfo = false;
        opdrachtrvf1 = opdrachtrvf2 = false;
        // A fixed seed makes random draws repeat from run to run.
        randseed = 12345;
        knop.setCheckable(true);
        knop.setChecked(true);
        maakopdracht();
        opdracht->plaats = {100, 100, 500, 500};
        opdracht->zichtbaar = true;
    }
    void TearDown() override
    {
        wisopdracht();
        tooninfo = false;
        systeemdecimaalteken = oudteken;
    }

    tles& les()
    {
        // Made on first use, so a test can also run on an assignment without a lesson.
        if (!opdracht->les)
            opdracht->les = std::make_unique<tles>();
        return *opdracht->les;
    }

    tquestion& voegvraagtoe(const std::string& titel, const QByteArray& pagina, bool controleerbaar = true)
    {
        auto q = std::make_unique<tquestion>();
        q->titel = titel;
        q->pagina.inhoud = q->origineel.inhoud = pagina;
        q->kleur = 0x00FFFF;  // yellow, as Windows writes it
        q->controleerbaar = controleerbaar;
        // Taken before the move: the question stays at the same heap address, so the reference
        // holds as long as the lesson keeps it.
        tquestion& r = *q;
        les().startvraag->kinderen.push_back(std::move(q));
        les().maakindex();
        return r;
    }

    void geeftekst(int slot, const char* rtf)
    {
        // Slot 1 fills tekst1; any other number fills tekst2.
        auto t = std::make_unique<trtf>();
        t->inhoud = rtf;
        (slot == 1 ? opdracht->tekst1 : opdracht->tekst2) = std::move(t);
    }

    std::unique_ptr<Teditorform> toon()
    {
        auto v = std::make_unique<Teditorform>(nullptr, &knop);
        const tschermrechthoek& p = opdracht->plaats;
        // The rectangle holds edges, not sizes: left 100 and right 500 give a width of 400.
        v->setGeometry(p.left, p.top, p.right - p.left, p.bottom - p.top);
        v->show();
        return v;
    }

    // The live widgets of the page, in document order.
    template <class W>
    static std::vector<W*> widgets(const Teditorform& v)
    {
        // qobject_cast gives null for a control of another class, so that one is skipped. The
        // pointers are borrowed from the window.
        std::vector<W*> r;
        for (const auto& c : v.opdracht1->controls())
            if (auto* w = qobject_cast<W*>(c.widget))
                r.push_back(w);
        return r;
    }
};
