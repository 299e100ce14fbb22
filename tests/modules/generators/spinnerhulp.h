#pragma once
// The spinner window as its window and screenshot tests make it.
#include <QSize>

#include <string>

#include "modules/generators/ui/spinnerform.h"
#include "shell/settings/startstaat.h"
#include "tests/core/testloper.h"

// A new spinner window laid out at `maat`, prepared and not yet shown;
// without a start file unless one is named.
struct tspinnervenster : ttweetimervenster<Tspinnerform, tspinnertimers> {
    tspinnervenster(const std::string& startbestand, QSize maat)
    {
        spinnerdata.reset();
        spinnerbestand = startbestand;
        maak();
        f->prepareform();
        f->setWindowState(Qt::WindowNoState);
        f->resize(maat);
    }
};
