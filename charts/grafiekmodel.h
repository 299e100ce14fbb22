#pragma once
// The chart that the chart window shows and the format dialogs restyle:
// series of four kinds (bar, pie, line, horizontal bar) with their points,
// colours and marks, the legend, the four axes, the title and foot texts,
// the walls, the panel and the 3-D flag, and paging through long series.
// Plain data: the view builds its drawing from it whenever it changes, so
// a change of kind keeps every point.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

// The kinds in the order of the format dialog's gallery.
enum class tgrafieksoort { staaf, taart, lijn, liggend };
inline constexpr int aantalgrafieksoorten = 4;
const char* grafieksoortnaam(tgrafieksoort s);

// What a mark shows, in the order of the pie window's "Bijschrift" list
// (after "Geen").
enum class tmerkstijl { waarde, procent, label, labelprocent, labelwaarde, legenda, procenttotaal, labelprocenttotaal };

// The 13 colours of classes, groups and series, by number mod 13.
TColor grafiekkleur(int i);

struct tgrafiekpunt {
    ext waarde = 0;
    std::string label;
    TColor kleur = clNone;  // clNone: the series colour, or the palette when each point has its own
    bool leeg = false;      // a null point: a gap in the series, its label kept
};

struct tgrafiekreeks {
    std::string naam;   // the component name, unique within its window
    std::string titel;  // shown in the legend
    tgrafieksoort soort = tgrafieksoort::staaf;
    TColor kleur = clRed;
    bool kleurelk = false;  // a colour per point
    bool zichtbaar = true;
    bool merkenzichtbaar = false;
    tmerkstijl merkstijl = tmerkstijl::waarde;
    TColor pijlkleur = clBlack;  // the line from a mark to its point
    // Pies: round, or stretched to their cell; a radius of their own
    // (0: what the cell allows).
    bool rond = true;
    int straalx = 0, straaly = 0;
    std::vector<tgrafiekpunt> punten;

    void voegtoe(ext waarde, const std::string& label, TColor puntkleur = clNone);
    void voegleegtoe(const std::string& label);
    // The colour point i is drawn in.
    TColor puntkleur(int i) const;
    // The sum a percentage is taken of: the positive values of the points
    // that are drawn (a pie has no room for the others).
    ext positievesom() const;
};

enum class tasplek { links, onder, rechts, boven };

struct tgrafiekas {
    std::string titel;
    int titelhoek = 0;  // degrees, in steps of 90
    int labelhoek = 0;  // 90: labels turned to read upwards
    bool zichtbaar = true;
    bool labelszichtbaar = true;
    bool automatisch = true;
    bool automaximum = true;
    bool autominimum = true;
    ext minimum = 0;
    ext maximum = 0;
    ext toename = 0;  // 0: the view chooses the step
    bool logaritmisch = false;
    bool omgekeerd = false;
    TFont labelfont;
    TFont titelfont;
    tgrafiekas();
};

struct tgrafiektekst {
    std::vector<std::string> regels;
    bool zichtbaar = true;
    TFont font;
    std::string tekst() const;  // the lines joined by line breaks
};

enum class tlegendaplek { rechts, links, boven, onder };

struct tgrafieklegenda {
    bool zichtbaar = true;
    bool alleenlabel = false;  // the label only, without the value
    tlegendaplek plek = tlegendaplek::rechts;
    TColor kleur = clWhite;
    TFont font;
};

class tgrafiek {
public:
    tgrafiek();

    std::vector<tgrafiekreeks> reeksen;
    tgrafiektekst titel;
    tgrafiektekst voet;
    tgrafieklegenda legenda;
    std::array<tgrafiekas, 4> assen;  // by tasplek
    bool assenzichtbaar = true;
    bool assenachter = true;  // drawn behind the series
    bool driedee = false;     // kept and stored; drawn flat
    int diepte = 15;          // percent, for the 3-D look
    TColor kleur = clWhite;   // the panel
    TColor wandkleur = clWhite;
    bool wandzichtbaar = true;
    int32_t puntenperpagina = 0;  // 0: every point on one page
    int32_t pagina = 1;

    tgrafiekas& as(tasplek p) { return assen[static_cast<size_t>(p)]; }
    const tgrafiekas& as(tasplek p) const { return assen[static_cast<size_t>(p)]; }

    tgrafiekreeks& voegreekstoe(const std::string& titel, tgrafieksoort soort, TColor kleur);

    // The chart-wide switches of the format dialog: true when every series
    // has it; setting gives every series the same.
    bool eachcolor() const;
    void zeteachcolor(bool aan);
    bool marks() const;
    void zetmarks(bool aan);

    // Changes the kind of a series, keeping its points, colours and marks.
    void zetsoort(int reeks, tgrafieksoort soort);
    void verplaatsreeks(int van, int naar);

    bool heefttaart() const;
    bool heeftsoort(tgrafieksoort s) const;
    int meestepunten() const;

    // Paging: pages of `puntenperpagina` points; 1 page without paging.
    int aantalpaginas() const;
    void volgendepagina();
    void vorigepagina();
    // The points shown on the current page: [eerste, voorbij).
    std::pair<int, int> paginabereik() const;

    // The smallest and largest value drawn along the value axis of the
    // shown page (bars start at 0); false when nothing is drawn.
    bool waardebereik(bool liggend, ext& laag, ext& hoog) const;

    // The chart lies on its side when every series drawn with axes is a
    // horizontal bar; the values then run along the bottom axis. A value
    // axis is the left one of an upright chart, the bottom one of a lying one.
    bool liggend() const;
    bool iswaardeas(tasplek plek) const;

    // The range the axis shows: from the data (rounded to a readable step)
    // where it is automatic, else as set; for a category axis the indexes
    // of the points shown. `toename` is the step between ticks.
    struct tasbereik {
        ext minimum = 0, maximum = 1, toename = 0.2L;
    };
    tasbereik bepaalasbereik(tasplek plek) const;

    // A logarithmic value axis needs positive values: false with the
    // message when the data do not allow it, and the axis stays linear.
    bool zetlogaritmisch(tasplek plek, bool aan, std::string& melding);

    // The text of the mark of point p of series r; empty for a gap or a
    // percentage of a sum of 0.
    std::string merktekst(int r, int p) const;
    // The text of a legend entry: the point's label (pies, or a series
    // with a colour per point) or the series title.
    std::string legendatekst(int r, int p) const;

    // A value as marks and axis labels write it: at most three decimals.
    static std::string getaltekst(ext x);
};
