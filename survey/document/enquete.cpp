#include "survey/document/enquete.h"

#include <algorithm>

#include <QUuid>

#include "platform/richtext/eigenformaat.h"

namespace enq {

int32_t standaardaantalkeuzes = 4;
std::unique_ptr<tenquete> huidigeenquete;

namespace {

void voorvolgorde(const tquestion& q, std::vector<tquestion*>& uit)
{
    for (const auto& k : q.kinderen) {
        uit.push_back(k.get());
        voorvolgorde(*k, uit);
    }
}

} // namespace

std::unique_ptr<tquestion> tquestion::kopie(const tquestion& bron, bool diep)
{
    auto q = std::make_unique<tquestion>();
    q->soort = bron.soort;
    q->pagina = bron.pagina;
    q->naam = bron.naam;
    q->kleur = bron.kleur;
    q->verplichtitem = bron.verplichtitem;
    q->aantal = bron.aantal;
    q->opties = bron.opties;
    q->titel = bron.titel;
    q->eerstevariabele = bron.eerstevariabele;
    // Stored fields: a copy that goes back into the survey keeps them.
    q->vraagvan = bron.vraagvan;
    q->vraagtot = bron.vraagtot;
    q->nietgetoond = bron.nietgetoond;
    q->bezocht = bron.bezocht;
    q->verplicht = bron.verplicht;
    if (diep)
        for (const auto& k : bron.kinderen)
            q->kinderen.push_back(kopie(*k, true));
    return q;
}

tquestion& tquestion::voegtoe(const std::string& n)
{
    auto q = std::make_unique<tquestion>();
    q->naam = n;
    kinderen.push_back(std::move(q));
    return *kinderen.back();
}

void tquestion::reset()
{
    nietgetoond = 1;
    bezocht = 0;
    compleet = 0;
    for (const auto& k : kinderen)
        k->reset();
}

tenquete::tenquete() : startvraag(std::make_unique<tquestion>())
{
    // Named as well as titled: a name left empty would read back as the title.
    startvraag->naam = startvraag->titel = "Startvraag";
    startvraag->voegtoe("Opening");
    startvraag->voegtoe("Afsluiting");
}

tenquete::~tenquete() = default;

void tenquete::nieuw()
{
    *this = tenquete();
    auto vragen = std::make_unique<tquestion>();
    vragen->naam = "Vragen";
    for (const char* n : {"Vraag 1", "Vraag 2", "Vraag 3"})
        vragen->voegtoe(n);
    startvraag->kinderen.insert(startvraag->kinderen.begin() + 1, std::move(vragen));
}

std::unique_ptr<tenquete> tenquete::maaknieuw()
{
    auto e = std::make_unique<tenquete>();
    e->nieuw();
    return e;
}

std::vector<tquestion*> tenquete::items() const
{
    std::vector<tquestion*> uit;
    voorvolgorde(*startvraag, uit);
    return uit;
}

std::vector<const tquestion*> tenquete::onleesbarepaginas() const
{
    std::vector<const tquestion*> uit;
    for (const tquestion* q : items())
        if (!q->pagina.leeg() && controleereigenformaat(q->pagina.inhoud) != teigenformaatfout::geen)
            uit.push_back(q);
    return uit;
}

void tenquete::maakknoppen(std::string& tekst) const
{
    tekst.clear();
    if (heenenterug)
        tekst = "\r\n<button class=\"knop\" type=\"button\" data-bind=\"click: vorigeVraag, "
                "visible:Vragenlijst.huidigeVraag().nummer >1\">Vorige</button>";
    tekst += "\r\n<button class=\"knop\" type=\"button\" data-bind=\"click: volgendeVraag, "
             "visible:Vragenlijst.huidigeVraag().nummer < vragen.length\">Volgende onderdeel</button>";
}

std::string maakidentifier()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

std::string lijsttekst(const std::vector<std::string>& lijst)
{
    size_t n = lijst.size();
    // Blank: nothing but spaces and control characters.
    auto leeg = [](const std::string& r) {
        return std::all_of(r.begin(), r.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    };
    while (n > 0 && leeg(lijst[n - 1]))
        --n;
    if (n == 1)
        return lijst[0];
    std::string uit;
    for (size_t i = 0; i < n; ++i)
        uit += lijst[i] + "\r\n";
    return uit;
}

} // namespace enq
