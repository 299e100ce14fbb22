#pragma once
// The sampling windows as the window tests show them.
#include <QWidget>

// The window at the size the tests lay it out at, prepared and shown.
template <class F>
void samplingtoon(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1300, 740);
    f.prepareform();
    f.show();
}
