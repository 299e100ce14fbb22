// The lab's data set: the formula check and the draw step.
#include "modules/generators/toevaldata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "core/base/ext80.h"
#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/statistiek.h"
#include "core/toeval.h"
#include "formula/functietabel.h"
#include "formula/interpreter.h"
#include "formula/parser.h"
#include "formula/trekkingaggregaten.h"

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

// Whether x is whole matters only while every value has been.
void toevalverbreedreal(ttoevallopend& l, ext x)
{
    toevalverbreedreal(l, x, !l.allesgeheel || toevalgeheel(x));
}

// toevalverbreedreal and toevalsomopreal for x[0], x[stap], ... in turn,
// with the running values in registers.
void toevalneemreals(ttoevallopend& l, const ext* x, size_t aantal, size_t stap)
{
    ext kleinste = l.minreal, grootste = l.maxreal, som = l.som, kwadraten = l.kwadraten;
    bool allesgeheel = l.allesgeheel;
    int64_t n = l.n;
    for (size_t i = 0; i < aantal; ++i) {
        const ext w = x[i * stap];
        kleinste = std::min(kleinste, w);
        grootste = std::max(grootste, w);
        if (allesgeheel && (w > 2147483647.0L || w <= -2147483647.0L || !toevalgeheel(w)))
            allesgeheel = false;
        if (w != ontbrekend && std::isfinite(w)) {
            ++n;
            som += w;
            kwadraten += w * w;
        }
    }
    l.minreal = kleinste;
    l.maxreal = grootste;
    l.allesgeheel = allesgeheel;
    l.n = n;
    l.som = som;
    l.kwadraten = kwadraten;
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
    regelmelding.clear();
    const auto mislukt = [&](const std::string& m) {
        regelmelding = m;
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
    regelmelding.clear();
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

namespace {
// The record block plus what a record and a text cell cost beside it.
int64_t toevalrecordkosten(const tsetup& s, bool worpen)
{
    return int64_t(s.variabelen->recordgrootte) + 128 + (worpen ? 256 : 0);
}
} // namespace

bool ttoevallab::pastingeheugen() const
{
    if (!nieuwesetup)
        return true;
    return int64_t(std::max(aantalkeer, 1)) * toevalrecordkosten(*nieuwesetup, varworpen) <= toevalmaxdatabytes;
}

bool ttoevallab::pastbijrun(int32_t erbij) const
{
    if (!setup)
        return false;
    return (int64_t(trekkingengedaan) + erbij) * toevalrecordkosten(*setup, varworpen) <= toevalmaxdatabytes;
}

ttoevallab::tgetoond ttoevallab::getoond() const
{
    if (setup)
        return vanrun_;
    return {nieuwesetup.get(), varsom, vargemiddelde, varspreiding, varworpen, aantalstatvars};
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
    vanrun_ = {setup.get(), varsom, vargemiddelde, varspreiding, varworpen, aantalstatvars};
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
    maakvouwregels();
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

// The formula lines that fold the draws, and where the draws' cells lie.
void ttoevallab::maakvouwregels()
{
    const int32_t n = toeval.simaantal;
    const int64_t grootste = std::max(std::abs(int64_t(toeval.geheelvan)), std::abs(int64_t(toeval.geheeltot)));
    vouwregels_.assign(formules.size(), {});
    for (size_t f = 0; f < formules.size() && f < programmas_.size(); ++f) {
        tvouwregel& vr = vouwregels_[f];
        ttrekkingvouw& v = vr.vouw;
        vr.vouwt = programmas_[f]->trekkingvouw(v) && v.van >= simeerste && v.tot < simeerste + n && v.van <= v.tot;
        vr.allesom = vr.vouwt && !v.tel && v.voorwaarde == 0 && v.van == simeerste && v.tot == simeerste + n - 1;
        // A count is at most the number of draws; a sum at most that times the largest draw.
        const bool telt = v.tel || v.voorwaarde != 0;
        vr.heel = vr.vouwt && !v.gemiddelde &&
                  (telt || grootste * (int64_t(v.tot) - v.van + 1) <= (int64_t(1) << 20));
    }
    somheel_ = varsom && grootste * n <= (int64_t(1) << 20);
    plekken_.assign(kolommen_.size(), -1);
    directgrootte_ = 0;
    for (size_t i = 0; i < kolommen_.size(); ++i) {
        const tvariabele& v = *kolommen_[i];
        const int32_t plek = v.positie - 1;
        const int32_t grootte = v.soort == soortgeheel ? 4 : v.soort == soortreal ? Ext80Size : 0;
        if (grootte == 0 || plek < 0 || plek + grootte > maxwaardepositie) {
            directgrootte_ = -1;
            break;
        }
        plekken_[i] = plek;
        directgrootte_ = std::max(directgrootte_, plek + grootte);
    }
    trekplek_ = -1;
    const auto eerste = static_cast<size_t>(simeerste);
    if (n < 1 || eerste + static_cast<size_t>(n) > kolommen_.size())
        return;
    const int32_t plek = kolommen_[eerste]->positie - 1;
    for (int32_t k = 0; k < n; ++k) {
        const tvariabele& v = *kolommen_[eerste + static_cast<size_t>(k)];
        if (v.soort != soortgeheel || v.positie - 1 != plek + 4 * k)
            return;
    }
    if (plek >= 0 && int64_t(plek) + 4 * int64_t(n) <= maxwaardepositie)
        trekplek_ = plek;
}

// The draws' summaries as integers, from `lopend` as it stands: every
// running sum of whole draws of a small range is a whole number below 2^63.
// So are "Som"'s and those of the whole lines.
void ttoevallab::laadschaduw()
{
    const auto heel = [](const ttoevallopend& l) {
        return theelschaduw{static_cast<int64_t>(l.som), l.minint, l.maxint, static_cast<int64_t>(l.kwadraten)};
    };
    const auto n = static_cast<size_t>(toeval.simaantal);
    schaduw_.resize(n);
    trekking_.resize(n);
    extremenvol_ = true;
    for (size_t k = 0; k < n; ++k) {
        schaduw_[k] = heel(lopend[static_cast<size_t>(simeerste) + k]);
        extremenvol_ = extremenvol_ && schaduw_[k].minint == toeval.geheelvan && schaduw_[k].maxint == toeval.geheeltot;
    }
    if (somheel_)
        somschaduw_ = heel(lopend[0]);
    for (size_t f = 0; f < vouwregels_.size(); ++f) {
        tvouwregel& vr = vouwregels_[f];
        if (!vr.heel)
            continue;
        const ttoevallopend& l = lopend[static_cast<size_t>(aantalstatvars) + f];
        vr.schaduw = heel(l);
        vr.schaduw.minint = l.aantal > 0 ? static_cast<int32_t>(l.minreal) : INT32_MAX;
        vr.schaduw.maxint = l.aantal > 0 ? static_cast<int32_t>(l.maxreal) : INT32_MIN;
        vr.nieuw = 0;
    }
    statwaarden_.clear();
    schaduwvanaf_ = trekkingengedaan;
}

void ttoevallab::neemstatwaarden()
{
    if (statwaarden_.empty())
        return;
    const size_t stappen = statwaarden_.size() / 2;
    for (size_t i = 1; i <= 2; ++i) {
        ttoevallopend& l = lopend[i];
        toevalneemreals(l, statwaarden_.data() + (i - 1), stappen, 2);
        l.aantal = trekkingengedaan;
    }
    statwaarden_.clear();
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
    const int32_t stappen = trekkingengedaan - schaduwvanaf_;
    const auto neemheel = [&](ttoevallopend& l, const theelschaduw& h) {
        l.minint = h.minint;
        l.maxint = h.maxint;
        l.n += stappen;
        l.som = static_cast<ext>(h.som);
        l.kwadraten = static_cast<ext>(h.kwadraten);
        l.aantal = trekkingengedaan;
    };
    for (int32_t k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(simeerste + k);
        ttoevallopend& l = lopend[i];
        neemheel(l, schaduw_[static_cast<size_t>(k)]);
        tvariabele& v = *kolommen_[i];
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
    schaduwvanaf_ = trekkingengedaan;
    if (n >= 2 && varsom) {
        if (somheel_)
            neemheel(lopend[0], somschaduw_);
        neemstatwaarden();
        zetsamenvatting(*varsom, lopend[0]);
        zetsamenvatting(*vargemiddelde, lopend[1]);
        zetsamenvatting(*varspreiding, lopend[2]);
        varsom->allesgeheel = lopend[0].allesgeheel;
        vargemiddelde->allesgeheel = false;
        varspreiding->allesgeheel = false;
    }
    for (size_t f = 0; f < formules.size(); ++f) {
        tvariabele& v = *formules[f].variabele;
        ttoevallopend& l = lopend[static_cast<size_t>(aantalstatvars) + f];
        if (f < vouwregels_.size() && vouwregels_[f].heel) {
            // Whole values of at most 2^20: the minimum and maximum are those
            // of the reals they are, and nothing else of the line changes.
            tvouwregel& vr = vouwregels_[f];
            if (vr.nieuw > 0) {
                l.minreal = static_cast<ext>(vr.schaduw.minint);
                l.maxreal = static_cast<ext>(vr.schaduw.maxint);
            }
            l.aantal += vr.nieuw;
            l.n += vr.nieuw;
            l.som = static_cast<ext>(vr.schaduw.som);
            l.kwadraten = static_cast<ext>(vr.schaduw.kwadraten);
            vr.nieuw = 0;
        }
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
}

// A formula line's value into its cell and its running summary.
void ttoevallab::neemformule(size_t f, tpersoon& r, ext x, bool gelukt, bool samenvatten)
{
    tvariabele& v = *formules[f].variabele;
    ttoevallopend& l = lopend[static_cast<size_t>(aantalstatvars) + f];
    waarde_.realwaarde = x;
    if (gelukt && x != ontbrekend && std::isfinite(x)) {
        const bool geheel = toevalgeheel(x);
        toevalverbreedreal(l, x, geheel);
        ++l.aantal;
        if (v.decimalen == 0 && !geheel)
            v.decimalen = 3;
    }
    schrijver_->zet(r, static_cast<size_t>(aantalstatvars) + f, waarde_);
    if (samenvatten) {
        v.allesgeheel = l.allesgeheel;
        zetsamenvatting(v, l);
    }
    // The real cell holds x's ten bytes, which read back as x: a failed
    // line gave the missing value, which does not count.
    toevalsomopreal(l, x);
}

// A step of whole draws of kind 1 of a small range, which are never
// missing, that leaves the summaries behind: the same cells, with the
// draws', "Som"'s and the whole lines' summaries kept in integers until
// `bijwerken` writes them into `lopend`.
void ttoevallab::stapuitgesteld(tpersoon& r)
{
    // Locals, which stay in registers across the draws.
    const int32_t n = toeval.simaantal;
    theelschaduw* const schaduw = schaduw_.data();
    int32_t* const trekking = trekking_.data();
    const int32_t van = toeval.geheelvan;
    const auto bereik = static_cast<uint32_t>(int64_t(toeval.geheeltot) - van + 1);
    // The generator's steps as trekgeheel makes them, its seed in a register.
    uint32_t zaad = randseed;
    int64_t s = 0, q = 0;
    // One loop without the extremes once they are full, one with them.
    const auto trek = [&](auto metextremen) {
        bool vol = true;
        for (int32_t k = 0; k < n; ++k) {
            zaad = volgendzaad(zaad);
            const int32_t w = van + static_cast<int32_t>(geheeluitzaad(zaad, bereik));
            const int64_t w2 = int64_t(w) * w;
            trekking[k] = w;
            s += w;
            q += w2;
            theelschaduw& h = schaduw[k];
            h.som += w;
            h.kwadraten += w2;
            if constexpr (decltype(metextremen)::value) {
                h.minint = std::min(h.minint, w);
                h.maxint = std::max(h.maxint, w);
                vol = vol && h.minint == van && h.maxint == toeval.geheeltot;
            }
        }
        return vol;
    };
    if (extremenvol_)
        trek(std::false_type{});
    else
        extremenvol_ = trek(std::true_type{});
    randseed = zaad;
    // The cells straight into the block of a whole record, else as the
    // data set writes them.
    const bool direct = directgrootte_ >= 0 && r.grootte >= directgrootte_;
    const auto zetheel = [&](size_t i, int32_t w) {
        if (direct) {
            std::memcpy(r.waarden + plekken_[i], &w, 4);
        } else {
            waarde_.intwaarde = w;
            schrijver_->zet(r, i, waarde_);
        }
    };
    const auto zetreeel = [&](size_t i, ext x) {
        if (direct) {
            putExt80(r.waarden + plekken_[i], x);
        } else {
            waarde_.realwaarde = x;
            schrijver_->zet(r, i, waarde_);
        }
    };
    const auto eerste = static_cast<size_t>(simeerste);
    if (direct && trekplek_ >= 0)
        std::memcpy(r.waarden + trekplek_, trekking, 4 * static_cast<size_t>(n));
    else
        for (int32_t k = 0; k < n; ++k)
            zetheel(eerste + static_cast<size_t>(k), trekking[k]);
    if (n >= 2 && varsom) {
        if (somheel_) {
            const auto w = static_cast<int32_t>(s);
            theelschaduw& h = somschaduw_;
            h.minint = std::min(h.minint, w);
            h.maxint = std::max(h.maxint, w);
            h.som += s;
            h.kwadraten += s * s;
            zetheel(0, w);
        } else {
            // As the step that writes the summaries makes it.
            ttoevallopend& l = lopend[0];
            const int32_t w = s > -2147483647 && s < 2147483647 ? static_cast<int32_t>(s)
                                                                : toevalheel(static_cast<ext>(s));
            toevalverbreedint(l, w);
            toevalsomopint(l, w);
            l.aantal = trekkingengedaan;
            zetheel(0, w);
        }
        const ext som = static_cast<ext>(s);
        const ext gemiddelde = som / n;
        const ext spreiding = berekensdinst(n, som, static_cast<ext>(q));
        zetreeel(1, gemiddelde);
        zetreeel(2, spreiding);
        statwaarden_.push_back(gemiddelde);
        statwaarden_.push_back(spreiding);
        if (statwaarden_.size() >= 2 * statbuffer)
            neemstatwaarden();
    }
    for (size_t f = 0; f < formules.size(); ++f) {
        tvouwregel& vr = vouwregels_[f];
        bool gelukt = true;
        ext x = ontbrekend;
        if (vr.vouwt) {
            // No draw of this range is missing; a sum of all of them is the step's.
            const bool ontbreekt = false;
            const int64_t a = vr.allesom ? s : vr.vouw.vouwvolledig(trekking + (vr.vouw.van - simeerste));
            if (vr.heel) {
                const auto w = static_cast<int32_t>(a);
                zetreeel(static_cast<size_t>(aantalstatvars) + f, static_cast<ext>(a));
                theelschaduw& h = vr.schaduw;
                h.minint = std::min(h.minint, w);
                h.maxint = std::max(h.maxint, w);
                h.som += a;
                h.kwadraten += a * a;
                ++vr.nieuw;
                continue;
            }
            x = vr.vouw.waarde(a, ontbreekt, gelukt);
        } else {
            x = programmas_[f]->evalueer(gelukt, &r, trekkingengedaan);
        }
        neemformule(f, r, x, gelukt, false);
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
    // Steps that leave the summaries behind keep the draws' and "Som"'s in
    // integers, exact while the sums of squares stay below 2^62.
    const bool schaduw = !bijwerkennu && heelsommen && trekkingengedaan < (1 << 22) &&
                         vouwregels_.size() == formules.size() && programmas_.size() == formules.size();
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
    if (schaduw) {
        stapuitgesteld(r);
        if (klaar())
            bijwerken();
        return;
    }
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
    for (int32_t k = 0; k < n; ++k) {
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
            zetsamenvatting(v, l);
        };
        somheel = heelsommen && heelsom > -2147483647 && heelsom < 2147483647;
        zetstat(*varsom, 0, som);
        somheel = false;
        zetstat(*vargemiddelde, 1, som / n);
        zetstat(*varspreiding, 2, berekensdinst(n, som, kwadraten));
        varsom->allesgeheel = lopend[0].allesgeheel;
        vargemiddelde->allesgeheel = false;
        varspreiding->allesgeheel = false;
    }
    for (size_t f = 0; f < formules.size(); ++f) {
        tstatformule& sf = formules[f];
        bool gelukt = true;
        const ext x = f < programmas_.size() ? programmas_[f]->evalueer(gelukt, &r, trekkingengedaan)
                                             : evalueerformule(sf.code, sf.constanten, gelukt, s, waarde_, &r,
                                                               trekkingengedaan);
        neemformule(f, r, x, gelukt, true);
    }
    if (klaar())
        bijwerken();
}
