#pragma once
// The regression-lines window as the tests open it: its own size, not
// deleted on closing, prepared and shown.
#include <QApplication>

#include <memory>

#include "modules/regression/ui/regresptform.h"

inline std::unique_ptr<TregresptForm> openregresptvenster(int breedte, int hoogte)
{
    auto v = std::make_unique<TregresptForm>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->setWindowState(Qt::WindowNoState);
    v->resize(breedte, hoogte);
    v->prepareform();
    v->show();
    QApplication::processEvents();
    return v;
}
