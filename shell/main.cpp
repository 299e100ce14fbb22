// The program. The start menu takes this window's place in a later step.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "core/vars.h"
#include "platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibex"));
    QApplication::setApplicationVersion(QStringLiteral(QUIBEX_VERSION));
    installeerlettertypen();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        zetplaatsingopdracht(s->geometry().width());

    QLabel venster(QStringLiteral("Quibex\n\nHet startmenu volgt."));
    venster.setWindowTitle(QStringLiteral("Quibex"));
    venster.setAlignment(Qt::AlignCenter);
    venster.setFont(QFont(QStringLiteral("Arial"), 14));
    venster.resize(480, 240);
    venster.show();
    return app.exec();
}
