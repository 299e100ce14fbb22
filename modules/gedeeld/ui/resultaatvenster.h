#pragma once
// The results of a run of experiments in a chart window: the data set made
// current for as long as the window is open, and its bar chart or
// frequency table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class tsetup;
class tvariabele;
struct tvenstervraag;

// A chart window on the results of `n` experiments: fewer than 10 give a
// message. `maak` builds the data set, which is the current one only while
// the window is open: the one before is current again on every way out.
// `open` gets it with the question already aimed at it (owner `ouder`, its
// own variables only, not split) and the caption's "n experimenten"; a
// chart window that fails reports for itself and the action just ends.
void toonresultaatvenster(QWidget* ouder, int32_t n, const std::function<std::unique_ptr<tsetup>()>& maak,
                          const std::function<void(tsetup&, tvenstervraag&, const std::string&)>& open);

// The bar chart of `v` (help `staafhelp`) or, when `staaf` is false, its
// frequency table, classed as for a chart and captioned with `experimenten`.
void openstaafoffrequentie(tvenstervraag& vraag, tvariabele& v, bool staaf, int staafhelp,
                           const std::string& experimenten);
