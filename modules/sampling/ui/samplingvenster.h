#pragma once
// The frame of the sampling windows: the window's name and caption, its
// runner on the window's start, step and stop, the timers that animate a
// sample beside the runner's, the buttons of its tool bar with their wiring,
// and the dialogs of "Openen" and "Opslaan" with the question before an
// edited document is replaced or closed; as it closes the runner's
// callbacks are taken back and those timers go.
#include <functional>
#include <memory>
#include <string>

#include "core/loper.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "modules/gedeeld/ui/vensterloper.h"
#include "modules/sampling/distsampling.h"
#include "output/ui/bestandsdialogen.h"
#include "shell/base/showeditform.h"

class QToolButton;
class QWidget;

class Tsamplingvenster : public Tbewaarvenster<TshoweditForm>, public tvensterloper {
public:
    tbestandsdialoog OpenDialog1, SaveDialog1;
    // The tool bar: "Uitvoer", "Opdracht", "Help" and "Sluiten", and
    // "Openen" and "Opslaan" in the windows that keep documents.
    QToolButton *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn4 = nullptr, *editorbutton = nullptr,
                *infobutton = nullptr, *okbtn = nullptr;

    virtual void BitBtn9Click() {}
    // True when the document was written.
    virtual bool BitBtn10Click() { return false; }
    virtual void BitBtn4Click() = 0;

    // What "Opslaan" would write differs from what was last opened or saved
    // (or shown when the window opened).
    bool gewijzigd();
    // Asks "Bestand ... is gewijzigd / Opslaan?" of an edited document;
    // false when it must stay.
    bool magvervangen() override;

protected:
    // `naam` is the window's object name, `titel` its caption; it can be
    // minimised and maximised. A test passes its own timer and clock, null
    // gets the real ones.
    Tsamplingvenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                     std::unique_ptr<ttikbron> timer, const tmsklok* klok = nullptr);

    // A timer of the window's own that animates a sample beside the runner
    // (a test's, or a real one for null): off until the window starts it,
    // each tick running `tik`, `interval` ms apart when that is given.
    ttikbron& animatietimer(std::unique_ptr<ttikbron> timer, std::function<void()> tik, int32_t interval = 0);

    // "Openen" of a document of kind `soort` into `doc`: the run stops
    // first. A file that cannot be read shows why and gives false, and the
    // window keeps its own; one read is what "Opslaan" offers next.
    // The question of `magvervangen` comes first.
    bool opendocument(tsamplingsoort soort, std::unique_ptr<tdistsampling>& doc);
    // "Opslaan": with a name chosen, `bewaar` writes the document (a failed
    // write has said so and left the old file whole); the name of a file
    // written is what "Openen" offers next. True when it was written.
    bool bewaardocument(const std::function<bool(const std::string&)>& bewaar);
    // The bytes a save of the document with the window's fields writes;
    // empty while the window has no document.
    virtual std::string documentbytes() { return {}; }
    // The document as it is now counts as unchanged.
    void onthoudbewaard() { bewaard_ = documentbytes(); }
    // True the first time the window is shown, when the runner is put at
    // "Stap" with its waits counted from then on.
    bool eerstgetoond();
    // The tool bar on its handlers: "Opdracht" as assignments want it,
    // "Sluiten" closes the window and "Help" runs `help`; no button of the
    // window is pressed by Enter.
    void verbindknoppen(const std::function<void()>& help);

    // What the runner calls: Start asks `voorbereiden` (false refuses the
    // run), each step is `volgendestap`, and a stop ends in `afsluiten`.
    virtual bool voorbereiden() = 0;
    virtual void volgendestap() = 0;
    virtual void afsluiten() = 0;

private:
    bool eersteactivering_ = true;
    std::string bewaard_;
};
