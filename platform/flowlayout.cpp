/*
 * The layout keeps its items in one ordered list and breaks them into lines in legindeling, which
 * walks that list for measuring and for placing alike. heightForWidth runs it without placing and
 * returns the height it gives. setGeometry runs it twice: once to count the lines, then again to
 * place the items, since a single line is stretched to the height on offer. Changes to the list or
 * to the line spacing call invalidate, so that cached sizes are asked for again.
 */
#include "platform/flowlayout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

bool isstrek(QLayoutItem* item)
{
    // spacerItem() is null for widgets and layouts, so these are never a stretch, even when they
    // want to expand. A spacer of fixed width is none either.
    const QSpacerItem* s = item->spacerItem();
    return s && (s->expandingDirections() & Qt::Horizontal);
}

} // namespace

FlowLayout::FlowLayout(QWidget* ouder) : QLayout(ouder) {}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addStretch()
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void FlowLayout::addLayout(QLayout* layout)
{
    // addChildLayout makes this layout the parent of the other one; addItem then gives it its
    // place in the row. Both are needed, as addItem only touches the list.
    addChildLayout(layout);
    addItem(layout);
}

void FlowLayout::setLineSpacing(int ruimte)
{
    regelruimte_ = ruimte;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < count() ? items_.at(index) : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // From here the caller owns the item; the layout keeps no pointer to it.
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return std::any_of(items_.begin(), items_.end(), isstrek) ? Qt::Horizontal : Qt::Orientations();
}

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int breedte) const { return legindeling(QRect(0, 0, breedte, 0), false); }

QSize FlowLayout::minimumSize() const
{
    // In the narrowest case each item has a line to itself, so the widest and the highest minimum
    // count, not their sum. Minimums of 80x20 and 50x30 give 80x30 before the margins.
    QSize s;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s.grownBy(m);
}

QSize FlowLayout::sizeHint() const
{
    // All on one line.
    int breedte = 0, hoogte = 0;
    bool eerste = true;
    for (QLayoutItem* item : items_) {
        // Spacers count as empty, so a stretch adds neither width nor a gap. Items of 80 and 60
        // with a stretch between them and spacing 6 ask for 146.
        if (item->isEmpty())
            continue;
        const QSize h = item->sizeHint();
        breedte += h.width() + (eerste ? 0 : tussenruimte());
        hoogte = std::max(hoogte, h.height());
        eerste = false;
    }
    return QSize(breedte, hoogte).grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // One line fills the height it is given, as a QHBoxLayout does.
    int regels = 0;
    // The number of lines depends on the width, so it has to be known before the placing pass can
    // be told a minimum height. With several lines that minimum is 0 and each line keeps its own
    // height.
    legindeling(rect, false, &regels);
    legindeling(rect, true, nullptr, regels == 1 ? rect.marginsRemoved(contentsMargins()).height() : 0);
}

// spacing() can be negative when no single value applies; that counts as no room here.
int FlowLayout::tussenruimte() const { return std::max(0, spacing()); }

int FlowLayout::legindeling(const QRect& rect, bool plaats, int* regels, int minhoogte) const
{
    const QRect vak = rect.marginsRemoved(contentsMargins());
    const int ruimte = tussenruimte();
    // A negative line spacing, the initial value, means that lines stand as far apart as items do.
    const int regelruimte = regelruimte_ >= 0 ? regelruimte_ : ruimte;

    struct tplek {
        QLayoutItem* item;
        int x, breedte;
        bool strek;
    };
    std::vector<tplek> regel;
    int y = vak.top();
    bool eersteregel = true;
    int aantal = 0;

    // Finishes the collected line: finds its height and right edge, places its items when asked,
    // moves y below it and empties it for the next. The x positions in the line are still those
    // without any stretching.
    auto sluitregel = [&] {
        if (regel.empty())
            return;
        int hoogte = minhoogte;
        int rechts = vak.left();
        int strekken = 0;
        for (const tplek& p : regel) {
            if (p.strek) {
                ++strekken;
                continue;
            }
            hoogte = std::max(hoogte, p.item->sizeHint().height());
            rechts = p.x + p.breedte;
        }
        // A line of nothing but stretches takes no height, is not counted and puts no line spacing
        // before the next line.
        if (strekken == static_cast<int>(regel.size())) {
            regel.clear();
            return;
        }
        if (!eersteregel)
            y += regelruimte;
        if (plaats) {
            // QRect::right() is the last pixel inside the rectangle, so the edge just past it is
            // one further.
            const int vrij = std::max(0, vak.right() + 1 - rechts);
            int verschuiving = 0, gehad = 0;
            for (const tplek& p : regel) {
                if (p.strek) {
                    // The shift is computed from the total each time, not added up from rounded
                    // shares. With 100 free and three stretches, the items after them move by 33,
                    // 66 and 100, so the last one ends exactly at the right edge.
                    ++gehad;
                    // The free width shared out, the rounding to the last.
                    verschuiving = vrij * gehad / strekken;
                    continue;
                }
                // An item that may not grow to the line's height is centred unless its alignment
                // says top or bottom. At most 24 high in a line of 40, it starts 8 below the
                // line's top.
                const int h = std::min(hoogte, p.item->maximumSize().height());
                const Qt::Alignment a = p.item->alignment();
                const int top = a & Qt::AlignTop ? y : a & Qt::AlignBottom ? y + hoogte - h : y + (hoogte - h) / 2;
                p.item->setGeometry(QRect(p.x + verschuiving, top, p.breedte, h));
            }
        }
        y += hoogte;
        eersteregel = false;
        ++aantal;
        regel.clear();
    };

    int x = vak.left();
    bool leeg = true;  // no item on the line yet
    for (QLayoutItem* item : items_) {
        // This test comes before isEmpty(), because a spacer always reports itself empty and would
        // be skipped.
        if (isstrek(item)) {
            regel.push_back({item, x, 0, true});
            continue;
        }
        if (item->isEmpty())
            continue;
        // The preferred width is cut to the box but never below the minimum. With a hint of 300
        // and a minimum of 120, a box of 200 gives 200, while a box of 100 gives 120 and the item
        // sticks out.
        const int breedte = std::max(item->minimumSize().width(), std::min(item->sizeHint().width(), vak.width()));
        // The first item of a line is accepted whatever its width; otherwise an item wider than
        // the box would never find a line.
        if (!leeg && x + ruimte + breedte > vak.right() + 1) {
            // A stretch at the line's end belongs to the new line's start, so
            // the item after it still stands on the right.
            std::vector<tplek> mee;
            while (!regel.empty() && regel.back().strek) {
                // Taken from the back and inserted at the front, the stretches keep their order.
                mee.insert(mee.begin(), regel.back());
                regel.pop_back();
            }
            sluitregel();
            x = vak.left();
            for (tplek& p : mee) {
                p.x = x;
                regel.push_back(p);
            }
            leeg = true;
        }
        if (!leeg)
            x += ruimte;
        regel.push_back({item, x, breedte, false});
        x += breedte;
        leeg = false;
    }
    sluitregel();
    if (regels)
        *regels = aantal;
    // y stands below the last line, so the difference holds the line heights and the gaps between
    // them. Without any line only the margins are left.
    return y - vak.top() + contentsMargins().top() + contentsMargins().bottom();
}
