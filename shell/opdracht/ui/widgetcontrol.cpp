/*
 * Reads the answer from the widget at each call; a widget of another class, or one already
 * destroyed so that the QPointer is null, fails the cast and gives an empty text or -1.
 */
#include "shell/opdracht/ui/widgetcontrol.h"

#include <QLineEdit>

#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/simplelabel.h"

std::string twidgetcontrol::tekst() const
{
    const auto* e = qobject_cast<const QLineEdit*>(widget_.data());
    return e ? e->text().toStdString() : std::string();
}

int twidgetcontrol::itemindex() const
{
    const auto* c = qobject_cast<const TMyComboBox*>(widget_.data());
    return c ? c->ItemIndex() : -1;
}

std::string twidgetcontrol::caption() const
{
    const auto* l = qobject_cast<const TLMDSimpleLabel*>(widget_.data());
    return l ? l->text().toStdString() : std::string();
}
