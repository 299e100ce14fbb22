#include "survey/document/antwoorditems.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace enq {

namespace {

void controlsin(const QTextBlock& b, std::vector<tantwoorditem>& uit)
{
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid() || frag.charFormat().objectType() != documentobjecttype)
            continue;
        const tdocumentobject o = leesobjectformaat(frag.charFormat());
        if (o.soort == tobjectsoort::geen)
            continue;
        // Equal neighbours can share one fragment: one item per character.
        const QString t = frag.text();
        for (int i = 0; i < t.size(); ++i)
            if (t[i] == QChar::ObjectReplacementCharacter) {
                tantwoorditem a;
                a.soort = tantwoorditem::control;
                a.positie = frag.position() + i;
                a.object = o;
                uit.push_back(std::move(a));
            }
    }
}

void telcellen(QTextTable& t, tantwoorditem& a)
{
    int vorigerij = -1;
    for (const QTextTableCell& cel : cellenvan(t)) {
        if (!heeftenqcel(cel))
            continue;
        switch (enqcelvan(cel).celsoort) {
        case celradio: ++a.radiocellen; break;
        case celcheck: ++a.checkcellen; break;
        case celrang:
            if (cel.row() != vorigerij) {
                ++a.rasterrijen;
                vorigerij = cel.row();
            }
            break;
        default: break;
        }
    }
}

void doorloop(QTextFrame::iterator it, std::vector<tantwoorditem>& uit);

void frame(QTextFrame* f, std::vector<tantwoorditem>& uit)
{
    if (auto* t = qobject_cast<QTextTable*>(f)) {
        tantwoorditem a;
        a.soort = tantwoorditem::tabelitem;
        a.positie = t->firstPosition();
        a.tabel = t;
        telcellen(*t, a);
        uit.push_back(a);
        for (const QTextTableCell& cel : cellenvan(*t))
            doorloop(cel.begin(), uit);
        return;
    }
    doorloop(f->begin(), uit);
}

void doorloop(QTextFrame::iterator it, std::vector<tantwoorditem>& uit)
{
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* kind = it.currentFrame())
            frame(kind, uit);
        else if (it.currentBlock().isValid())
            controlsin(it.currentBlock(), uit);
    }
}

} // namespace

bool isantwoordcontrol(tobjectsoort soort)
{
    switch (soort) {
    case tobjectsoort::edit:
    case tobjectsoort::enqedit:
    case tobjectsoort::combobox:
    case tobjectsoort::enqcombobox:
    case tobjectsoort::memo:
    case tobjectsoort::enqmemo:
    case tobjectsoort::checkbox:
    case tobjectsoort::enqtrackbar: return true;
    default: return false;
    }
}

int tantwoorditem::variabelen() const
{
    if (soort == control)
        return isantwoordcontrol(object.soort) ? 1 : 0;
    return (radiocellen > 0 ? 1 : 0) + (checkcellen > 0 ? 1 : 0) + rasterrijen;
}

int tantwoorditem::eenheden() const
{
    if (soort == control)
        return isantwoordcontrol(object.soort) ? 1 : 0;
    return (radiocellen > 0 ? 1 : 0) + checkcellen + 2 * rasterrijen;
}

std::vector<tantwoorditem> antwoorditemsvan(const QTextDocument& doc)
{
    std::vector<tantwoorditem> uit;
    doorloop(doc.rootFrame()->begin(), uit);
    return uit;
}

std::vector<QTextTableCell> cellenvan(const QTextTable& tabel)
{
    std::vector<QTextTableCell> uit;
    for (int r = 0; r < tabel.rows(); ++r)
        for (int k = 0; k < tabel.columns(); ++k) {
            const QTextTableCell cel = tabel.cellAt(r, k);
            if (cel.isValid() && cel.row() == r && cel.column() == k)
                uit.push_back(cel);
        }
    return uit;
}

QString celtekst(const QTextTableCell& cel)
{
    QStringList delen;
    for (QTextFrame::iterator it = cel.begin(); !it.atEnd(); ++it) {
        const QTextBlock b = it.currentBlock();
        if (!b.isValid())
            continue;
        QString t = b.text();
        t.remove(QChar::ObjectReplacementCharacter);
        if (!t.trimmed().isEmpty())
            delen << t;
    }
    return delen.join(u' ');
}

} // namespace enq
