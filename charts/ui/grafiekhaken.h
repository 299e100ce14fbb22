#pragma once
// What the chart windows ask of subsystems that are built beside or above
// them: the variable picker, the split dialog, picture output and Word, and
// the output of text tables. Start-up fills these once those windows exist;
// an unfilled hook tells the user the function is not in this version.
#include <functional>
#include <string>
#include <vector>

#include "charts/steelbladtabel.h"
#include "core/setup.h"

class TshoweditForm;

class QImage;
class QWidget;

struct tgrafiekhaken {
    // The one-variable picker on the candidates, with the window's help
    // context; nullptr for "Annuleren".
    std::function<tvariabele*(QWidget* venster, const tkeuzelijst& kandidaten, int helpcontext)> kiesvariabele;
    // The split dialog on the current data set; true on "OK", when the
    // split has changed.
    std::function<bool(QWidget* venster)> splitsen;
    // Picture output (preview, print, save, clipboard) and the picture to Word.
    std::function<void(QWidget* venster, const QImage& plaatje)> plaatjeuitvoer;
    std::function<void(const QImage& plaatje)> plaatjenaarword;
    // The text-output form as destination chooser: 0 printer, 1 file,
    // 2 clipboard, 3 Word, -1 for "Annuleren".
    std::function<int(QWidget* venster)> kiestekstbestemming;
    // Lines to a file or the clipboard through the text-output form.
    std::function<void(QWidget* venster, int bestemming, const std::vector<std::string>& regels)> tekstnaar;
    // A stem-and-leaf table to Word, as a real table with its lines.
    std::function<void(const tsteelbladtabel& tabel)> tabelnaarword;
};

tgrafiekhaken& grafiekhaken();

// The message of a command whose subsystem is not in this version.
void grafieknietbeschikbaar(const std::string& wat);
// True when the hook is set; else, after the not-in-this-version message for
// `wat`, false.
template <class F>
bool grafiekhaakklaar(const std::function<F>& haak, const std::string& wat)
{
    if (haak)
        return true;
    grafieknietbeschikbaar(wat);
    return false;
}
// "Variabele" of a chart window: the picker hook on the candidates of
// `setup`, the assignment window away while it is open and while `neem`
// takes the chosen variable.
void grafiekvariabele(TshoweditForm& venster, tsetup* setup, tkeuzelijst (*kandidaten)(tsetup&), int help,
                      const std::function<void(tvariabele* v)>& neem);
// "Splitsen" of a chart window: the split dialog through the hook, the
// assignment window away while it is open and while `nasplitsen` follows a
// changed split.
void grafieksplitsen(TshoweditForm& venster, const std::function<void()>& nasplitsen);
// A chart's picture to the picture output ("Uitvoer") or to Word.
void grafiekplaatjeuitvoer(QWidget* venster, const QImage& plaatje, bool naarword);
