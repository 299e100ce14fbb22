#include "platform/richtext/ui/enqcontrols.h"

#include <QKeyEvent>

TenqEdit::TenqEdit(QWidget* parent) : QLineEdit(parent) {}

bool TenqEdit::laattoe(int tipe, const QString& getypt)
{
    if (tipe != 2 && tipe != 3)
        return true;
    for (const QChar c : getypt) {
        // Control characters come with keys such as Backspace, Tab and Enter.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        const bool goed = (c >= u'0' && c <= u'9') || c == u'-' || (tipe == 3 && c == u'.');
        if (!goed)
            return false;
    }
    return true;
}

void TenqEdit::keyPressEvent(QKeyEvent* e)
{
    // Shortcuts (Ctrl+C, Ctrl+V ...) are no typed characters.
    const bool getypt = !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (getypt && !laattoe(tipe_, e->text())) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
