// The balls window's pictures: the box with its balls and the chart of one
// result column (dots below 50 samples, bars from 50 on). Both are drawn on
// a picture of the window's own and copied onto their paint box.
#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "charts/diagrammaat.h"
#include "charts/histassen.h"
#include "charts/ui/grafiekvlak.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datasheet/lanceer.h"
#include "modules/generators/ballengrafiek.h"
#include "modules/generators/ui/ballenform.h"

namespace {

constexpr TColor ballenteken_getalkleur = 0xFFDDFF;  // RGB 255, 221, 255

// Takes the record of a sample still being revealed off the chart while it
// is drawn, and puts it back.
class ballenteken_weglaten {
public:
    ballenteken_weglaten(tsetup& d, bool weg) : d_(d)
    {
        // The record moves into record_ and is not freed; with an empty list record_ stays null
        // and the destructor does nothing.
        if (weg && d.personen->Count() > 0)
            record_ = d.personen->Extract(d.personen->Count() - 1);
    }
    // Add puts the record at the end, where it came from, so the order holds as long as nothing is
    // added in between.
    ~ballenteken_weglaten()
    {
        if (record_)
            d_.personen->Add(std::move(record_));
    }
    ballenteken_weglaten(const ballenteken_weglaten&) = delete;
    ballenteken_weglaten& operator=(const ballenteken_weglaten&) = delete;

private:
    tsetup& d_;
    tppnlist::ptr record_;
};

} // namespace

// ---- The box ----

int32_t Tballenform::aantalvaasballen()
{
    tball& d = doc();
    // Number balls are counted by the texts of the processed list, colour balls by the total of
    // their tables. -1 marks a list that cannot be used, as distinct from a box with 0 balls.
    if (!d.kleurballen) {
        // During a run the list is the one the run draws from.
        if (!loper.bezig() && !d.verwerklijst())
            return -1;
        return d.lijstverwerkt ? static_cast<int32_t>(d.getalteksten.size()) : -1;
    }
    d.maakkleurtabellen();
    d.aantalballen = d.totaal;
    return d.totaal;
}

// plaatsing_ keeps which ball lies in which place; balidentiteit is the same list with -1 for
// balls taken out. Without schudden the places stay and the copy at the end brings the balls back,
// but a changed number of balls forces a new layout. The caller sets the size of balidentiteit and
// vaasgebied_ beforehand.
void Tballenform::randomposities(bool schudden)
{
    const size_t n = balidentiteit.size();
    if (schudden || plaatsing_.size() != n) {
        plaatsing_.resize(n);
        std::iota(plaatsing_.begin(), plaatsing_.end(), 0);
        balx.resize(n);
        baly.resize(n);
        for (size_t i = 0; i < n; ++i) {
            std::swap(plaatsing_[i], plaatsing_[trekgeheel(static_cast<uint32_t>(n))]);
            balx[i] = vaasgebied_.x0 + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(vaasgebied_.xspan)));
            baly[i] = vaasgebied_.y0 + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(vaasgebied_.yspan)));
        }
    }
    // Every ball back in its place.
    balidentiteit = plaatsing_;
}

void Tballenform::tekenvaas(int32_t getoondnu)
{
    const int32_t W = std::max(1, PaintBox1->width()), H = std::max(1, PaintBox1->height());
    vaas_.SetSize(W, H);
    TCanvas& c = vaas_.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clWhite, 1, psSolid};
    c.FillRect({0, 0, W, H});
    c.Pen = {clBlack, 10, psSolid};
    c.Brush.Style = bsClear;
    const tballenvaas rand = ballenvaas(W, H, balstraal);
    c.Rectangle(rand.links, rand.boven, rand.rechts, rand.onder);
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};

    tball& d = doc();
    const int32_t n = aantalvaasballen();
    if (n < 0) {
        // A bad list: an empty box.
        balidentiteit.clear();
        plaatsing_.clear();
        PaintBox1->update();
        return;
    }
    if (!d.kleurballen) {
        int breedst = 0;
        for (const std::string& t : d.getalteksten)
            breedst = std::max(breedst, c.TextWidth(t));
        balstraal = ballengetalstraal(breedst);
    } else {
        balstraal = ballenkleurstraal(n);
    }
    // Needs the new radius, and must be set before randomposities, which picks the centres of the
    // balls from it.
    vaasgebied_ = ballenvaas(W, H, balstraal);
    // Places are kept only while a run goes on, and then for a getoondnu other than 0 or a speed
    // other than 0. A call with 0 at speed 0 makes new ones, as does a call outside a run or a
    // changed number of balls.
    const bool opnieuw = !(loper.bezig() && (getoondnu != 0 || loper.snelheid() != 0));
    if (opnieuw || static_cast<int32_t>(balidentiteit.size()) != n) {
        // The zeros only give the list its length; randomposities(true) fills in the ball numbers.
        balidentiteit.assign(static_cast<size_t>(n), 0);
        randomposities(true);
    }
    // Tested after the places are made, so balidentiteit stays in step with the run while the box
    // is shown empty.
    if (!d.beeldzichtbaar) {
        PaintBox1->update();
        return;
    }
    const auto& lijst = ballenkleuren();
    const int32_t r = balstraal;
    const int32_t h = c.TextHeight("h");
    for (size_t i = 0; i < balidentiteit.size(); ++i) {
        const int32_t id = balidentiteit[i];
        if (id < 0)
            continue;
        if (d.kleurballen) {
            // id numbers a single ball; zoekindex gives the entry it falls under. Without an entry
            // or a usable colour the ball is white.
            const int32_t e = d.zoekindex(id);
            const int32_t k = e >= 0 ? d.ballen[static_cast<size_t>(e)].kleur : -1;
            c.Brush = {k >= 0 && k < static_cast<int32_t>(lijst.size()) ? lijst[k].kleur : clWhite, bsSolid};
            c.Ellipse(balx[i] - r, baly[i] - r, balx[i] + r, baly[i] + r);
        } else {
            c.Brush = {ballenteken_getalkleur, bsSolid};
            c.Ellipse(balx[i] - r, baly[i] - r, balx[i] + r, baly[i] + r);
            const std::string t = d.baltekst(id);
            c.TextOut(balx[i] - c.TextWidth(t) / 2, baly[i] - h / 2, t);
        }
    }
    c.Brush = {clWhite, bsSolid};
    PaintBox1->update();
}

// ---- The chart ----

void Tballenform::tekensample()
{
    const int32_t W = std::max(1, PaintBox2->width()), H = std::max(1, PaintBox2->height());
    grafiek_.SetSize(W, H);
    TCanvas& c = grafiek_.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, W, H});
    // Cleared first, so that an early return leaves no column of an earlier drawing behind.
    grafiekkolom = nullptr;
    if (!run || !resultaatklaar) {
        CheckBox1->hide();
        UpDown1->hide();
        PaintBox2->update();
        return;
    }
    const QSize u = UpDown1->sizeHint();
    // Placed from the bottom right corner: in a picture 400 wide an up-down of 50 starts at 400 -
    // 10 - 50 = 340, and the check box ends 8 before it, at 332.
    UpDown1->setGeometry(W - 10 - u.width(), H - 2 - u.height(), u.width(), u.height());
    const QSize k = CheckBox1->sizeHint();
    CheckBox1->setGeometry(UpDown1->x() - 8 - k.width(), H - 2 - u.height() + (u.height() - k.height()) / 2,
                           k.width(), k.height());
    const tball& d = *baldata;
    bool zichtbaar;
    // A colour run keeps the range set by maakshowvarlist; for numbers it is set again here. With
    // the signal blocked, no valueChanged goes out in the middle of drawing.
    if (kleurrun()) {
        zichtbaar = UpDown1->maximum() > 0;
    } else {
        {
            const QSignalBlocker stil(UpDown1);
            UpDown1->setRange(0, std::max(0, trekkingen - 1));
        }
        zichtbaar = statistiekkolommen == 0 && d.vraaggetal == 0 && UpDown1->maximum() > 0;
    }
    // A hidden up-down goes to 0 and so picks the first column, which is the statistic when there
    // is one.
    if (!zichtbaar) {
        const QSignalBlocker stil(UpDown1);
        UpDown1->setValue(0);
    }
    UpDown1->setVisible(zichtbaar);
    if (showvarlist.empty()) {
        PaintBox2->update();
        return;
    }
    const size_t positie = std::min<size_t>(static_cast<size_t>(std::max(0, UpDown1->value())), showvarlist.size() - 1);
    grafiekkolom = showvarlist[positie];
    tsetup& s = *run->resultaat;
    // A sample still being revealed counts only if the column shown has its value visible already.
    // tijdelijk holds the record back until this method ends, so the count and the chart see the
    // same records: 50 samples with the last one held back count as 49 and still give dots.
    const bool weg = onvolledigrecord() >= 0 && !ballenonvolledigzichtbaar(balkolomvan(grafiekkolom), getoond);
    const ballenteken_weglaten tijdelijk(s, weg);
    grafiekrecords = s.personen->Count();
    laatstestaaf = ballenstaafdiagram(grafiekrecords);
    if (laatstestaaf)
        tekenhist();
    else
        tekendots();
    PaintBox2->update();
}

void Tballenform::tekendots()
{
    CheckBox1->hide();
    tsetup& s = *run->resultaat;
    const tball& d = *baldata;
    // With vraagkleur 0 each dot takes the colour of its own ball; with 1 all dots take the colour
    // whose count is shown.
    const bool kleuren = kleurrun() && (d.vraagkleur == 0 || d.vraagkleur == 1);
    if (kleuren) {
        const auto kleurvan = [this](int32_t e) {
            return e >= 0 && e < static_cast<int32_t>(grafiekkleuren.size()) ? grafiekkleuren[e] : clBlack;
        };
        const TColor vast = kleurvan(UpDown1->value());
        tgegrecord w;
        for (const auto& p : s.personen->items()) {
            if (d.vraagkleur == 0) {
                s.leeswaarde(*grafiekkolom, p.get(), w);
                // groepnummer carries a colour here and is overwritten at each such drawing, so no
                // grouping can be kept in it.
                p->groepnummer = static_cast<int32_t>(kleurvan(w.intwaarde));
            } else {
                p->groepnummer = static_cast<int32_t>(vast);
            }
        }
    }
    s.bepaalextremen(*grafiekkolom);
    stippen_.clear();
    tekendotdiagram(grafiek_, as_, stippen_, &s, grafiekkolom, 5, ontbrekend, kleuren);
}

// The steps build on each other: the extremes lead to the classes, the counts to the top of the y
// axis, the width of the y axis to the start of the x axis, and the end of the x axis back to the
// foot of the y axis.
void Tballenform::tekenhist()
{
    tsetup& s = *run->resultaat;
    const tball& d = *baldata;
    tvariabele& v = *grafiekkolom;
    CheckBox1->show();
    // Emptied before the returns below, so that a chart without bars keeps no values of an earlier
    // one.
    staafwaarden.clear();
    s.bepaalextremen(v);
    if (v.aantalwaarden <= 0)
        return;
    std::unique_ptr<tindeling> ind = indelingvoorgrafiek(v);
    // A division left without classes counts nothing: no bars, rather than
    // an exception out of the paint.
    if (!ind->isgeldig())
        return;
    ind->maaktitels();
    ind->maakgrenzen();
    const int32_t klassen = static_cast<int32_t>(std::min<size_t>(ind->titels.size(), maxklassen - 1));
    frek_.Clear();
    tfrekcolumn& kolom = *frek_.Add(std::make_unique<tfrekcolumn>(klassen + 1));
    s.telfrequenties(frek_, *ind);
    kolom.teltotaal();
    const int32_t totaal = kolom.totaal;
    int32_t grootste = 0;
    for (int32_t f : kolom.frek)
        grootste = std::max(grootste, f);
    const bool procenten = CheckBox1->isChecked();
    staaftop = ballenastop(ballengrootste(grootste, totaal, procenten));

    const int32_t W = grafiek_.Width(), H = grafiek_.Height();
    TCanvas& c = grafiek_.Canvas();
    c.Font = diagramfont();
    tcanvasmaat maat(c);
    maat.font = c.Font;
    const int32_t lh = maat.regelhoogte();
    // Room at the bottom for the column's name in double size and its comment.
    TFont groot = c.Font;
    groot.Size *= 2;
    c.Font = groot;
    const int32_t gh = c.TextHeight("Wg");
    c.Font = maat.font;
    const bool commentaar = !v.commentaar.empty();
    // The title stands above the row of "Percentages" and the up-down.
    const int32_t knoppen = std::max(UpDown1->sizeHint().height(), CheckBox1->sizeHint().height()) + 4;
    // With H 300, gh 30, lh 15, a comment and buttons 24 high this is 30 + 15 + 28 + 4 = 77. The x
    // axis is then given 300 - 15 - 77 = 208, the name starts at 225 and the comment at 255,
    // ending at 270, just above the buttons at 274.
    const int32_t titelruimte = gh + (commentaar ? lh : 0) + knoppen + 4;

    t_yas y;
    y.procent = procenten;
    y.pijlgrootte = lh;
    y.bepaalmaten(maat, staaftop);
    t_xas x;
    x.regelhoogte = lh;
    x.bepaalmaten(maat, y.breedte, W - 10, std::max(lh, H - lh - titelruimte), *ind);
    y.onder = x.yeind;
    x.hoogte = y.onder - y.boven;
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    y.teken(c, 0, 0, x.xeind, true);
    x.teken(c, 0, 0, true);

    const int n = std::min<int>(static_cast<int>(x.teksten.size()), klassen);
    for (int i = 0; i < n; ++i) {
        const int32_t l = x.teksten[static_cast<size_t>(i)].links, r = x.teksten[static_cast<size_t>(i)].rechts;
        const int32_t f = kolom.frek[static_cast<size_t>(i)];
        const tballenstaaf staaf = ballenstaaf(f, totaal, procenten, x.ybegin, x.hoogte, staaftop);
        staafwaarden.push_back(staaf.bewaard);
        TColor kleur = ballenteken_getalkleur;
        if (kleurrun()) {
            if (d.vraagkleur == 0)
                kleur = i < static_cast<int>(grafiekkleuren.size()) ? grafiekkleuren[static_cast<size_t>(i)] : clWhite;
            else if (d.vraagkleur == 1)
                kleur = UpDown1->value() < static_cast<int>(grafiekkleuren.size())
                            ? grafiekkleuren[static_cast<size_t>(UpDown1->value())]
                            : clWhite;
        }
        // A white bar would not stand out from the background, so it takes a colour from
        // groepkleuren, starting over when the classes outnumber that list.
        if (kleur == clWhite)
            kleur = groepkleuren[static_cast<size_t>(i) % groepkleuren.size()];
        c.Brush = {kleur, bsSolid};
        const auto [bl, br] = ballenstaafrand(l, r, x.midden);
        c.Rectangle(bl, x.ybegin, br, staaf.boven);
        const int tw = c.TextWidth(staaf.tekst);
        // A text as wide as its class would run into the neighbouring one, so it is left out; an
        // empty class gets none either.
        if (tw < r - l && f > 0) {
            c.Brush = {clWhite, bsSolid};
            c.TextOut((l + r) / 2 - tw / 2, staaf.boven - lh, staaf.tekst);
        }
    }
    c.Brush = {clWhite, bsSolid};
    c.Font = groot;
    const int32_t titely = H - titelruimte + 2;
    c.TextOut((W - c.TextWidth(v.naam)) / 2, titely, v.naam);
    c.Font = maat.font;
    if (commentaar)
        c.TextOut((W - c.TextWidth(v.commentaar)) / 2, titely + gh, v.commentaar);
}
