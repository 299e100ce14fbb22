#pragma once
// The drawn icon of a tool-bar action of the rich-text output window, by
// the action's name; a null icon for an action without one.
#include <QIcon>
#include <QString>

QIcon richviewicoon(const QString& actie);
