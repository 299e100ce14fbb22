#pragma once
// Saving the results of a simulation as a numbered data file: the first
// free name for the window's prefix in the data folder, the data-file save
// dialog, and only on its confirmation the data set built and written; and
// the results shown in a chart window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class tsetup;
struct tvenstervraag;

// The default name: the first free data folder + prefix + number + ".qbx",
// as an absolute, cleaned path, so the dialog and the check agree on the folder.
std::string vrijeresultaatnaam(const std::string& prefix);

// Shows the save dialog with that name and the working folder; on OK builds
// the data set with `maak` and writes it (a failed write keeps an existing
// file as it was). False when nothing was saved.
bool bewaarresultaatbestand(QWidget* ouder, const std::string& prefix,
                            const std::function<std::unique_ptr<tsetup>()>& maak);

// A chart window on the results of `n` experiments: fewer than 10 give a
// message. `maak` builds the data set, which is the current one only while
// the window is open: the one before is current again on every way out.
// `open` gets it with the question already aimed at it (owner `ouder`, its
// own variables only, not split) and the caption's "n experimenten"; a
// chart window that fails reports for itself and the action just ends.
void toonresultaatvenster(QWidget* ouder, int32_t n, const std::function<std::unique_ptr<tsetup>()>& maak,
                          const std::function<void(tsetup&, tvenstervraag&, const std::string&)>& open);
