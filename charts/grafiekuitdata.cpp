#include "charts/grafiekuitdata.h"

#include <QRandomGenerator>

#include <algorithm>

#include "charts/diagram.h"
#include "charts/taart.h"
#include "core/indeling.h"
#include "core/setup.h"

tzorovuzeonderzoek onderzoekzorovuze(tsetup& d)
{
    tzorovuzeonderzoek o;
    for (const auto& v : d.variabelen->items()) {
        if (v->soort == soorttekst) {
            ++o.tekstkolommen;
            o.categorie = v.get();
            continue;
        }
        // Only numbers can be drawn; other columns would give a series of gaps.
        if ((v->soort & typenumeriek) == 0)
            continue;
        d.bepaalextremen(*v);
        if (v->aantalwaarden > 0)
            o.waardekolommen.push_back(v.get());
    }
    return o;
}

tzorovuzecombo zorovuzecombo(const tsetup& d)
{
    tzorovuzecombo c;
    c.items.emplace_back("Volgnummer", nullptr);
    int tekst = 0;
    for (const auto& v : d.variabelen->items())
        if (v->soort == soorttekst) {
            c.items.emplace_back(v->naam, v.get());
            ++tekst;
        }
    for (const auto& v : d.variabelen->items())
        if (v->soort & typenumeriek)
            c.items.emplace_back(v->naam, v.get());
    if (tekst == 1)
        c.gekozen = 1;
    return c;
}

void vulzorovuzegrafiek(tgrafiek& g, const tsetup& d, const std::vector<tvariabele*>& geplot,
                        const tvariabele* categorie, int soort, bool driedee)
{
    g.reeksen.clear();
    g.titel.regels.clear();
    const bool veel = d.personen->Count() > 10;
    std::vector<tvariabele*> opvolgorde;
    for (const auto& v : d.variabelen->items())
        if (std::find(geplot.begin(), geplot.end(), v.get()) != geplot.end())
            opvolgorde.push_back(v.get());
    for (tvariabele* v : opvolgorde) {
        const int i = d.variabelen->IndexOf(v);
        tgrafiekreeks& r = g.voegreekstoe(v->naam, tgrafieksoort::staaf, grafiekkleur(i));
        r.naam = "Lineseries" + std::to_string(i) + std::to_string(QRandomGenerator::global()->bounded(1000));
        if (opvolgorde.size() == 1)
            g.titel.regels = {v->naam};
        r.pijlkleur = clBlack;
        r.kleurelk = false;
        if (veel)
            g.as(tasplek::onder).labelhoek = 90;
        for (const auto& p : d.personen->items()) {
            if (!p->meetellen)
                continue;
            std::string label;
            if (categorie) {
                bool isgetal = false, rechts = false;
                d.geefwaardetekst(categorie, p.get(), label, isgetal, rechts);
            }
            ext x;
            // Drawn in the series colour while the series has one colour.
            if (d.geefgetal(*v, p.get(), x))
                r.voegtoe(x, label);
            else
                r.voegleegtoe(label);
        }
    }
    if (categorie)
        g.as(tasplek::onder).titel = categorie->naam;
    g.driedee = driedee;
    g.kleur = clWhite;
    for (tgrafiekreeks& r : g.reeksen) {
        r.kleurelk = false;
        r.merkenzichtbaar = !(veel && soort != zorovuzetaart);
        r.merkstijl = tmerkstijl::waarde;
    }
    for (int i = 0; i < static_cast<int>(g.reeksen.size()); ++i) {
        if (soort == zorovuzelijn) {
            g.zetsoort(i, tgrafieksoort::lijn);
        } else if (soort == zorovuzetaart) {
            g.zetsoort(i, tgrafieksoort::taart);
            tgrafiekreeks& r = g.reeksen[static_cast<size_t>(i)];
            r.kleurelk = true;
            r.merkstijl = tmerkstijl::label;
        }
    }
    g.legenda.zichtbaar = g.reeksen.size() != 1;
}

bool taartheeftnegatief(const tgrafiek& g)
{
    for (const tgrafiekreeks& r : g.reeksen)
        if (r.soort == tgrafieksoort::taart)
            for (const tgrafiekpunt& p : r.punten)
                if (!p.leeg && p.waarde < 0)
                    return true;
    return false;
}

void vultaartzorovuze(tgrafiek& g, const ttaartgegevens& t, const tvariabele& variabele)
{
    g.reeksen.clear();
    const int n = static_cast<int>(t.groepen.size());
    for (int i = 0; i < n; ++i) {
        const ttaartgroep& gr = t.groepen[static_cast<size_t>(i)];
        tgrafiekreeks& r =
            g.voegreekstoe(t.gesplitst ? gr.titel : variabele.naam, tgrafieksoort::staaf, grafiekkleur(i));
        r.naam = "lineseries" + std::to_string(i);
        for (size_t k = 0; k < t.klassen.size() && k < gr.aantallen.size(); ++k)
            r.voegtoe(gr.aantallen[k], t.klassen[k]);
        // A column has a class more than the titles.
        if (t.klassen.size() + 1 > 10)
            g.as(tasplek::onder).labelhoek = 90;
    }
    const bool veel = t.klassen.size() + 1 > 10;
    for (int i = 0; i < n; ++i) {
        tgrafiekreeks& r = g.reeksen[static_cast<size_t>(i)];
        r.kleurelk = !t.gesplitst;
        r.merkstijl = tmerkstijl::waarde;
        r.merkenzichtbaar = !veel;
        g.zetsoort(i, tgrafieksoort::taart);
    }
    g.legenda.zichtbaar = n > 1;
    if (n == 1) {
        g.titel.regels = {variabele.naam};
        g.titel.font.Name = "Arial";
        if (!variabele.geefcommentaar().empty())
            g.voet.regels = {variabele.geefcommentaar()};
    }
}

void vulhistogramzorovuze(tgrafiek& g, const tdiagram& diagram, bool gesplitst)
{
    g.reeksen.clear();
    const tvariabele* v = diagram.variabele();
    if (!v || !diagram.indeling)
        return;
    const std::vector<std::string>& klassen = diagram.indeling->titels;
    const bool veel = klassen.size() >= 10;
    const int n = diagram.frekwenties.Count();
    for (int i = 0; i < n; ++i) {
        const std::string naam = !gesplitst ? v->naam
                                 : static_cast<size_t>(i) < diagram.groepnamen.size() ? diagram.groepnamen[size_t(i)]
                                                                                     : std::string();
        tgrafiekreeks& r = g.voegreekstoe(naam, tgrafieksoort::staaf, grafiekkleur(i));
        // Only unique within the chart window.
        r.naam = "lineseries" + std::to_string(i) + std::to_string(QRandomGenerator::global()->bounded(10000));
        const tfrekcolumn& k = *diagram.frekwenties.Items(i);
        for (size_t c = 0; c < klassen.size() && c < k.frek.size(); ++c)
            r.voegtoe(k.frek[c], klassen[c]);
    }
    if (veel)
        g.as(tasplek::onder).labelhoek = 90;
    for (int i = 0; i < n; ++i) {
        tgrafiekreeks& r = g.reeksen[static_cast<size_t>(i)];
        r.kleurelk = !gesplitst;
        r.merkstijl = tmerkstijl::waarde;
        r.merkenzichtbaar = !veel;
        if (!diagram.staaf)
            g.zetsoort(i, tgrafieksoort::lijn);
    }
    g.legenda.zichtbaar = n >= 2;
    if (n == 1) {
        g.titel.regels = {v->naam};
        if (!v->geefcommentaar().empty())
            g.voet.regels = {v->geefcommentaar()};
    }
}
