// The free tree's layout, hit tests, editing, the new-tree table and the
// drawings of both trees on a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "modules/trees/kansboom.h"
#include "modules/trees/vrijeboom.h"
#include "tests/modules/trees/kruistabelhulp.h"

using kruistabelhulp::tpuntteken;

namespace {

std::unique_ptr<tfreeboom> standaard(ext aantal = 100)
{
    auto b = std::make_unique<tfreeboom>();
    b->maakstandaard(2, 2);
    b->wortel->aantal = aantal;
    b->wortelaantal();
    b->toonnamen = true;
    return b;
}

tfreetak& kind(tfreeboom& b, std::initializer_list<int> pad)
{
    tfreetak* t = b.wortel.get();
    for (const int i : pad)
        t = t->kinderen[static_cast<size_t>(i)].get();
    return *t;
}

int tel(const QImage& beeld, QRgb kleur)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += (beeld.pixel(x, y) & 0xFFFFFF) == (kleur & 0xFFFFFF);
    return n;
}

} // namespace

TEST(VrijeboomIndeling, NetteBoomBandenEnUitkomsten)
{
    auto b = standaard();
    b->maaknetteboom();
    b->plaatsboom();
    const int32_t t = b->tekstmaat;
    ASSERT_GT(t, 2);
    EXPECT_EQ(b->bladafstand, 4 * t);
    // Leaves one leaf distance apart, each parent in the middle of its band.
    EXPECT_EQ(kind(*b, {0, 0}).y - kind(*b, {0, 1}).y, -4 * t);
    EXPECT_EQ(kind(*b, {0}).y, (kind(*b, {0, 0}).y + kind(*b, {0, 1}).y) / 2);
    EXPECT_EQ(b->wortel->y, 8 * t);
    EXPECT_EQ(kind(*b, {1}).x, b->wortel->xrechts + 2 * b->breedtemaat / 3);
    EXPECT_EQ(kind(*b, {0, 0}).uitkomst, "An-Ye");
    EXPECT_EQ(kind(*b, {1, 1}).uitkomst, "To-ST");
    EXPECT_EQ(b->diepte, 3);
    EXPECT_TRUE(b->netteboom);
}

TEST(VrijeboomIndeling, EenLetterEnAlleenWortel)
{
    tfreeboom b;
    b.wortel = std::make_unique<tfreetak>();
    b.toontabel = true;
    b.maaknetteboom();
    b.plaatsboom();
    EXPECT_EQ(b.diepte, 1);
    EXPECT_EQ(b.bladboven, b.wortel->y);
    EXPECT_EQ(b.bladonder, b.wortel->y);
    // The root is a leaf with one table row.
    EXPECT_TRUE(b.klikoprij(b.tabellinks + 1, b.wortel->y));
    EXPECT_TRUE(b.wortel->gemarkeerd);
    auto& k = *b.wortel->kinderen.emplace_back(std::make_unique<tfreetak>());
    k.naam = "X";
    b.maaknetteboom();
    EXPECT_EQ(k.uitkomst, "X");
}

// Counts 33.3 and 66.7 on one level: both boxes start at x + 12 and end at
// their own text; their children all start at the same x.
TEST(VrijeboomIndeling, TellerdozenPerNiveauUitgelijnd)
{
    const tpuntteken punt;
    auto b = standaard(100);
    kind(*b, {0}).kanstekst = "1/3";
    kind(*b, {0}).teller = 1;
    kind(*b, {0}).noemer = 3;
    kind(*b, {0}).kans = 1.0L / 3;
    kind(*b, {1}).teller = 2;
    kind(*b, {1}).noemer = 3;
    kind(*b, {1}).kans = 2.0L / 3;
    b->maakteksten();
    b->bereken();
    ASSERT_EQ(kind(*b, {0}).aantaltekst, "33.3");
    ASSERT_EQ(kind(*b, {1}).aantaltekst, "66.7");
    b->toonaantallen = true;
    b->maaknetteboom();
    b->plaatsboom();
    const tfreetak& a = kind(*b, {0});
    const tfreetak& t = kind(*b, {1});
    EXPECT_EQ(a.x, t.x);
    EXPECT_EQ(a.knoopkader.Left, a.x + 12);
    EXPECT_EQ(t.knoopkader.Left, t.x + 12);
    TCanvas meet;
    EXPECT_EQ(a.xrechts, a.x + 12 + meet.TextWidth("33.3") + 2 * b->marge);
    const int32_t breedst = std::max(meet.TextWidth("33.3"), meet.TextWidth("66.7")) + 2 * b->marge;
    for (const auto* c : {&kind(*b, {0, 0}), &kind(*b, {1, 1})})
        EXPECT_EQ(c->x, a.x + 12 + breedst + 2 * b->breedtemaat / 3);
}

TEST(VrijeboomIndeling, LabelsBijEenTakOpGelijkeHoogte)
{
    auto b = standaard();
    b->toonkansen = true;
    b->maaknetteboom();
    tfreetak& k = kind(*b, {0});
    k.dy = 0;
    b->plaatsboom();
    ASSERT_EQ(k.y, b->wortel->y);
    const int32_t basis = b->wortel->y - 2 * b->tekstmaat;
    EXPECT_EQ(k.naamkader.Top, basis);
    EXPECT_EQ(k.kanskader.Top, basis + 5);
}

TEST(VrijeboomIndeling, TrefferOpLabelsKnopenTakkenEnStappen)
{
    auto b = standaard();
    b->toonkansen = true;
    b->maaknetteboom();
    b->plaatsboom();
    tfreetak& ann = kind(*b, {0});
    const auto midden = [](const TRect& r) { return std::pair{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    struct geval {
        TRect kader;
        int32_t soort;
    };
    for (const auto& g : {geval{ann.naamkader, 0}, geval{ann.knoopkader, 1}, geval{ann.kanskader, 2}}) {
        const auto [x, y] = midden(g.kader);
        ASSERT_TRUE(b->geraaktop(x, y)) << g.soort;
        EXPECT_EQ(b->geraakt, &ann);
        EXPECT_EQ(b->geraaktsoort, g.soort);
    }
    // Strictly inside: the edge itself misses.
    EXPECT_FALSE(b->geraaktop(ann.knoopkader.Left, ann.knoopkader.Top) && b->geraakt == &ann && b->geraaktsoort == 1);

    // A horizontal branch: 4 units away toggles it thick, 5 units does nothing.
    tfreetak& yes = kind(*b, {0, 0});
    yes.y = ann.y;
    kind(*b, {0, 1}).y = ann.y + 1000;
    const int32_t mx = (ann.x + yes.x) / 2;
    EXPECT_FALSE(b->klikoptak(mx, ann.y + 5));
    EXPECT_FALSE(yes.vet);
    EXPECT_TRUE(b->klikoptak(mx, ann.y + 4));
    EXPECT_TRUE(yes.vet);
    // Beyond the end: the distance is to the end point (3, 4, 5 triangle).
    EXPECT_FALSE(b->klikoptak(yes.x + 3, ann.y + 4));
    b->wismarkeringen();
    EXPECT_FALSE(yes.vet);

    // Stage headers are hit areas after a drawing of the neat layout.
    QImage beeld(1200, 800, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    TCanvas c(p);
    b->canvas = &c;
    b->teken(0, 0);
    const auto [sx, sy] = midden(b->stapkaders[1]);
    ASSERT_TRUE(b->geraaktop(sx, sy));
    EXPECT_EQ(b->geraaktsoort, 4);
    EXPECT_EQ(b->geraaktestap, 1);
    b->netteboom = false;
    EXPECT_FALSE(b->geraaktop(sx, sy) && b->geraaktsoort == 4);
}

TEST(VrijeboomIndeling, InBeeldVanDeRandAf)
{
    auto b = standaard();
    b->schermbreedte = 1500;
    b->schermhoogte = 900;
    b->maaknetteboom();
    b->plaatsboom();
    ASSERT_LT(b->omvang.Left, 100);
    b->inbeeld();
    EXPECT_EQ(b->omvang.Left, 200);
    EXPECT_GE(b->omvang.Top, 30);
    EXPECT_GE(b->tekenvlakbreedte, b->omvang.Right + 100);
}

TEST(VrijeboomIndeling, StapnamenVoorbijDeLijst)
{
    tfreeboom b;
    b.stapnamen = {"Eerst", "Dan"};
    EXPECT_EQ(b.stapnaam(1), "Dan");
    EXPECT_EQ(b.stapnaam(4), "Stap 5");
    b.zetstapnaam(3, "Toetje");
    EXPECT_EQ(b.stapnamen, (std::vector<std::string>{"Eerst", "Dan", "Stap 3", "Toetje"}));
}

TEST(VrijeboomBewerken, KansMetComplement)
{
    const tpuntteken punt;
    struct geval {
        bool procenten;
        const char* tekst;
        const char* eigen;
        const char* ander;
        double kans, anderkans;
    };
    const geval gevallen[] = {
        {false, "25%", "25/100", "3/4", 0.25, 0.75},
        {true, "30", "30 %", "70 %", 0.3, 0.7},
        {false, "1/3", "1/3", "2/3", 1.0 / 3, 2.0 / 3},
        {false, "0.2", "0.2", "0.8", 0.2, 0.8},
        {true, "12.5 %", "12.5 %", "87.5 %", 0.125, 0.875},
    };
    for (const auto& g : gevallen) {
        auto b = standaard();
        b->procenten = g.procenten;
        tfreetak& yes = kind(*b, {0, 0});
        tfreetak& no = kind(*b, {0, 1});
        ASSERT_TRUE(b->zetkans(yes, g.tekst)) << g.tekst;
        EXPECT_EQ(yes.kanstekst, g.eigen) << g.tekst;
        EXPECT_EQ(no.kanstekst, g.ander) << g.tekst;
        EXPECT_NEAR(static_cast<double>(yes.kans), g.kans, 1e-15);
        EXPECT_NEAR(static_cast<double>(no.kans), g.anderkans, 1e-15);
        EXPECT_TRUE(kind(*b, {0}).geldig);
    }
    // A bad text changes nothing.
    auto b = standaard();
    EXPECT_FALSE(b->zetkans(kind(*b, {0, 0}), "veel"));
    EXPECT_EQ(kind(*b, {0, 0}).kanstekst, "1/2");
    EXPECT_DOUBLE_EQ(static_cast<double>(kind(*b, {0, 0}).kans), 0.5);
    EXPECT_EQ(kind(*b, {0, 1}).kanstekst, "1/2");
}

TEST(VrijeboomBewerken, ToevoegenVerwijderenKnippenPlakken)
{
    auto b = standaard();
    b->maaknetteboom();
    tfreetak& ann = kind(*b, {0});
    // 1/2 + 1/2 + a new 1/2 exceeds 1: the new branch gets 0.
    tfreetak& derde = b->voegtakna(ann, "Misschien");
    EXPECT_EQ(derde.kans, 0);
    EXPECT_FALSE(derde.isbreuk);
    EXPECT_EQ(derde.dy, kind(*b, {0, 1}).y + b->rijmaat - ann.y);
    // One branch of 1/2: the new one keeps 1/2.
    tfreetak& yes = kind(*b, {0, 0});
    tfreetak& onder = b->voegtakna(yes, "Later");
    EXPECT_EQ(onder.dy, b->rijmaat - 3 * b->rijmaat / 2);
    tfreetak& tweede = b->voegtakna(yes, "Nooit");
    EXPECT_DOUBLE_EQ(static_cast<double>(tweede.kans), 0.5);
    EXPECT_EQ(yes.kinderen.size(), 2u);

    // Removing: a lone root cannot go; a leaf leaves its parent; an inner node loses its children.
    EXPECT_TRUE(b->verwijdertak(kind(*b, {0, 2})));
    EXPECT_EQ(ann.kinderen.size(), 2u);
    EXPECT_TRUE(b->verwijdertak(yes));
    EXPECT_TRUE(yes.isblad());

    // Copy a leaf and paste it: one branch more.
    b->kopieer(kind(*b, {1, 0}));
    ASSERT_TRUE(b->plak(kind(*b, {1})));
    EXPECT_EQ(kind(*b, {1}).kinderen.size(), 3u);
    EXPECT_EQ(kind(*b, {1, 2}).naam, "OK");
    // Copy an inner node and paste it: its branches, not the node.
    b->kopieer(kind(*b, {1}));
    ASSERT_TRUE(b->plak(kind(*b, {0, 1})));
    ASSERT_EQ(kind(*b, {0, 1}).kinderen.size(), 3u);
    EXPECT_EQ(kind(*b, {0, 1, 0}).naam, "OK");
    EXPECT_EQ(kind(*b, {0, 1, 0}).boom, b.get());

    // Cut a leaf: it leaves and becomes the copy; paste it back elsewhere.
    tfreetak* stop = &kind(*b, {1, 1});
    b->knip(*stop);
    ASSERT_TRUE(gekopieerdetak);
    EXPECT_EQ(gekopieerdetak.get(), stop);
    EXPECT_EQ(kind(*b, {1}).kinderen.size(), 2u);
    ASSERT_TRUE(b->plak(kind(*b, {0, 0})));
    EXPECT_EQ(kind(*b, {0, 0, 0}).naam, "STOP");
    // Cut an inner node: the copy holds it, the node keeps itself without children.
    b->knip(kind(*b, {1}));
    EXPECT_TRUE(kind(*b, {1}).isblad());
    EXPECT_EQ(gekopieerdetak->kinderen.size(), 2u);

    // A lone root is not cut, and the old copy is gone.
    tfreeboom los;
    los.wortel = std::make_unique<tfreetak>();
    EXPECT_FALSE(los.verwijdertak(*los.wortel));
    los.knip(*los.wortel);
    EXPECT_FALSE(gekopieerdetak);
    EXPECT_FALSE(los.plak(*los.wortel));
    EXPECT_TRUE(los.wortel);
}

TEST(VrijeboomBewerken, TakVoorKnoop)
{
    auto b = standaard();
    tfreetak& ann = kind(*b, {0});
    b->voegtakvoor(ann, "Tussen");
    ASSERT_EQ(ann.kinderen.size(), 1u);
    EXPECT_EQ(kind(*b, {0, 0}).naam, "Tussen");
    EXPECT_EQ(kind(*b, {0, 0, 1}).naam, "No");
    tfreetak* oudewortel = b->wortel.get();
    b->voegtakvoor(*b->wortel, "Begin");
    EXPECT_EQ(b->wortel->kinderen[0].get(), oudewortel);
    EXPECT_EQ(oudewortel->naam, "Begin");
    EXPECT_DOUBLE_EQ(static_cast<double>(b->wortel->aantal), 100);
    EXPECT_EQ(b->wortel->naam, "");
}

TEST(NieuweBoom, VoorbeeldenLegeStapGatEnLimiet)
{
    auto b = standaard();
    std::string melding;
    ASSERT_TRUE(bouwnieuweboom(*b, nieuweboomvoorbeeld(0), 3, 1000, melding));
    EXPECT_EQ(b->aantalbladeren(), 18);
    EXPECT_DOUBLE_EQ(static_cast<double>(b->wortel->aantal), 1000);
    const tfreetak& radio = kind(*b, {2, 1, 1});
    EXPECT_EQ(radio.naam, "Radio");
    EXPECT_TRUE(radio.isbreuk);
    EXPECT_EQ(radio.teller, 1);
    EXPECT_EQ(radio.noemer, 4);
    EXPECT_TRUE(b->wortel->geldig);
    // 1000 * 7/15 * 2/3 * 1/4 = 77.777... (by hand)
    EXPECT_NEAR(static_cast<double>(radio.aantal), 1000.0 * 7 / 15 * 2 / 3 / 4, 1e-9);
    ASSERT_TRUE(bouwnieuweboom(*b, nieuweboomvoorbeeld(1), 3, 50, melding));
    EXPECT_EQ(b->aantalbladeren(), 3 * 4 * 2);
    EXPECT_EQ(kind(*b, {0, 2}).naam, "Cordon bleu");

    const auto voor = b->alsstream().bytes();
    EXPECT_FALSE(bouwnieuweboom(*b, legenieuweboomcellen(), 3, 10, melding));
    EXPECT_EQ(melding, "Lege boom. Geen data. Vul de tabel.");
    EXPECT_EQ(b->alsstream().bytes(), voor);

    // Stage 2 with rows 1 and 3 filled: three branches, the middle one nameless at 1/2.
    auto gat = legenieuweboomcellen();
    gat[0][0] = "a";
    gat[0][1] = " 1/2 ";
    gat[1][0] = "b";
    gat[1][1] = "1/2";
    gat[0][2] = "x";
    gat[0][3] = "1/4";
    gat[2][2] = "z";
    gat[2][3] = "3/4";
    ASSERT_TRUE(bouwnieuweboom(*b, gat, 2, 100, melding));
    ASSERT_EQ(kind(*b, {0}).kinderen.size(), 3u);
    EXPECT_EQ(kind(*b, {0, 1}).naam, "");
    EXPECT_DOUBLE_EQ(static_cast<double>(kind(*b, {0, 1}).kans), 0.5);
    EXPECT_FALSE(kind(*b, {0}).geldig);
    EXPECT_EQ(kind(*b, {0}).kanstekst, "1/2");

    // One stage: root and one level of leaves.
    ASSERT_TRUE(bouwnieuweboom(*b, gat, 1, 100, melding));
    b->tellniveaus();
    EXPECT_EQ(b->diepte, 2);

    // Four branches on six stages is 4096 leaves; seven stages is refused.
    auto vol = legenieuweboomcellen();
    for (int s = 0; s < 10; ++s)
        for (int r = 0; r < 4; ++r) {
            vol[r][2 * s] = std::string(1, static_cast<char>('a' + r));
            vol[r][2 * s + 1] = "1/4";
        }
    ASSERT_TRUE(bouwnieuweboom(*b, vol, 6, 100, melding));
    EXPECT_EQ(b->aantalbladeren(), 4096);
    const auto groot = b->alsstream().bytes();
    EXPECT_FALSE(bouwnieuweboom(*b, vol, 7, 100, melding));
    EXPECT_NE(melding.find("4096"), std::string::npos);
    EXPECT_EQ(b->alsstream().bytes(), groot);
}

// Path fractions by hand: 1/5 * 1/3 * 1/4 = 1/60, 7/15 * 2/3 * 1/4 = 7/90;
// 1/2 * 3/4 = 3/8 and 1/2 * 1/8 = 1/16.
TEST(NieuweBoom, EenPercentageTeltAlsZijnBreukInHetPad)
{
    auto b = standaard();
    std::string melding;
    ASSERT_TRUE(bouwnieuweboom(*b, nieuweboomvoorbeeld(0), 3, 1000, melding));
    EXPECT_EQ(kind(*b, {0, 0, 1}).padbreuk.tekst, "1/60");
    EXPECT_EQ(kind(*b, {2, 1, 1}).padbreuk.tekst, "7/90");
    EXPECT_NEAR(static_cast<double>(kind(*b, {0, 0, 1}).padkans), 1.0 / 60, 1e-15);

    auto cellen = legenieuweboomcellen();
    cellen[0] = {"a", "50%", "x", "75%"};
    cellen[1] = {"b", "50 %", "y", "12.5%"};
    cellen[2] = {"", "", "z", "1/8"};
    ASSERT_TRUE(bouwnieuweboom(*b, cellen, 2, 80, melding));
    EXPECT_TRUE(b->wortel->geldig);
    EXPECT_TRUE(kind(*b, {1}).geldig);
    EXPECT_EQ(kind(*b, {1, 0}).padbreuk.tekst, "3/8");
    EXPECT_EQ(kind(*b, {1, 2}).padbreuk.tekst, "1/16");
    EXPECT_NEAR(static_cast<double>(kind(*b, {1, 1}).padkans), 0.0625, 1e-15);
    EXPECT_EQ(kind(*b, {1, 1}).aantaltekst, "5");
}

// On the printer every coordinate is c x s rounded, halves to even.
TEST(BoomTekening, AfdrukRondtHelftenNaarEven)
{
    tvrijafbeelding a;
    a.afdruk = true;
    a.schaal = 0.5L;
    a.ox = 10;
    const std::pair<int32_t, int32_t> gevallen[] = {{5, 12}, {7, 14}, {-5, 8}, {4, 12}};
    for (const auto& [c, verwacht] : gevallen)
        EXPECT_EQ(a.x(c), verwacht) << c;
    a.schaal = 1e12L;  // far off the page: kept within the pixel range
    EXPECT_EQ(a.y(1000), 16000);
}

// Where the drawing lands on the page, by hand: a drawing from 20 to 580
// (600 with its left margin twice) on a page 1200 wide is scaled by 2; 300
// high it fits 1800 and is centred, (1800 - 600) / 2; 1000 high it does
// not: scale 1800 / 1000, and (1200 - 580 1.8) / 3 = 52 to its left.
TEST(BoomTekening, PaginaSchaalEnMarges)
{
    struct geval {
        TRect omvang;
        int32_t breedte, hoogte;
        double schaal;
        int32_t links, boven;
    };
    const geval gevallen[] = {
        {{20, 0, 580, 300}, 1200, 1800, 2, 0, 600},
        {{20, 0, 580, 1000}, 1200, 1800, 1.8, 52, 0},
        {{20, 0, 580, 300}, 1200, 1801, 2, 0, 600},  // 600.5, half to even
        {{0, 0, 0, 0}, 1200, 1800, 1, 0, 900},       // nothing drawn: unscaled, centred
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.omvang.Bottom) + " op " + std::to_string(g.hoogte));
        const tvrijpagina p = berekenvrijpagina(g.omvang, g.breedte, g.hoogte);
        EXPECT_NEAR(static_cast<double>(p.schaal), g.schaal, 1e-15);
        EXPECT_EQ(p.links, g.links);
        EXPECT_EQ(p.boven, g.boven);
    }
}

TEST(BoomTekening, OngeldigeTakkenRood)
{
    for (const bool geldig : {true, false}) {
        auto b = standaard();
        b->toonkansen = true;
        b->geenkansen = false;
        b->toontabel = true;
        if (!geldig) {
            kind(*b, {0, 0}).kanstekst = "0,4";
            kind(*b, {0, 0}).kans = 0.4L;
            kind(*b, {0, 0}).isbreuk = false;
            b->bereken();
        }
        QImage beeld(1000, 700, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        TCanvas c(p);
        b->canvas = &c;
        b->maaknetteboom();
        b->plaatsboom();
        b->inbeeld();
        b->teken(0, 0);
        p.end();
        EXPECT_EQ(tel(beeld, qRgb(255, 0, 0)) > 0, !geldig);
        EXPECT_GT(tel(beeld, qRgb(0, 0, 0)), 100);
        EXPECT_EQ(b->padtekst(kind(*b, {0, 0}), false), geldig ? "1/4" : "...");
    }
}

TEST(BoomTekening, RegelmatigeBoomMetTabelEnTakkleuren)
{
    tboom b;
    b.stappen = 5;
    b.aantaltakken = 3;
    b.bouw();
    ASSERT_TRUE(b.geldig);
    b.toontabel = true;
    b.geenkansen = false;
    QImage beeld(1366, 4000, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    TCanvas c(p);
    b.canvas = &c;
    b.beschikbarebreedte = 1300;
    b.beschikbarehoogte = 700;
    b.herbereken();
    b.schermindeling();
    // 243 leaves do not fit: the paint area takes the tight height, with
    // the leaves' count boxes (1.5 lines high) three pixels apart.
    const int32_t T = b.tekenhoogte, vak = 2 * (3 * (T / 2) / 2);
    EXPECT_EQ(b.tekenvlakhoogte, static_cast<int32_t>(std::nearbyint(243 * std::max(1.2 * T, vak + 3.0))) + 5 * T);
    b.teken(0, 0);
    p.end();
    EXPECT_GT(tel(beeld, qRgb(0, 128, 0)), 0);   // first branch
    EXPECT_GT(tel(beeld, qRgb(255, 0, 0)), 0);   // second
    EXPECT_GT(tel(beeld, qRgb(0, 0, 255)), 0);   // third
    EXPECT_GT(b.tabelrechts, b.tabellinks);
    EXPECT_GT(b.stapvak.Width(), 0);
    EXPECT_GT(b.eerstetak(0).naamvak.Width(), 0);
}
