#include "modules/sampling/ui/samplingvenster.h"

#include <QWidget>

#include <utility>

#include "modules/gedeeld/ui/modulevenster.h"

Tsamplingvenster::Tsamplingvenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                                   std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : TshoweditForm(ouder), tvensterloper(rij, std::move(timer), klok)
{
    zetmodulevenster(this, naam, titel);
}
