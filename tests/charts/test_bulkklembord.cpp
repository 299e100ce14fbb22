// Bulk output to the clipboard: every table of the run lands there, not
// only the last one.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QRadioButton>

#include "charts/ui/bulkform.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "tests/datasheet/ui/bladhulp.h"

// Builds a data set of six records, runs the bulk form on it once per kind of output with the
// clipboard as destination, then once more with a file, and searches the resulting text for labels
// and variable names. The data set hangs on the global huidigesetup, so the runs share it and the
// variable pointers stay usable throughout.
class Bulkklembord : public Bladproef {};

TEST_F(Bulkklembord, EveryFrequencyTableAndTheStatisticsReachTheClipboard)
{
    tmeldingvanger vanger;
    auto d = std::make_unique<tsetup>();
    tvariabele* kleur = bouwer::categorie(*d, "kleur", {"rood", "blauw"});
    tvariabele* sport = bouwer::categorie(*d, "sport", {"hockey", "judo", "zwemmen"});
    tvariabele* lengte = bouwer::voegtoe(*d, "lengte", soortreal);
    for (int i = 0; i < 6; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(kleur), 1 + i % 2);
        p->zetint(bouwer::o(sport), 1 + i % 3);
        p->zetreal(bouwer::o(lengte), 150 + 5 * i);
    }
    huidigesetup = d.release();
    // A known text beforehand, so that a run that copies nothing fails the searches.
    QGuiApplication::clipboard()->setText(QStringLiteral("oud"));

    for (int modus : {1, 0}) {
        TBulkForm f;
        f.modus = modus;
        for (tvariabele* v : modus == 1 ? std::vector<tvariabele*>{kleur, sport} : std::vector<tvariabele*>{lengte, kleur})
            f.DstList->addItem(maakkeuzeitem(v->naam, v));
        f.bestemmingen[2]->setChecked(true);
        f.OKBtnClick();
        const std::string t = QGuiApplication::clipboard()->text().toStdString();
        if (modus == 1) {
            for (const char* label : {"rood", "blauw", "hockey", "judo", "zwemmen"})
                EXPECT_NE(t.find(label), std::string::npos) << label << " missing in\n" << t;
            // The first table stands before the second.
            EXPECT_LT(t.find("rood"), t.find("hockey"));
        } else {
            // This name was not among the variables of the frequency run before it, so it shows
            // that the clipboard was written anew.
            EXPECT_NE(t.find("lengte"), std::string::npos) << t;
            EXPECT_NE(t.find("kleur"), std::string::npos) << t;
        }
    }
    EXPECT_TRUE(vanger.teksten.empty());

    // To a file: both tables, one after the other, in Windows lines.
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath(QStringLiteral("tabellen.txt")).toStdString();
    bestandsnamen = {naam};
    TBulkForm f;
    f.modus = 1;
    f.DstList->addItem(maakkeuzeitem(kleur->naam, kleur));
    f.DstList->addItem(maakkeuzeitem(sport->naam, sport));
    f.bestemmingen[1]->setChecked(true);
    f.OKBtnClick();
    QFile uit(QString::fromStdString(naam));
    // Opened without text mode, which keeps the "\r\n" that is checked below.
    ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
    const std::string t = uit.readAll().toStdString();
    // A missing "zwemmen" gives npos, the largest value, and would pass here; the next line rules
    // that out.
    EXPECT_LT(t.find("blauw"), t.find("zwemmen"));
    EXPECT_NE(t.find("zwemmen"), std::string::npos);
    EXPECT_NE(t.find("\r\n"), std::string::npos);
    EXPECT_TRUE(vanger.teksten.empty());
}
