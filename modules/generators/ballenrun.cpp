#include "modules/generators/ballenrun.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/celschrijver.h"
#include "core/numbertext.h"
#include "core/toeval.h"
#include "core/variabele.h"

void trekballen(std::vector<int32_t>& rij, int32_t n, int32_t trekkingen, bool terugleggen)
{
    if (terugleggen) {
        rij.resize(static_cast<size_t>(std::max(trekkingen, 0)));
        for (int32_t i = 0; i < trekkingen; ++i)
            rij[i] = static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n)));
        return;
    }
    rij.resize(static_cast<size_t>(n));
    std::iota(rij.begin(), rij.end(), 0);
    for (int32_t i = 0; i < trekkingen && i < n; ++i)
        if (n - i > 1)
            std::swap(rij[i], rij[i + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n - i)))]);
}

int32_t ballenindebak(const tball& d)
{
    if (!d.kleurballen)
        return d.lijstverwerkt ? d.aantalgetallen : 0;
    int64_t t = 0;
    for (const tbal& b : d.ballen)
        t += std::max(0, b.aantal);
    return static_cast<int32_t>(std::min<int64_t>(t, INT32_MAX));
}

bool ballenkanstarten(const tball& d, std::string& fout)
{
    fout.clear();
    const int32_t n = ballenindebak(d);
    if (n < 1 || (!d.metterugleggen && n < d.aantalperkeer)) {
        fout = "Te weinig ballen in de bak";
        return false;
    }
    if (d.aantalperkeer <= 0 || d.aantalkeer <= 0)
        return false;
    // Whole numbers and colours take 4 bytes a cell, decimals 10.
    const int64_t cel = d.kleurballen || d.allesgeheel ? 4 : 10;
    const int64_t statistieken = d.kleurballen ? int64_t(d.ballen.size()) * 4 + 4 : 4 * 10 + 4;
    const int64_t record = int64_t(d.aantalperkeer) * cel + statistieken;
    if (record > maxwaardepositie || record * d.aantalkeer > ballenmaxresultaatbytes) {
        fout = "De uitkomsten passen niet in het geheugen: kies minder ballen per keer of minder keer.";
        return false;
    }
    return true;
}

tballenrun::tballenrun(tball& d) : doc_(d)
{
    resultaat = std::make_unique<tsetup>();
    trekkingen = d.aantalperkeer;
    keer = d.aantalkeer;
    tvarlist& vars = *resultaat->variabelen;
    if (d.kleurballen) {
        d.legeachteraan();
        d.maakkleurtabellen();
        d.verwerklijst();
        d.maakkleurtabellen();
        for (const tbal& b : d.ballen)
            if (b.aantal > 0)
                kleurkolommen.push_back(vars.voegtoe(balkleurnaam(b.kleur), soortgeheel));
    } else {
        const int dec = d.decimalen;
        minimumkolom = vars.voegtoe("Minimum", soortreal);
        maximumkolom = vars.voegtoe("Maximum", soortreal);
        somkolom = vars.voegtoe("Som", soortreal);
        gemiddeldekolom = vars.voegtoe("Gemiddelde", soortreal);
        for (tvariabele* v : {minimumkolom, maximumkolom, somkolom})
            v->decimalen = static_cast<int16_t>(dec);
        gemiddeldekolom->decimalen = static_cast<int16_t>(dec + 2);
    }
    uniekkolom = vars.voegtoe("Uniek", soortgeheel);
    uniekkolom->decimalen = 0; // a count, shown without decimals
    eerstebalkolom = vars.Count();
    for (int32_t i = 1; i <= trekkingen; ++i) {
        if (d.kleurballen) {
            tvariabele* v = vars.voegtoe("KB" + std::to_string(i), soortcategorie);
            for (size_t j = 0; j < d.ballen.size(); ++j)
                if (d.ballen[j].aantal > 0)
                    v->indeling->labels->voegtoe(static_cast<int32_t>(j), balkleurnaam(d.ballen[j].kleur));
        } else {
            tvariabele* v = vars.voegtoe("Getal" + std::to_string(i), d.allesgeheel ? soortgeheel : soortreal);
            v->decimalen = static_cast<int16_t>(d.decimalen);
        }
    }
    resultaat->maaklegerecord();
    // Room for the records up front, so the list does not move as it grows
    // and the records lie in one block.
    resultaat->personen->reserveerrecords(static_cast<size_t>(std::clamp(d.aantalkeer, 0, 1 << 20)));
    std::vector<tvariabele*> kolommen;
    for (int32_t i = 0; i < trekkingen; ++i)
        kolommen.push_back(vars[eerstebalkolom + i]);
    if (d.kleurballen)
        kolommen.insert(kolommen.end(), kleurkolommen.begin(), kleurkolommen.end());
    else
        kolommen.insert(kolommen.end(), {minimumkolom, maximumkolom, somkolom, gemiddeldekolom});
    kolommen.push_back(uniekkolom);
    schrijver_ = std::make_unique<tcelschrijver>(*resultaat, std::move(kolommen));
    ballen = ballenindebak(d);
    getrokken.assign(static_cast<size_t>(trekkingen), 0);
    d.uitkomsten.assign(static_cast<size_t>(trekkingen), 0);
    d.uitkomstwaarden.assign(static_cast<size_t>(trekkingen), 0);
}

void tballenrun::zetuitkomst(int32_t i, int32_t k)
{
    if (doc_.kleurballen) {
        doc_.uitkomsten[i] = doc_.zoekindex(k);
    } else if (doc_.allesgeheel) {
        doc_.uitkomsten[i] = rondaf(doc_.getallen[k]);
    } else {
        doc_.uitkomstwaarden[i] = doc_.getallen[k];
    }
}

bool tballenrun::steekproef()
{
    if (klaar())
        return false;
    tpersoon* r = resultaat->voegrecordtoe();
    for (tbal& b : doc_.ballen)
        b.getrokken = 0;
    trekballen(rij_, ballen, trekkingen, doc_.metterugleggen);
    std::copy_n(rij_.begin(), trekkingen, getrokken.begin());
    tgegrecord& w = *resultaat->waarde;
    const tcelschrijver& cel = *schrijver_;
    for (int32_t i = 0; i < trekkingen; ++i) {
        zetuitkomst(i, getrokken[i]);
        if (doc_.kleurballen || doc_.allesgeheel)
            w.intwaarde = doc_.uitkomsten[i];
        else
            w.realwaarde = doc_.uitkomstwaarden[i];
        cel.zet(*r, static_cast<size_t>(i), w);
    }
    doc_.berekensteekproef(trekkingen);
    size_t k = static_cast<size_t>(trekkingen);
    if (doc_.kleurballen) {
        const size_t eind = k + kleurkolommen.size();
        for (const tbal& b : doc_.ballen)
            if (b.aantal > 0 && k < eind) {
                w.intwaarde = b.getrokken;
                cel.zet(*r, k++, w);
            }
        k = eind;
    } else {
        for (const ext x : {doc_.minimum, doc_.maximum, doc_.som, doc_.gemiddelde}) {
            w.realwaarde = x;
            cel.zet(*r, k++, w);
        }
    }
    w.intwaarde = doc_.uniek;
    cel.zet(*r, k, w);
    cel.gewijzigd();
    return true;
}

std::unique_ptr<tsetup> tballenrun::zonderballen() const
{
    auto kopie = std::make_unique<tsetup>();
    const tvarlist& bron = *resultaat->variabelen;
    std::vector<std::pair<tvariabele*, tvariabele*>> paren;
    for (int32_t i = 0; i < eerstebalkolom; ++i) {
        const tvariabele& v = *bron[i];
        tvariabele* w = kopie->variabelen->voegtoe(v.naam, v.soort);
        w->decimalen = v.decimalen;
        paren.emplace_back(bron[i], w);
    }
    kopie->maaklegerecord();
    tgegrecord& w = *resultaat->waarde;
    for (const auto& p : resultaat->personen->items()) {
        tpersoon* r = kopie->voegrecordtoe();
        for (auto [van, naar] : paren) {
            resultaat->leeswaarde(*van, p.get(), w);
            kopie->zetwaarde(*naar, *r, w);
        }
    }
    return kopie;
}
