#include "survey/designer/maakenquete.h"

#include <QTextDocument>
#include <QTextTable>

#include "core/base/codepage.h"
#include "platform/richtext/eigenformaat.h"
#include "survey/document/antwoorditems.h"
#include "survey/document/markering.h"
#include "survey/document/webvelden.h"

namespace enq {

namespace {

// Names are short texts in the data file: a longer one would lose its end,
// and with it what tells it apart, on saving.
constexpr size_t langstenaam = 240;

class tfixeerder {
public:
    explicit tfixeerder(tenquete& e) : e_(e), vars_(*e.data->variabelen) {}

    // One item's page: its answer items in document order.
    void pagina(tquestion& q, QTextDocument& doc)
    {
        itemnaam_ = QString::fromStdString(q.naam);
        for (const tantwoorditem& a : antwoorditemsvan(doc)) {
            if (a.soort == tantwoorditem::control)
                control(doc, a);
            else
                tabel(*a.tabel, a);
        }
    }

    int vraagteller = 0;
    int paginanummer = 0;
    bool verplichtveld = false;

private:
    int variabelen() const { return vars_.Count(); }

    // A name no variable has yet.
    std::string uniek(const QString& kandidaat) const { return vars_.uniekenaam(kort(kandidaat)); }
    static std::string kort(const QString& naam) { return cplinks(naam.toStdString(), langstenaam); }
    // A unique name made from the item's name.
    std::string uititemnaam() const
    {
        return itemnaam_.trimmed().isEmpty() ? vars_.uniekenaam(vars_.nieuwenaam()) : uniek(itemnaam_);
    }
    // A control keeps its mark's name unless it is empty or taken.
    std::string controlnaam(const QString& naam) const
    {
        const std::string n = kort(naam);
        return n.empty() || vars_.uniekenaam(n) != n ? uititemnaam() : n;
    }
    // A table's variable: a name of its own, also when its radio and check
    // variables would share the mark's name.
    std::string tabelnaam(const QString& naam) const
    {
        return naam.isEmpty() ? uititemnaam() : uniek(naam);
    }

    tvariabele& voegtoe(std::unique_ptr<tvariabele> v, const std::string& naam, const QString& commentaar)
    {
        v->naam = naam;
        v->commentaar = commentaar.toStdString();
        return *vars_.Add(std::move(v));
    }

    static std::unique_ptr<tvariabele> variabele(uint16_t soort)
    {
        auto v = std::make_unique<tvariabele>();
        v->soort = soort;
        return v;
    }

    void control(QTextDocument& doc, const tantwoorditem& a)
    {
        tdocumentobject o = a.object;
        // The tag holds the whole mark; a control without one has it in its hint.
        const QString mark = o.tag.isEmpty() ? o.hint : o.tag;
        o.tag = vulmarkeringaan(mark, variabelen(), vraagteller, paginanummer);
        zetobject(doc, a.positie, o);
        if (!isantwoordcontrol(o.soort))
            return;
        ++vraagteller;
        const bool vereist = isvereist(mark);
        std::unique_ptr<tvariabele> v;
        bool telt = vereist;
        switch (o.soort) {
        case tobjectsoort::edit:
        case tobjectsoort::enqedit:
            switch (geeftype(mark)) {
            case 0: v = variabele(soorttekst); break;
            case 1: v = variabele(soortgeheel); break;
            case 2:
                v = variabele(soortreal);
                v->decimalen = 2;
                break;
            default: v = variabele(0); break;
            }
            break;
        case tobjectsoort::combobox:
        case tobjectsoort::enqcombobox:
            v = variabele(soortcategorie);
            for (int i = 0; i < o.items.size(); ++i)
                v->indeling->labels->voegtoe(i + 1, o.items[i].trimmed().toStdString());
            break;
        case tobjectsoort::memo:
        case tobjectsoort::enqmemo: v = variabele(soortmemo); break;
        case tobjectsoort::checkbox:
            v = tvariabele::Createjanee();
            telt = false;
            break;
        case tobjectsoort::enqtrackbar:
            v = variabele(soortgeheel);
            v->ondergrensint = o.minimum;
            v->bovengrensint = o.maximum;
            break;
        default: return;
        }
        if (telt)
            verplichtveld = true;
        const std::string naam = controlnaam(geefnaam(mark));
        voegtoe(std::move(v), naam, geeftoelichting(mark));
    }

    void tabel(QTextTable& t, const tantwoorditem& a)
    {
        zettabelvast(t, true);
        const QString mark = tabelmarkering(t);
        const bool vereist = isvereist(mark);
        const int v = variabelen();
        const int p = paginanummer;
        const std::vector<QTextTableCell> cellen = cellenvan(t);

        // Variables in the enumerator's order: radio, check, then the grid
        // rows. Each input names its own variable, so a check answer never
        // lands on the radio variable of the same table.
        const int vcheck = v + (a.radiocellen > 0 ? 1 : 0);
        const int vraster = vcheck + (a.checkcellen > 0 ? 1 : 0);

        // Radio and check cells: their texts, and their inputs on the web.
        QStringList radioteksten, checkteksten;
        for (QTextTableCell cel : cellen) {
            tenqcel c = enqcelvan(cel);
            if (!heeftenqcel(cel) || (c.celsoort != celradio && c.celsoort != celcheck))
                continue;
            QStringList& teksten = c.celsoort == celradio ? radioteksten : checkteksten;
            const int n = int(teksten.size()) + 1;
            const QString tekst = celtekst(cel);
            teksten << (tekst.isEmpty() ? QString::number(n) : tekst);
            c.invoer = c.celsoort == celradio ? radioinvoer(vereist, p, v, n) : checkinvoer(vcheck, n);
            zetenqcel(t, cel, c);
        }

        // The grid: headers, and per row its ranked-choice cells numbered from 1.
        QStringList kolomkoppen, rijkoppen;
        for (int k = 1; k < t.columns(); ++k)
            kolomkoppen << celtekst(t.cellAt(0, k));
        for (int r = 1; r < t.rows(); ++r)
            rijkoppen << celtekst(t.cellAt(r, 0));
        int rasterrijen = 0;
        for (int r = 0; r < t.rows(); ++r) {
            int k = 0;
            for (QTextTableCell cel : cellen) {
                if (cel.row() != r || enqcelvan(cel).celsoort != celrang || !heeftenqcel(cel))
                    continue;
                tenqcel c = enqcelvan(cel);
                ++k;
                const int w = vraster + rasterrijen;
                c.invoer = ranginvoer(vereist, w, k);
                zetenqcel(t, cel, c);
            }
            if (k > 0)
                ++rasterrijen;
        }

        const QString naam = mark.size() > 2 ? geefnaam(mark) : QString();
        const QString uitleg = geeftoelichting(mark);
        const uint8_t soort = uint8_t(a.tabelsoort());
        if (!radioteksten.isEmpty()) {
            ++vraagteller;
            if (vereist)
                verplichtveld = true;
            auto r = variabele(soortcategorie);
            for (int i = 0; i < radioteksten.size(); ++i)
                r->indeling->labels->voegtoe(i + 1, radioteksten[i].toStdString());
            r->kenmerk2 = soort;
            voegtoe(std::move(r), tabelnaam(naam), uitleg);
        }
        if (!checkteksten.isEmpty()) {
            vraagteller += int(checkteksten.size());
            std::unique_ptr<tvariabele> c;
            if (checkteksten.size() == 1) {
                c = tvariabele::Createjanee();
            } else {
                c = variabele(soortmultipunt);
                // The data file keeps at most maxopties options.
                for (int i = 0; i < checkteksten.size() && i < maxopties; ++i)
                    c->indeling->opties->Add(
                        std::make_unique<tmultipunt>(char(64 + i + 1), checkteksten[i].toStdString()));
            }
            c->kenmerk2 = soort;
            voegtoe(std::move(c), tabelnaam(naam), uitleg);
        }
        vraagteller += rasterrijen;
        for (int i = 0; i < rasterrijen; ++i) {
            QString rijnaam = naam.isEmpty() ? QStringLiteral("Multi_%1").arg(i + 1) : naam + QStringLiteral("_%1").arg(i + 1);
            if (i < rijkoppen.size() && !rijkoppen[i].isEmpty())
                rijnaam = rijkoppen[i];
            ++vraagteller;
            auto g = variabele(soortcategorie);
            for (int k = 0; k < kolomkoppen.size(); ++k)
                g->indeling->labels->voegtoe(
                    k + 1, (kolomkoppen[k].isEmpty() ? QString::number(k + 1) : kolomkoppen[k]).toStdString());
            voegtoe(std::move(g), uniek(rijnaam), uitleg);
        }
    }

    tenquete& e_;
    tvarlist& vars_;
    QString itemnaam_;
};

} // namespace

std::vector<const tquestion*> maakenquete(tenquete& e)
{
    std::vector<const tquestion*> onleesbaar;
    e.data = std::make_unique<tsetup>();
    if (e.datumvariabele)
        e.data->variabelen->Add(std::make_unique<tvariabele>("Datum", soorttekst));
    tfixeerder f(e);
    for (tquestion* q : e.items()) {
        ++f.paginanummer;
        q->vraagvan = f.vraagteller;
        q->eerstevariabele = e.data->variabelen->Count();
        f.verplichtveld = false;
        if (!q->pagina.leeg()) {
            QTextDocument doc;
            if (leeseigenformaat(q->pagina.inhoud, doc) == teigenformaatfout::geen) {
                f.pagina(*q, doc);
                q->pagina.inhoud = schrijfeigenformaat(doc);
            } else {
                onleesbaar.push_back(q);
            }
        }
        q->verplicht = f.verplichtveld ? 1 : 0;
        q->vraagtot = f.vraagteller;
    }
    e.data->variabelen->berekenposities();
    e.data->personen = std::make_unique<tppnlist>();
    e.data->maaklegerecord();
    e.identifier = maakidentifier();
    e.nietbewaard = 1;
    return onleesbaar;
}

} // namespace enq
