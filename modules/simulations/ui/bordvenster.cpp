/*
 * Gives board windows their common frame: controls, a runner, one picture of the board and the
 * rules for redrawing it. A derived window builds its controls with the maak and bord helpers,
 * then connects them with verbindbord and couples the runner with toonbord; verbindbord needs
 * Edit4 and PaintBox3 to exist. A start reads the fields and the chance first and locks the
 * settings after that; the stop unlocks them. Drawing requests from the runner, the paint handler
 * and a resize all end in tekengalton.
 */
#include "modules/simulations/ui/bordvenster.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/ui/loperbalk.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/galtonbeeld.h"
#include "platform/getalspinbox.h"

// The members depend on each other in this order: the 1 by 1 picture supplies a canvas to measure
// on, the board takes those measures and the runner takes the board. Their declarations in the
// class must keep the same order.
Tbordvenster::Tbordvenster(QWidget* ouder, bool rooster, std::unique_ptr<ttikbron> timer, const tmsklok* klok,
                           const char* naam, const char* titel, int helpcontext)
    : Tsimvenster(ouder, naam, titel), beeld(1, 1), bord(galtonmaten(beeld.Canvas())),
      run(bord, rooster, simtimer(std::move(timer)), simklok(klok)), helpcontext_(helpcontext)
{
}

Tbordvenster::~Tbordvenster()
{
    // The members are destroyed after this body, so the runner is detached while the board and the
    // picture still exist.
    run.ontkoppel();
}

Tsimvenster::tsimrij Tbordvenster::maakbordkop(const char* titel, const char* sluittekst)
{
    const auto [kolom, balk] = maakkop(titel);
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", OKBtn, "OKBtn", sluittekst);
    editorbutton->hide();
    return maakmidden(kolom);
}

QVBoxLayout* Tbordvenster::maakbordinstellingen(QVBoxLayout* links, const char* rijentekst)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    links->addWidget(GroupBox1);
    auto* groep = new QVBoxLayout(GroupBox1);
    LMDSpinEdit2 = bordgetal(groep, rijentekst, "LMDSpinEdit2", 12, bord.n);
    return groep;
}

// GroupBox1 becomes the parent of the label and the field, so maakbordinstellingen has to come
// first. The range is set before the value, which a spin box holds within it: 15 with `hoogste` 12
// shows 12.
QSpinBox* Tbordvenster::bordgetal(QVBoxLayout* groep, const char* tekst, const char* naam, int hoogste, int waarde)
{
    groep->addWidget(new QLabel(QString::fromUtf8(tekst), GroupBox1));
    auto* s = new tgetalspin(GroupBox1);
    s->setObjectName(QString::fromLatin1(naam));
    s->setRange(1, hoogste);
    s->setValue(waarde);
    groep->addWidget(s);
    return s;
}

QLabel* Tbordvenster::bordkans(QVBoxLayout* groep, const char* tekst)
{
    auto* l = new QLabel(QString::fromUtf8(tekst), GroupBox1);
    groep->addWidget(l);
    Edit4 = new QLineEdit(GroupBox1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    groep->addWidget(Edit4);
    return l;
}

void Tbordvenster::maakbordvak(QHBoxLayout* midden)
{
    ScrollBox3 = new QScrollArea(this);
    ScrollBox3->setObjectName(QStringLiteral("ScrollBox3"));
    ScrollBox3->setFocusPolicy(Qt::StrongFocus);
    ScrollBox3->setBackgroundRole(QPalette::Base);
    PaintBox3 = new tgrafiekvlak;
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    // The scroll area becomes the owner of PaintBox3, which is why it was made without a parent.
    // Not being resizable, it keeps its own size and scrolls when the board is larger than the
    // view.
    ScrollBox3->setWidget(PaintBox3);
    ScrollBox3->setWidgetResizable(false);
    midden->addWidget(ScrollBox3, 1);
}

void Tbordvenster::verbindbord()
{
    // Applied when typed in full, not at every keystroke.
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Change(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    beeldvlak(PaintBox3, beeld, [this] { tekengalton(); });
}

void Tbordvenster::toonbord()
{
    run.tekenen = [this] { tekengalton(); };
    // A refusal leaves before run.begin, so the settings are still enabled for a correction.
    run.loper.voorbereiden = [this] {
        if (!leesbord())
            return false;
        run.begin();
        zetinstellingenaan(false);
        tekengalton();
        return true;
    };
    run.loper.afsluiten = [this] {
        run.eind();
        zetinstellingenaan(true);
        tekengalton();
    };
    zetveldenvolledig(this);
    Loperbalk->koppel(run.loper);
    updategalton();
    toonsimvenster(this, 1280, 740);
}

// The chance is read after the other fields have passed, so a wrong field there ends the start
// before leeskans is called.
bool Tbordvenster::leesbord() { return leesvelden(this) && kanslezing_([this] { return leeskans(); }); }

void Tbordvenster::prepareform() { zeteditor(); }

void Tbordvenster::tekengalton()
{
    // A nested call just leaves a mark and the outer call draws again. The mark is cleared before
    // each pass, so a request during that pass is kept; three requests in one pass still cost one
    // extra drawing.
    if (tekent_) {
        opnieuw_ = true;
        return;
    }
    tekent_ = true;
    do {
        opnieuw_ = false;
        tekenbordinvak(bord, beeld, ScrollBox3, PaintBox3);
    } while (opnieuw_);
    tekent_ = false;
}

void Tbordvenster::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    tekengalton();
}

void Tbordvenster::Edit4Change()
{
    // During a run the board keeps the chance it started with; a new text is read at the next
    // start.
    if (!run.loper.bezig())
        kanslezing_([this] { return leeskans(); });
}

void Tbordvenster::infobuttonClick() { toonhelpterug(helpcontext_, ScrollBox3); }
