#pragma once
// The size the window tests lay a module window out at.
#include <Qt>

// The window at that size, not maximised, prepared and shown.
template <class F>
void toonoptestmaat(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1300, 740);
    f.prepareform();
    f.show();
}
