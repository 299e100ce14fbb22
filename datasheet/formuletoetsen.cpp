/*
 * Builds the texts and lists offered while typing a formula, from the variables of a data set and
 * from functietabel. The list of aangebodenvariabelen suits both variabeleknoptekst, which gives
 * its closing null entry a text, and maakoverzicht, which skips it. Nothing is kept between calls.
 */
#include "datasheet/formuletoetsen.h"

#include <algorithm>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "formula/functietabel.h"

std::vector<tvariabele*> aangebodenvariabelen(const tsetup& d)
{
    std::vector<tvariabele*> lijst;
    for (const auto& v : d.variabelen->items())
        if (v->soort == soortreal || v->soort == soortgeheel || v->soort == soortcategorie)
            lijst.push_back(v.get());
    lijst.push_back(nullptr);
    return lijst;
}

std::string variabeleknoptekst(const tvariabele* v) { return v ? "[" + v->naam + "]" : std::string("[Recordnummer]"); }

std::string operatortekst(int tag)
{
    static const char* const teksten[] = {".", "+", "-", "*", "", "", "/", "^",
                                          "|  |", "(", ")", "<", "<=", "=", ">=", ">"};
    if (tag < 100 || tag > 115)
        return {};
    // Tag 100 is index 0, so tag 111 gives teksten[11], "<". The range test above keeps the index
    // within the 16 entries.
    return teksten[tag - 100];
}

std::string functiemenutekst(const std::string& naam, int argumenten)
{
    switch (argumenten) {
    case 0: return naam;
    case 2: return naam + "(  ;  )";
    case 3: return naam + "(   ;   ;  )";
    default: return naam + "(  )";
    }
}

tfunctiemenu maakfunctiemenu()
{
    tfunctiemenu m;
    std::vector<std::string> gezien;
    for (const auto& f : functietabel.items()) {
        // Functions outside groups 0 to 3 get no menu entry.
        if (f->groep < 0 || f->groep > 3)
            continue;
        std::string t = cpnaarutf8(functiemenutekst(f->naam, f->argumenten));
        // Trailing blanks go before the comparison, so names that differ only in them yield one
        // entry.
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        if (std::find(gezien.begin(), gezien.end(), t) != gezien.end())
            continue;
        gezien.push_back(t);
        (f->groep <= 1 ? m.wiskundig : f->groep == 2 ? m.statistisch : m.toeval).push_back(t);
    }
    return m;
}

// With 30 entries and 12 buttons the last position is 18, where the final 12 entries show.
int schuifmaximum(int entries, int knoppen) { return std::max(0, entries - knoppen); }

std::vector<toverzichtknoop> maakoverzicht(const std::vector<tvariabele*>& aangeboden)
{
    std::vector<toverzichtknoop> knopen;
    for (const tvariabele* v : aangeboden) {
        if (!v)
            continue;
        toverzichtknoop k;
        k.tekst = v->naam + "     " + v->geefcommentaar();
        // The label table may be absent, so it is tested before use. A label with value 1 and text
        // "ja" becomes "1 ja".
        if (v->toonlabels && v->indeling->labels)
            for (const auto& l : v->indeling->labels->items())
                k.labels.push_back(std::to_string(l->waarde) + " " + l->tekst);
        knopen.push_back(std::move(k));
    }
    return knopen;
}
