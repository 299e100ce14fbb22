#include "modules/sampling/ui/samplingvenster.h"

#include <QWidget>

#include <utility>

#include "modules/gedeeld/loperontkoppeling.h"
#include "modules/gedeeld/ui/modulevenster.h"
#include "modules/gedeeld/ui/simkader.h"

Tsamplingvenster::Tsamplingvenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                                   std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : TshoweditForm(ouder), loper(rij, simtimer(std::move(timer)), simklok(klok))
{
    zetmodulevenster(this, naam, titel);
}

Tsamplingvenster::~Tsamplingvenster()
{
    ontkoppelloper(loper);
    for (ttikbron* t : lostimers_) {
        t->bijtik = nullptr;
        delete t;
    }
}

ttikbron& Tsamplingvenster::lostimer(std::unique_ptr<ttikbron> timer)
{
    ttikbron& t = simlostimer(std::move(timer));
    lostimers_.push_back(&t);
    return t;
}
