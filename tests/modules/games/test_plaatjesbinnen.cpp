// The games' pictures at the ends of their inputs: nothing drawn outside
// the picture and no text over another.
#include <gtest/gtest.h>

#include "modules/games/cournot/cournot.h"
#include "modules/games/markov/markovgraaf.h"
#include "modules/games/markov/markovgrafiek.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, CournotAanDeRanden)
{
    struct geval {
        const char* naam;
        int32_t a, b, c1, c2;
        ext x, y;
    };
    const geval gevallen[] = {
        {"kleinste markt", 1, 1, 0, 0, 0, 0},
        {"grootste markt", cournotmaxprijs, cournotmaxhoeveelheid, 0, 0, 60, 60},
        {"kosten boven de prijs", 1, 1, cournotmaxkosten, cournotmaxkosten, 0, 0},
        {"een firma uit de markt", cournotmaxprijs, cournotmaxhoeveelheid, 0, 29, 30, 0},
    };
    // The window's pictures at their size and at the smallest the window gives them.
    for (const auto& [w, h] : {std::pair{700, 500}, std::pair{360, 260}})
        for (const geval& g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << " " << w << "x" << h);
            tcournot m;
            m.pmax = g.a;
            m.qmax = g.b;
            m.c1 = g.c1;
            m.c2 = g.c2;
            m.x = g.x;
            m.y = g.y;
            m.calculaties();
            topnamedoek diagram(w, h), prijs(w, h);
            // The window's bold font.
            for (topnamedoek* d : {&diagram, &prijs})
                d->canvas().Font = TFont{"Arial", 10, fsBold};
            m.tekenen(diagram.canvas(), w, h, true);
            m.tekenaanbod(prijs.canvas(), w, h);
            EXPECT_TRUE(netjesbinnen(diagram)) << "reactiediagram";
            EXPECT_TRUE(netjesbinnen(prijs)) << "prijsplaatje";
        }
}

TEST(PlaatjesBinnen, MarkovAanDeRanden)
{
    using namespace varsmarkov;
    for (int32_t n = 2; n <= maxnieuwdimensie; ++n)
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{400, 300}}) {
            SCOPED_TRACE(testing::Message() << n << " categorieen " << w << "x" << h);
            std::unique_ptr<tmatrix> m = tmatrix::createmarkov(n);
            m->controleer();
            eerstelayout(*m, w, h);
            topnamedoek graaf(w, h);
            tekengraaf(graaf.canvas(), w, h, m.get(), {});
            EXPECT_TRUE(netjesbinnen(graaf)) << "graaf";

            // A long development with every line and the sum on.
            std::vector<tvector> toestanden{tvector::createvoorbeeld(n)};
            toestanden[0].berekensom();
            for (int32_t t = 0; t < 500; ++t) {
                tvector v = toestanden.back();
                v.vermenigvuldig(m->cellen);
                v.berekensom();
                toestanden.push_back(v);
            }
            tgrafiekbeeld b;
            b.stap = 500;
            b.lijnen.assign(size_t(n) + 2, true);
            b.somaan = true;
            b.startsom = toestanden[0].som;
            for (const tvector& v : toestanden)
                b.maximum = std::max({b.maximum, v.som, v.maximum});
            b.toestanden = &toestanden;
            topnamedoek grafiek(w, h);
            tekengrafiek(grafiek.canvas(), w, h, m.get(), b);
            EXPECT_TRUE(netjesbinnen(grafiek)) << "grafiek";
        }
}
