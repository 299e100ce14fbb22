/*
 * Supplies the common parts of a child window: its frame with menu bar, the closing menu item, the
 * button panel and the choice of another variable. maakkader comes first, because it creates the
 * layout and the menu that the window's other parts are added to.
 */
#include "charts/ui/showallkind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "datasheet/ui/eenvarform.h"

QMenu* Tshowallkind::maakkader(const QString& naam, int breedte, int hoogte, QMenuBar*& menubalk,
                               const QString& menutitel, QVBoxLayout*& hoofd)
{
    // Closing only hides the window; whoever owns the object decides when it is freed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(naam);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(breedte, hoogte);
    hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    menubalk = new QMenuBar(this);
    hoofd->setMenuBar(menubalk);
    return menubalk->addMenu(menutitel);
}

void Tshowallkind::voegsluitentoe(QMenu* m)
{
    m->addSeparator();
    QAction* sluiten = m->addAction(QStringLiteral("Sluiten"));
    connect(sluiten, &QAction::triggered, this, [this] { close(); });
}

QPushButton* Tshowallkind::paneelknop(QVBoxLayout* l, const char* naam, const char* tekst)
{
    auto* b = new QPushButton(QString::fromUtf8(tekst));
    b->setObjectName(QString::fromLatin1(naam));
    // In a dialog a push button is otherwise auto-default, and Enter could press it.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

std::tuple<QToolButton*, QPushButton*, QPushButton*, QPushButton*, QPushButton*>
Tshowallkind::maakpaneelkop(QVBoxLayout* l, const int& helpcontext, const char* wordnaam,
                            const std::function<void()>& uitvoer, const std::function<void()>& word)
{
    auto* editor = new QToolButton;
    editor->setObjectName(QStringLiteral("editorbutton"));
    editor->setText(QStringLiteral("Opdracht"));
    l->addWidget(editor);
    QPushButton* help = paneelknop(l, "helpbtn", "Help");
    QPushButton* ok = paneelknop(l, "okbtn", "Verlaten");
    QPushButton* uitvoerknop = paneelknop(l, "BitBtn4", "Uitvoer");
    QPushButton* wordknop = paneelknop(l, wordnaam, "Word");
    zeteditorknoppen(editor);
    // The subclass's help page may change after construction: read it when pressed.
    const int* pagina = &helpcontext;
    connect(help, &QPushButton::clicked, this, [pagina] { toonhelp(*pagina); });
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
    // Both callbacks are copied into their connections and called without a test, so neither may
    // be empty.
    connect(uitvoerknop, &QPushButton::clicked, this, [uitvoer] { uitvoer(); });
    connect(wordknop, &QPushButton::clicked, this, [word] { word(); });
    return {editor, help, ok, uitvoerknop, wordknop};
}

void Tshowallkind::koppelknop(QAbstractButton* knop, QAction* item, const std::function<void()>& doe)
{
    koppelknopenitem(this, knop, item, doe);
}

std::unique_ptr<tindeling> Tshowallkind::kiesvariabele(const char* titel, int helpcontext)
{
    // The editor is hidden only while the question is open; showeditor runs before the null test,
    // so it also returns after a cancel. The caller then owns a copy of the division, or gets null
    // without a choice or data set.
    verdwijneditor();
    tvariabele* v = eenvarform().vraag(titel, helpcontext, typetelbaar, 1);
    showeditor();
    if (!v || !huidigesetup)
        return nullptr;
    auto d = tindeling::Createkopie(*v->indeling);
    d->variabele = v;
    huidigesetup->bepaalextremen(*v);
    return d;
}
