#pragma once
// The frame of the sampling windows: the window's name and caption, its
// runner, and the timers that animate a sample beside the runner's; as it
// closes the runner's callbacks are taken back and those timers go.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/vensterloper.h"
#include "shell/base/showeditform.h"

class QWidget;

class Tsamplingvenster : public TshoweditForm, public tvensterloper {
protected:
    // `naam` is the window's object name, `titel` its caption; it can be
    // minimised and maximised. A test passes its own timer and clock, null
    // gets the real ones.
    Tsamplingvenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                     std::unique_ptr<ttikbron> timer, const tmsklok* klok = nullptr);
};
