/*
 * Gives lines whose cells are joined by tabs the tab stops that make their columns line up.
 * zetkolomtabs() gathers neighbouring lines into a group, zetgroep() measures their cells with
 * meetregel(), and kolomstops() turns the widest cell of each column into positions. The stops are
 * then set on each paragraph of the group, so the lines share one set.
 */
#include "output/kolomtabs.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <numeric>
#include <string>

#include "core/numbertext.h"
#include "output/documentmodel.h"

namespace {

// Texts are measured at 96 dots per inch, the pixels of the document model,
// whatever the screen's resolution.
const QImage& meetvlak()
{
    // 96 dots per inch are 3779.5 per metre, rounded to 3780. The image serves only as a device to
    // measure on and is made once.
    static const QImage vlak = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return vlak;
}

struct tkolomcellen {
    double breedte = 0;
    int getallen = 0, teksten = 0;
};

bool isgetaltekst(const QString& s)
{
    const std::string t = s.trimmed().toStdString();
    if (t.empty())
        return false;
    ext x = 0;
    std::string melding;
    return leesgetal(t, x, melding);
}

bool heefttab(const QTextBlock& b) { return b.text().contains(u'\t'); }

// Widths and kinds of the cells of one line, added to the columns.
void meetregel(const QTextDocument& doc, const QTextBlock& b, std::vector<tkolomcellen>& kolommen)
{
    size_t k = 0;
    double breedte = 0;
    QString tekst;
    // Closes cell k: widens its column if needed and counts it as number or text. Blank cells
    // count as neither.
    auto sluitcel = [&] {
        if (kolommen.size() <= k)
            kolommen.resize(k + 1);
        tkolomcellen& c = kolommen[k];
        c.breedte = std::max(c.breedte, breedte);
        if (!tekst.trimmed().isEmpty())
            ++(isgetaltekst(tekst) ? c.getallen : c.teksten);
        breedte = 0;
        tekst.clear();
    };
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid())
            continue;
        const QFontMetricsF fm(frag.charFormat().font().resolve(doc.defaultFont()), &meetvlak());
        const QStringList stukken = frag.text().split(u'\t');
        for (qsizetype i = 0; i < stukken.size(); ++i) {
            if (i > 0) {
                sluitcel();
                ++k;
            }
            breedte += fm.horizontalAdvance(stukken[i]);
            tekst += stukken[i];
        }
    }
    // No tab follows the last cell, so it is closed here: "a\tb" closes cell 0 at the tab and cell
    // 1 here.
    sluitcel();
}

void zetgroep(const QTextDocument& doc, const std::vector<QTextBlock>& groep)
{
    std::vector<tkolomcellen> kolommen;
    for (const QTextBlock& b : groep)
        meetregel(doc, b, kolommen);
    std::vector<double> breedtes;
    std::vector<bool> getallen;
    for (const tkolomcellen& c : kolommen) {
        breedtes.push_back(c.breedte);
        // A tie goes to the numbers, so a heading above a single number still gives a
        // right-aligned column.
        getallen.push_back(c.getallen > 0 && c.getallen >= c.teksten);
    }
    const QTextBlockFormat eerste = groep.front().blockFormat();
    const double ruimte = documenttekstbreedte - std::max(0.0, eerste.leftMargin()) - std::max(0.0, eerste.rightMargin());
    QList<QTextOption::Tab> tabs;
    for (const tkolomstop& s : kolomstops(breedtes, getallen, ruimte))
        tabs.append(QTextOption::Tab(s.plek, s.rechts ? QTextOption::RightTab : QTextOption::LeftTab));
    for (const QTextBlock& b : groep) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setTabPositions(tabs);
        c.setBlockFormat(f);
    }
}

} // namespace

std::vector<tkolomstop> kolomstops(const std::vector<double>& breedtes, const std::vector<bool>& getallen,
                                   double ruimte)
{
    std::vector<tkolomstop> stops;
    if (breedtes.size() < 2)
        return stops;
    const double tekst = std::accumulate(breedtes.begin(), breedtes.end(), 0.0);
    // With widths 50, 30 and 40 and room for 130 this is (130 - 120) / 2 = 5 pixels; ample room
    // gives 16, and never less than 4 is used.
    const double tussen = double(breedtes.size() - 1);
    // Less room between the columns rather than lines longer than the page.
    const double ruim = std::clamp((ruimte - tekst) / tussen, kleinstekolomtussenruimte, kolomtussenruimte);
    // links is the left edge of column k. With widths 50 and 30 and 16 between, column 1 starts at
    // 66; a number column gets its stop at 96.
    double links = breedtes[0] + ruim;
    for (size_t k = 1; k < breedtes.size(); ++k) {
        const bool rechts = k < getallen.size() && getallen[k];
        stops.push_back({rechts ? links + breedtes[k] : links, rechts});
        links += breedtes[k] + ruim;
    }
    return stops;
}

void zetkolomtabs(QTextDocument& doc, int vanaf)
{
    QTextFrame* hoofd = doc.rootFrame();
    std::vector<QTextBlock> groep;
    auto sluitgroep = [&] {
        if (!groep.empty())
            zetgroep(doc, groep);
        groep.clear();
    };
    for (auto it = hoofd->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            sluitgroep();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        // Paragraphs that end at or before vanaf are left alone; the one that holds it takes part.
        if (b.position() + b.length() <= vanaf)
            continue;
        if (heefttab(b) && b.blockFormat().tabPositions().isEmpty())
            groep.push_back(b);
        else
            sluitgroep();
    }
    sluitgroep();
}
