#pragma once
// Where the chart windows send their output: text lines to the printer, a
// text file, the clipboard or Word, and pictures to the picture output, the
// clipboard or Word. Every output of these windows passes through here, so
// that the program's output layer (the text-output form, the output file,
// the picture-output form and the Word document) takes them over in this
// one place; until it does, each function does the least its caller needs.
#include <functional>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QRect;
class QWidget;

enum tgrafiekbestemming : int { grafiekprinter = 0, grafiekbestand = 1, grafiekklembord = 2, grafiekword = 3 };

// The destination chosen last, for the whole run.
int& grafiekuitvoerbestemming();

// The text-output form: the user picks the destination; -1 on "Annuleren".
int grafiekkiestekstbestemming(QWidget* ouder);
// Lets the user choose the output file; false when none was chosen.
bool grafiekkiesuitvoerbestand(QWidget* ouder);

// Text output that may come in several pieces (bulk output): every piece
// reaches the destination, a file gets them one after the other and the
// clipboard all of them, and the printer one job. `sluit` ends the run.
class tgrafiektekstuitvoer {
public:
    explicit tgrafiektekstuitvoer(QWidget* ouder, int bestemming);
    ~tgrafiektekstuitvoer();
    tgrafiektekstuitvoer(const tgrafiektekstuitvoer&) = delete;
    tgrafiektekstuitvoer& operator=(const tgrafiektekstuitvoer&) = delete;
    void voegtoe(const std::vector<std::string>& regels);
    // False when the destination refused (printing not allowed, a file that
    // cannot be written).
    bool sluit();

private:
    QWidget* ouder_;
    int bestemming_;
    std::vector<std::string> regels_;
    bool gesloten_ = false;
};

// One piece of text output.
bool grafiekzendtekst(QWidget* ouder, int bestemming, const std::vector<std::string>& regels);

// Pictures: the picture-output form, the clipboard, Word.
void grafiekplaatjeuitvoer(QWidget* ouder, const QImage& plaatje);
void grafiekplaatjenaarklembord(const QImage& plaatje);
void grafiekplaatjenaarword(const QImage& plaatje);
// A print preview of a drawing on the program's printer, through the gate.
void grafiekprintvoorbeeld(QWidget* ouder, const std::function<void(QPainter& p, const QRect& pagina)>& teken);

// Tests see what went out instead of a printer, a file dialog or Word.
struct tgrafiekuitvoerproef {
    std::function<void(int bestemming, const std::vector<std::string>& regels)> tekst;
    std::function<void(const QImage& plaatje, const char* waarheen)> plaatje;
};
void zetgrafiekuitvoerproef(tgrafiekuitvoerproef proef);
