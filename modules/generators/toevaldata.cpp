// The lab's data set: the formula check and the draw step.
#include "modules/generators/toevaldata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/statistiek.h"
#include "formula/functietabel.h"
#include "formula/interpreter.h"
#include "formula/parser.h"
#include "formula/trekkingaggregaten.h"
#include "platform/taal.h"

namespace {
// A line without its comment ("//" to the end), trimmed.
std::string toevalzondercommentaar(const std::string& regel)
{
    const size_t c = regel.find("//");
    return trimmen(c == std::string::npos ? regel : regel.substr(0, c));
}

// truncl is a call into the maths library, and a conversion to an integer
// sets the FPU's control word twice. Below 2^62, adding and taking away
// 1.5 * 2^63 rounds x to a whole number in the 64-bit mantissa (the FPU
// rounds to nearest); x is whole when that gives x back.
bool toevalgeheel(ext x)
{
    constexpr ext schuif = 13835058055282163712.0L;
    if (std::fabs(x) < 4611686018427387904.0L)
        return (x + schuif) - schuif == x;
    return std::truncl(x) == x;
}

void toevalverbreedint(ttoevallopend& l, int32_t w)
{
    l.minint = std::min(l.minint, w);
    l.maxint = std::max(l.maxint, w);
}

// `geheel`: toevalgeheel(x).
void toevalverbreedreal(ttoevallopend& l, ext x, bool geheel)
{
    l.minreal = std::min(l.minreal, x);
    l.maxreal = std::max(l.maxreal, x);
    if (x > 2147483647.0L || x <= -2147483647.0L || !geheel)
        l.allesgeheel = false;
}

void toevalverbreedreal(ttoevallopend& l, ext x)
{
    toevalverbreedreal(l, x, toevalgeheel(x));
}

// Most draws are whole already: truncation is cheaper than rounding.
int32_t toevalheel(ext x)
{
    if (x > -2147483647.0L && x < 2147483647.0L) {
        const auto t = static_cast<int32_t>(x);
        if (static_cast<ext>(t) == x)
            return t;
    }
    return std::clamp(rondaf(x), -2147483647, 2147483647);
}


// A value as the record holds it, into the running sums; missing values do not count.
void toevalsomop(ttoevallopend& l, ext x)
{
    ++l.n;
    l.som += x;
    l.kwadraten += x * x;
}

void toevalsomopint(ttoevallopend& l, int32_t w)
{
    if (w != ontbrekendint)
        toevalsomop(l, w);
}

void toevalsomopreal(ttoevallopend& l, ext x)
{
    if (x != ontbrekend && std::isfinite(x))
        toevalsomop(l, x);
}
} // namespace

ttoevallab::ttoevallab()
    : meld([](const std::string& m) { TaalMessageDlg(m, "", mtWarning, mbOK); })
{
    functietabel.toevoegensimulaties();
    bewaardesetup = huidigesetup;
    huidigesetup = nullptr;
}

ttoevallab::~ttoevallab()
{
    huidigesetup = bewaardesetup;
    functietabel.verwijdersimulaties();
}

void ttoevallab::maaksetup()
{
    nieuwesetup = std::make_unique<tsetup>();
    nieuwesetup->personen->leegrecord.reset();
    varworpen = varsom = vargemiddelde = varspreiding = nullptr;
    tvarlist& lijst = *nieuwesetup->variabelen;
    const bool heel = toeval.geeftgehele();
    if (toeval.simaantal > 1) {
        varsom = lijst.voegtoe("Som", heel ? soortgeheel : soortreal);
        vargemiddelde = lijst.voegtoe("Gemiddelde", soortreal);
        vargemiddelde->decimalen = static_cast<int16_t>(heel ? 3 : varsom->decimalen + 3);
        vargemiddelde->allesgeheel = false;
        varspreiding = lijst.voegtoe("Spreiding", soortreal);
        varspreiding->decimalen = vargemiddelde->decimalen;
        varspreiding->allesgeheel = false;
        aantalstatvars = 3;
    } else {
        aantalstatvars = 0;
    }
    for (int32_t k = 1; k <= toeval.simaantal; ++k) {
        auto v = std::make_unique<tvariabele>("V" + std::to_string(k), heel ? soortgeheel : soortreal);
        if (!heel)
            v->decimalen = 3;
        lijst.Add(std::move(v));
    }
    if (toeval.gooittot() && toeval.simaantal == 1)
        varworpen = lijst.Add(std::make_unique<tvariabele>("Worpen", soorttekst));
}

bool ttoevallab::checkformules(const tstrings& regels)
{
    formules.clear();
    simeerste = aantalstatvars;
    ::aantaltrekkingen = toeval.simaantal;
    tvarlist& lijst = *nieuwesetup->variabelen;
    const auto mislukt = [&](const std::string& m) {
        meld(m);
        nieuwesetup.reset();
        formules.clear();
        return false;
    };
    for (size_t i = 0; i < regels.size(); ++i) {
        const std::string regelnummer = std::to_string(i + 1);
        const std::string regel = toevalzondercommentaar(regels[i]);
        if (regel.empty())
            continue;
        const size_t is = regel.find('=');
        if (is == std::string::npos)
            return mislukt("Geen = in regel " + regelnummer);
        std::string naam = trimmen(regel.substr(0, is));
        const std::string formule = regel.substr(is + 1);
        if (!naam.empty() && naam[0] == '[') {
            if (naam.find(']') == std::string::npos)
                return mislukt("Ontbrekende sluithaak ] in regel " + regelnummer);
            naam = naam.substr(1, naam.size() - 2);
        }
        // An "@" aggregate runs over all records, which a draw does not have yet.
        if (formule.find('@') != std::string::npos)
            return mislukt("@ niet toegestaan.");
        ::eerstetrekking = simeerste;
        std::string code, fout;
        int aantal = 0;
        tconstanten constanten{};
        if (!vertaalformule(formule, code, aantal, *nieuwesetup, fout, constanten) || code.empty())
            return mislukt("Foute formule " + formule + " " + "ín regel" + " " + regelnummer);
        auto v = std::make_unique<tvariabele>(naam, soortreal);
        v->decimalen = 0;
        tstatformule f;
        f.variabele = lijst.Insert(simeerste, std::move(v));
        formules.push_back(std::move(f));
        ++simeerste;
    }
    // Now every formula variable stands before "V1": compile again for the
    // final positions.
    simeerste = aantalstatvars;
    for (const std::string& r : regels) {
        const std::string regel = toevalzondercommentaar(r);
        const size_t is = regel.find('=');
        if (regel.empty() || is == std::string::npos)
            continue;
        const std::string formule = trimmen(regel.substr(is + 1));
        if (formule.empty())
            continue;
        ::eerstetrekking = aantalstatvars + static_cast<int32_t>(formules.size());
        std::string code, fout;
        int aantal = 0;
        tconstanten constanten{};
        if (vertaalformule(formule, code, aantal, *nieuwesetup, fout, constanten) && !code.empty()) {
            const size_t k = static_cast<size_t>(simeerste - aantalstatvars);
            if (k < formules.size()) {
                formules[k].code = std::move(code);
                formules[k].constanten = constanten;
            }
            ++simeerste;
        }
    }
    simeerste = aantalstatvars + static_cast<int32_t>(formules.size());
    ::eerstetrekking = simeerste;
    return true;
}

bool ttoevallab::startcheck(const ttoevalinstellingen& in, const tstrings& regels, std::string& melding)
{
    if (!toeval.startparameters(in, melding))
        return false;
    nieuwesetup.reset();
    maaksetup();
    if (!checkformules(regels))
        return false;
    tvarlist& lijst = *nieuwesetup->variabelen;
    int64_t bytes = 0;
    for (const auto& v : lijst.items())
        bytes += soortgrootte(v->soort);
    if (bytes > maxwaardepositie) {
        melding = "Een trekking heeft te veel getallen voor één record; kies minder getallen per trekking";
        nieuwesetup.reset();
        formules.clear();
        return false;
    }
    lijst.berekenposities();
    nieuwesetup->maaklegerecord();
    for (const auto& v : lijst.items())
        nieuwesetup->bepaalextremen(*v);
    return true;
}

bool ttoevallab::pastingeheugen() const
{
    if (!nieuwesetup)
        return true;
    // The record block plus what a record and a text cell cost beside it.
    const int64_t perrecord = int64_t(nieuwesetup->variabelen->recordgrootte) + 128 + (varworpen ? 256 : 0);
    return int64_t(std::max(aantalkeer, 1)) * perrecord <= toevalmaxdatabytes;
}

bool ttoevallab::beginrun()
{
    if (!nieuwesetup)
        return false;
    // Allocated before the swap, so that a failure leaves the old run current.
    std::vector<ttoevallopend> nieuw(static_cast<size_t>(nieuwesetup->variabelen->Count()));
    huidigesetup = nullptr;
    setup = std::move(nieuwesetup);
    huidigesetup = setup.get();
    trekkingengedaan = 0;
    lopend = std::move(nieuw);
    bijgewerkt_ = true;
    programmas_.clear();
    kolommen_.clear();
    for (const auto& v : setup->variabelen->items())
        kolommen_.push_back(v.get());
    schrijver_ = std::make_unique<tcelschrijver>(*setup, kolommen_);
    // Room for the run's records up front, in one block, so the list does not
    // move as it grows and fresh memory is touched once.
    setup->personen->reserveerrecords(static_cast<size_t>(std::clamp(aantalkeer, 0, 1 << 20)));
    for (const tstatformule& f : formules)
        programmas_.push_back(std::make_unique<tformuleprogramma>(f.code, f.constanten, *setup));
    ::aantaltrekkingen = toeval.simaantal;
    ::eerstetrekking = simeerste;
    return true;
}

ttoevallab::tstart ttoevallab::starten(const ttoevalinstellingen& in, const tstrings& regels, std::string& melding)
{
    melding.clear();
    try {
        if (!startcheck(in, regels, melding))
            return tstart::checkfout;
        if (!pastingeheugen()) {
            nieuwesetup.reset();
            melding = "Zoveel trekkingen passen niet in het geheugen; kies een kleiner aantal keer of minder getallen "
                      "per trekking";
            return tstart::teveel;
        }
        if (!beginrun())
            return tstart::checkfout;
        return tstart::gestart;
    } catch (const std::exception& e) {
        nieuwesetup.reset();
        melding = std::string("De simulatie is niet gestart; de vorige gegevens blijven: ") + e.what();
        return tstart::fout;
    }
}

// Inlined always: every variable of every draw comes here.
[[gnu::always_inline]] inline void ttoevallab::zetsamenvatting(tvariabele& v, const ttoevallopend& l) const
{
    v.minint = l.minint;
    v.maxint = l.maxint;
    // Copied as bytes: an 80-bit load and store per value costs more, every
    // variable of every draw.
    std::memcpy(&v.minreal, &l.minreal, sizeof(ext));
    std::memcpy(&v.maxreal, &l.maxreal, sizeof(ext));
    v.aantalwaarden = l.aantal;
    if (v.soort == soortreal && l.minreal == l.maxreal) {
        // As `bepaalextremen` does for a constant variable.
        v.minreal = afrondenmin(v.geefdecimalen(), l.minreal);
        v.maxreal = afrondenplus(v.geefdecimalen(), l.maxreal);
    }
    v.extremengeldig = true;
}

// The draw loop of `volgendestap` for whole numbers of kind 1 of a small
// range, which are never missing: the same cells, with each draw's summary
// kept in integers until `bijwerken` writes it into `lopend`.
void ttoevallab::trekheel(tpersoon& r, int64_t& som, int64_t& kwadraten)
{
    // Locals, which the generator's call leaves in registers.
    const tcelschrijver& cel = *schrijver_;
    const int32_t n = toeval.simaantal;
    const auto eerste = static_cast<size_t>(simeerste);
    theelschaduw* const schaduw = schaduw_.data();
    tgegrecord& waarde = waarde_;
    int64_t s = 0, q = 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t w = toeval.geefgeheel();
        const int64_t w2 = int64_t(w) * w;
        s += w;
        q += w2;
        waarde.intwaarde = w;
        cel.zet(r, eerste + static_cast<size_t>(k), waarde);
        theelschaduw& h = schaduw[k];
        h.minint = std::min(h.minint, w);
        h.maxint = std::max(h.maxint, w);
        h.som += w;
        h.kwadraten += w2;
    }
    som = s;
    kwadraten = q;
}

// The draws' summaries as integers, from `lopend` as it stands: every
// running sum of whole draws of a small range is a whole number below 2^63.
void ttoevallab::laadschaduw()
{
    const auto n = static_cast<size_t>(toeval.simaantal);
    schaduw_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const ttoevallopend& l = lopend[static_cast<size_t>(simeerste) + k];
        schaduw_[k] = {l.minint, l.maxint, static_cast<int64_t>(l.som), static_cast<int64_t>(l.kwadraten)};
    }
    schaduwvanaf_ = trekkingengedaan;
}

void ttoevallab::bijwerken()
{
    if (bijgewerkt_)
        return;
    bijgewerkt_ = true;
    if (!setup)
        return;
    // What the steps since `laadschaduw` would have written, in their order.
    const int32_t n = toeval.simaantal;
    for (int32_t k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(simeerste + k);
        ttoevallopend& l = lopend[i];
        const theelschaduw& h = schaduw_[static_cast<size_t>(k)];
        l.minint = h.minint;
        l.maxint = h.maxint;
        l.n += trekkingengedaan - schaduwvanaf_;
        l.som = static_cast<ext>(h.som);
        l.kwadraten = static_cast<ext>(h.kwadraten);
        l.aantal = trekkingengedaan;
        tvariabele& v = *kolommen_[i];
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
    schaduwvanaf_ = trekkingengedaan;
    if (n >= 2 && varsom) {
        zetsamenvatting(*varsom, lopend[0]);
        zetsamenvatting(*vargemiddelde, lopend[1]);
        zetsamenvatting(*varspreiding, lopend[2]);
        varsom->allesgeheel = lopend[0].allesgeheel;
        vargemiddelde->allesgeheel = false;
        varspreiding->allesgeheel = false;
    }
    for (size_t f = 0; f < formules.size(); ++f) {
        tvariabele& v = *formules[f].variabele;
        const ttoevallopend& l = lopend[static_cast<size_t>(aantalstatvars) + f];
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
}

void ttoevallab::volgendestap(bool bijwerkennu)
{
    if (!setup)
        return;
    tsetup& s = *setup;
    tvarlist& lijst = *s.variabelen;
    const int32_t n = toeval.simaantal;
    const bool heel = toeval.geeftgehele();
    // Whole numbers of kind 1 go to their cells without a trip through a real.
    const bool geheeltrekken = heel && toeval.soort == 1;
    // Whole draws of a small range add up exactly in 64 bits, as they do in
    // the reals (every partial sum stays below 2^54): the sums then stay in
    // registers across the draw calls instead of in memory as reals.
    const int64_t grootste = std::max(std::abs(int64_t(toeval.geheelvan)), std::abs(int64_t(toeval.geheeltot)));
    const bool heelsommen = geheeltrekken && grootste <= (int64_t(1) << 20) && n <= toevalmaxpertrekking;
    // Steps that leave the summaries behind keep the draws' in integers,
    // exact while the sums of squares stay below 2^62.
    const bool schaduw = !bijwerkennu && heelsommen && trekkingengedaan < (1 << 22);
    if (!schaduw) {
        bijwerken();
    } else if (bijgewerkt_) {
        laadschaduw();
        bijgewerkt_ = false;
    }
    ++trekkingengedaan;
    tpersoon& r = *s.voegrecordtoe();
    // What writing the cells through the data set marks; each summary is
    // made valid again below.
    s.gewijzigd = true;
    s.statgeldig1 = false;
    s.statgeldig2 = false;
    if (toeval.zonderteruglegging())
        toeval.vulpot();
    const tcelschrijver& cel = *schrijver_;
    // A whole sum of whole draws of a small range is its own whole number,
    // as toevalheel gives it, without a conversion from the real.
    bool somheel = false;
    int64_t heelsom = 0, heelkwadraten = 0;
    // A value into the holder, as a whole number or a real, and into its
    // variable's running summary.
    const auto neemop = [&](ttoevallopend& l, bool geheel, ext x) {
        if (geheel) {
            waarde_.intwaarde = somheel ? static_cast<int32_t>(heelsom) : toevalheel(x);
            toevalverbreedint(l, waarde_.intwaarde);
            toevalsomopint(l, waarde_.intwaarde);
        } else {
            waarde_.realwaarde = x;
            toevalverbreedreal(l, x);
            toevalsomopreal(l, x);
        }
    };
    ext som = 0, kwadraten = 0;
    if (schaduw)
        trekheel(r, heelsom, heelkwadraten);
    for (int32_t k = 0; k < n && !schaduw; ++k) {
        const int i = simeerste + k;
        tvariabele& v = *lijst[i];
        ttoevallopend& l = lopend[static_cast<size_t>(i)];
        if (geheeltrekken) {
            const int32_t w = toeval.geefgeheel();
            if (heelsommen) {
                heelsom += w;
                heelkwadraten += int64_t(w) * w;
            } else {
                const ext x = w;
                som += x;
                kwadraten += x * x;
            }
            waarde_.intwaarde = w;
            toevalverbreedint(l, w);
            toevalsomopint(l, w);
        } else {
            const ext x = toeval.zonderteruglegging() ? toeval.geefvolgende(k) : toeval.geefrandom();
            som += x;
            kwadraten += x * x;
            neemop(l, heel, x);
        }
        cel.zet(r, static_cast<size_t>(i), waarde_);
        l.aantal = trekkingengedaan;
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
    if (heelsommen) {
        som = static_cast<ext>(heelsom);
        kwadraten = static_cast<ext>(heelkwadraten);
    }
    if (varworpen) {
        worpentekst_ = toeval.worpen;
        waarde_.tekst = &worpentekst_;
        s.zetwaarde(*varworpen, r, waarde_);
        waarde_.tekst = nullptr;
    }
    if (n >= 2 && varsom) {
        const auto zetstat = [&](tvariabele& v, int index, ext x) {
            ttoevallopend& l = lopend[static_cast<size_t>(index)];
            neemop(l, v.soort == soortgeheel, x);
            cel.zet(r, static_cast<size_t>(index), waarde_);
            l.aantal = trekkingengedaan;
            if (!schaduw)
                zetsamenvatting(v, l);
        };
        somheel = heelsommen && heelsom > -2147483647 && heelsom < 2147483647;
        zetstat(*varsom, 0, som);
        somheel = false;
        zetstat(*vargemiddelde, 1, som / n);
        zetstat(*varspreiding, 2, berekensdinst(n, som, kwadraten));
        if (!schaduw) {
            varsom->allesgeheel = lopend[0].allesgeheel;
            vargemiddelde->allesgeheel = false;
            varspreiding->allesgeheel = false;
        }
    }
    for (size_t f = 0; f < formules.size(); ++f) {
        tstatformule& sf = formules[f];
        tvariabele& v = *sf.variabele;
        ttoevallopend& l = lopend[static_cast<size_t>(aantalstatvars) + f];
        bool gelukt = true;
        const ext x = f < programmas_.size() ? programmas_[f]->evalueer(gelukt, &r, trekkingengedaan)
                                             : evalueerformule(sf.code, sf.constanten, gelukt, s, waarde_, &r,
                                                               trekkingengedaan);
        waarde_.realwaarde = x;
        if (gelukt && x != ontbrekend && std::isfinite(x)) {
            const bool geheel = toevalgeheel(x);
            toevalverbreedreal(l, x, geheel);
            ++l.aantal;
            if (v.decimalen == 0 && !geheel)
                v.decimalen = 3;
        }
        cel.zet(r, static_cast<size_t>(aantalstatvars) + f, waarde_);
        if (!schaduw) {
            v.allesgeheel = l.allesgeheel;
            zetsamenvatting(v, l);
        }
        // The real cell holds x's ten bytes, which read back as x: a failed
        // line gave the missing value, which does not count.
        toevalsomopreal(l, x);
    }
    if (klaar())
        bijwerken();
}
