#pragma once
// What the launch-pad commands share: the request they fill, the pickers by
// their rules, and the assignment window stepping aside.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datasheet/ui/vensterregister.h"

class Tppnform;

// A request of the sheet on the current data set for the window class.
// False, after its message, when the window is not in the program or there
// is no data set; nothing has been asked then.
bool beginlanceer(Tppnform& blad, const char* klasse, const std::string& naam, tvenstervraag& vraag);

// The steps of a launch: the request begun, `vul` completing it (false when
// abandoned), the window opened and `na` run after it. With `editorweg` the
// assignment window is away from before `vul` until after `na`.
void lanceer(Tppnform& blad, const char* klasse, const std::string& naam,
             const std::function<bool(tvenstervraag&)>& vul, bool editorweg = false,
             const std::function<void()>& na = {});

// The one-variable request on a ready list: the single-candidate rule.
tvariabele* lanceereenvar(const std::string& caption, int help, const tkeuzelijst& kandidaten);
// The one-variable picker shown on the list, even an empty one.
tvariabele* lanceertooneenvar(const std::string& caption, int help, const tkeuzelijst& kandidaten);

// The many-variable picker prepared: caption, help, nothing chosen, the
// candidates, the fewest to choose.
void lanceerveelvar(const std::string& caption, int help, const tkeuzelijst& kandidaten, int32_t minimum);
// Shows it; the chosen variables in order, empty on "Annuleren".
std::vector<tvariabele*> lanceertoonveelvar();

// The two-variable request in a mode: remembered variables that the request
// cannot offer forgotten, the candidates filled, fewer than `tenminste` of
// them refused with "Geen geschikte variabelen", the picker shown. False
// when abandoned; else the pair is in `vraag`.
bool lanceertweevar(tvenstervraag& vraag, int32_t modus, bool zondermultipunt, const tkeuzelijst& kandidaten,
                    size_t tenminste);
// That request without multi-point variables among the numeric variables
// with at least `minimum` values.
bool lanceernumeriekpaar(tvenstervraag& vraag, int32_t modus, int32_t minimum, size_t tenminste);

// The sheet's assignment window closed while it lives, reopened (when it was
// shown) on every way out.
class tlanceereditorweg {
public:
    explicit tlanceereditorweg(Tppnform& blad);
    ~tlanceereditorweg();
    tlanceereditorweg(const tlanceereditorweg&) = delete;
    tlanceereditorweg& operator=(const tlanceereditorweg&) = delete;
    // Cleared when the sheet closes anyway: nothing to reopen beside it.
    bool terug = true;

private:
    Tppnform& blad_;
};

// A command of the launch pads under its handler name.
struct tlanceerpunt {
    const char* handler;
    void (*uitvoeren)(Tppnform& blad, int tag);
};
// Those of "&Meer statistiek" and "Resampling" (lanceermeer.cpp).
std::span<const tlanceerpunt> meerstatistiekpunten();
