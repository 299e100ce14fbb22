#pragma once
// Fixtures and helpers of the regression, control-chart and time-series
// window tests: small data sets, and the two-list picker driven as a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <vector>

#include "analyses/ui/multivarform.h"
#include "analyses/ui/multregresform.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "tests/core/datasetbouwer.h"

namespace regrhulp {

// The names in a list, in order.
inline std::vector<std::string> lijstnamen(const QListWidget& l)
{
    std::vector<std::string> uit;
    for (int i = 0; i < l.count(); ++i)
        uit.push_back(l.item(i)->text().toStdString());
    return uit;
}

// Moves the named variable from the left list with ">".
inline void kiesrechts(TmultivarForm& f, const std::string& naam)
{
    const auto items = f.SrcList->findItems(QString::fromStdString(naam), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << naam;
    f.SrcList->clearSelection();
    items.front()->setSelected(true);
    f.IncludeBtn->click();
}

inline void kiescombo(TmultivarForm& f, const std::string& naam)
{
    const int i = f.ComboBox1->findText(QString::fromStdString(naam));
    ASSERT_GE(i, 0) << naam;
    f.ComboBox1->setCurrentIndex(i);
}

inline std::string celtekst(const QTableWidget& t, int r, int k)
{
    const QTableWidgetItem* i = t.item(r, k);
    return i ? i->text().toStdString() : std::string();
}

inline tkeuzelijst kandidaten(tsetup& d, int32_t minimum)
{
    tkeuzelijst l;
    d.vulvariabelenlijst(l, true, minimum, typenumeriek);
    return l;
}

// Twelve records of x1, x2, y and x3 = x1 + x2, with an excluded record first.
struct RegrData {
    tsetup d;
    tvariabele* x1 = bouwer::voegtoe(d, "x1", soortreal);
    tvariabele* x2 = bouwer::voegtoe(d, "x2", soortreal);
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    tvariabele* x3 = bouwer::voegtoe(d, "x3", soortreal);
    RegrData()
    {
        const ext a[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        const ext b[] = {2.1L, 3.5L, 1.2L, 4.8L, 5.0L, 3.3L, 6.7L, 7.1L, 4.4L, 8.9L, 9.5L, 6.2L};
        const ext c[] = {3.2L, 5.9L, 4.1L, 9.0L, 10.2L, 8.1L, 13.5L, 14.8L, 11.0L, 17.9L, 19.6L, 14.3L};
        voeg(100, 100, -50)->meetellen = false;
        for (int i = 0; i < 12; ++i)
            voeg(a[i], b[i], c[i]);
        int32_t nummer = 0;
        for (const auto& p : d.personen->items())
            p->volgnummer = ++nummer;
    }
    tpersoon* voeg(ext a, ext b, ext c)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(bouwer::o(x1), a);
        p->zetreal(bouwer::o(x2), b);
        p->zetreal(bouwer::o(y), c);
        p->zetreal(bouwer::o(x3), a + b);
        return p;
    }
    // The regression window on y by x1 and x2, its output made and the
    // window prepared; false when the output fails.
    bool toonregressie(Tmultregresform& w)
    {
        w.setup = &d;
        w.afhankelijke = y;
        w.onafhankelijken = {x1, x2};
        if (!w.maakuitvoer())
            return false;
        w.prepareform();
        return true;
    }
};

// Five subgroups of four measurements m1..m4 and the day that orders them.
struct RegrKaartData {
    tsetup d;
    std::vector<tvariabele*> vars;
    tvariabele* dag;
    RegrKaartData()
    {
        const ext m[5][4] = {{10.2L, 9.8L, 10.5L, 10.1L}, {9.9L, 10.3L, 10.0L, 10.4L}, {10.6L, 10.1L, 9.7L, 10.2L},
                             {10.0L, 9.6L, 10.3L, 9.9L},  {10.4L, 10.2L, 10.8L, 10.1L}};
        for (int j = 0; j < 4; ++j) {
            vars.push_back(bouwer::voegtoe(d, "m" + std::to_string(j + 1), soortreal));
            vars.back()->decimalen = 1;
        }
        dag = bouwer::voegtoe(d, "dag", soortgeheel);
        const int dagen[] = {5, 3, 4, 1, 2};
        for (int i = 0; i < 5; ++i) {
            tpersoon* p = d.voegrecordtoe();
            for (int j = 0; j < 4; ++j)
                p->zetreal(bouwer::o(vars[static_cast<size_t>(j)]), m[i][j]);
            p->zetint(bouwer::o(dag), dagen[i]);
        }
    }
};

// Sixteen quarters of a seasonal series; with `omgekeerd` the records stand
// in reverse time order.
struct RegrTijdData {
    tsetup d;
    tvariabele* t = bouwer::voegtoe(d, "kwartaal", soortgeheel);
    tvariabele* y = bouwer::voegtoe(d, "omzet", soortreal);
    explicit RegrTijdData(bool omgekeerd = false)
    {
        const ext kwartaal[] = {12.1L, 15.3L, 18.2L, 11.0L, 13.4L, 16.8L, 19.9L, 12.2L,
                                14.0L, 17.5L, 21.3L, 13.1L, 15.2L, 18.9L, 22.0L, 14.4L};
        y->decimalen = 1;
        for (int j = 0; j < 16; ++j) {
            const int i = omgekeerd ? 15 - j : j;
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(t), i + 1);
            p->zetreal(bouwer::o(y), kwartaal[i]);
        }
    }
};

} // namespace regrhulp
