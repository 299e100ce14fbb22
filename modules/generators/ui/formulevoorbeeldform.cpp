/*
 * Shows a fixed text of formula examples in a small window that stays on top while the rest of the
 * program remains usable. toonformulevoorbeelden makes and shows it; closing it deletes the
 * object, after which the global `toonrandomform` turns null by itself.
 */
#include "modules/generators/ui/formulevoorbeeldform.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

QPointer<Ttoonrandomform> toonrandomform;

const char* formulevoorbeeldtekst()
{
    // The text goes through fromUtf8, so letters outside ASCII must be stored here as UTF-8.
    return "Voorbeelden van formules zijn\n"
           "\n"
           "var1 = [v1]+[v2]+[v3]\n"
           "\n"
           "var2 = tel(v=6)\n"
           "\n"
           "var3= tel((v=3) or (v>5))\n"
           "\n"
           "Je kunt ook een deel van de variabelen nemen\n"
           "\n"
           "var3 = teldeel(v=6;1;4) telt het aantal zessen bij de eerste vier variabelen.\n"
           "\n"
           "var4 = som(v) telt de uitkomsten bij elkaar op.\n"
           "\n"
           "var5 = som(v*v-18) maakt een iets ingewikkelder som\n"
           "\n"
           "Ook een gedeelte kan geteld worden: var6= SomDeel(v;4;10)\n"
           "\n"
           "var7 = gem(v) geeft het gemiddelde\n"
           "var8 = max(v) geeft het maximum\n"
           "var9 =  min(v) geeft het minimum\n"
           "var10 = uniekegetallen(v) geeft het aantal verschillende getallen\n"
           "var11 = mediaan(v) geeft de mediaan\n"
           "var12 = Q1(v) geeft het eerste kwartiel\n"
           "Je kunt nvar gebruiken in je formules voor het aantal trekkingen\n"
           "In de uitdrukking moet altijd een =-teken voor komen met aan de linkerkant een naam.\n"
           "\n"
           "Na // kun je commentaar schrijven";
}

Ttoonrandomform::Ttoonrandomform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("toonrandomform"));
    setWindowTitle(QStringLiteral("Voorbeelden van formules"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Closing deletes the window, so it must be made with `new`, never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(576, 363);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QString::fromUtf8(formulevoorbeeldtekst()));
    l->addWidget(Memo1);
    // Half the window's size is taken off the screen's centre: at 576 by 363 that is 287 and 181
    // pixels.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

Ttoonrandomform* toonformulevoorbeelden(QWidget* eigenaar)
{
    auto* f = new Ttoonrandomform(eigenaar);
    // An older window stays open but is no longer reachable here; closing it leaves this pointer
    // alone.
    toonrandomform = f;
    f->show();
    return f;
}
