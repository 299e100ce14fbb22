#include "charts/ui/showallkinderen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

#include "charts/bulktabellen.h"
#include "charts/grafiekmodel.h"
#include "charts/taart.h"
#include "charts/ui/grafiekbeeld.h"
#include "charts/ui/taartform.h"
#include "charts/ui/volgordeform.h"
#include "core/setup.h"

tshowallkind::~tshowallkind() = default;
void tshowallkind::opdracht(const std::string&, bool) {}
bool tshowallkind::heeftopdracht(const std::string&) const { return true; }
void tshowallkind::gedokt(QWidget*, std::function<void()>) {}

namespace {

std::map<std::pair<int, int>, tshowallkindmaker>& showallmakers()
{
    static std::map<std::pair<int, int>, tshowallkindmaker> t;
    return t;
}

std::unique_ptr<tindeling> showallkopie(const tshowallinhoud& inhoud)
{
    if (!inhoud.indeling)
        return nullptr;
    auto d = tindeling::Createkopie(*inhoud.indeling);
    d->variabele = inhoud.variabele;
    return d;
}

// A window that reports its closing once, while docked.
template <class Basis>
class tshowallmeldvenster : public Basis {
public:
    std::function<void()> gesloten;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        meld();
        Basis::closeEvent(e);
    }
    void done(int r) override
    {
        meld();
        Basis::done(r);
    }

private:
    void meld()
    {
        if (auto g = std::move(gesloten))
            g();
    }
};

// The pie chart: its own window, buttons off, no marks.
class tshowalltaart : public tshowallkind {
public:
    explicit tshowalltaart(const tshowallinhoud& inhoud) : w_(new Tshowtaartform)
    {
        w_->setWindowState(Qt::WindowNoState);
        w_->ComboBox1->setCurrentIndex(0);  // "Geen"
        w_->Buttonszichtbaar1->setChecked(false);
        w_->indeling = showallkopie(inhoud);
        w_->maakuitvoer();
        w_->prepareform();
    }
    ~tshowalltaart() override
    {
        if (w_)
            w_->deleteLater();
    }
    QWidget* venster() override { return w_; }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        if (!w_)
            return;
        w_->indeling = showallkopie(inhoud);
        w_->refreshcalculations();
    }
    void opdracht(const std::string& sleutel, bool aan) override
    {
        if (!w_)
            return;
        if (sleutel == "Cirkeldiagram.3D")
            w_->CheckBox1->setChecked(aan);
        else if (sleutel == "Cirkeldiagram.Rond")
            w_->checkbox2->setChecked(aan);
        w_->PaintBox1->update();
    }
    void gedokt(QWidget* paneel, std::function<void()> gesloten) override
    {
        if (!w_)
            return;
        w_->dockpaneel = paneel;
        w_->bijsluiten = std::move(gesloten);
        w_->refreshcalculations();
    }

private:
    QPointer<Tshowtaartform> w_;
};

// The sequence plot of the normal-plot container.
class tshowallreeks : public tshowallkind {
public:
    explicit tshowallreeks(const tshowallinhoud& inhoud) : w_(new Treeksform) { werkbij(inhoud); }
    ~tshowallreeks() override
    {
        if (w_)
            w_->deleteLater();
    }
    QWidget* venster() override { return w_; }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        if (!w_)
            return;
        w_->variabele = inhoud.variabele;
        w_->statistiek = inhoud.statistiek;
        w_->prepareform();
        w_->PaintBox1->update();
    }
    void gedokt(QWidget* paneel, std::function<void()> gesloten) override
    {
        if (!w_)
            return;
        w_->dockhost = paneel;
        w_->bijsluiten = std::move(gesloten);
    }

private:
    QPointer<Treeksform> w_;
};

// Stand-in for the bar and line diagram: the class frequencies in the
// chart view, one series per subgroup.
class tshowallgrafiek : public tshowallkind {
public:
    tshowallgrafiek(const tshowallinhoud& inhoud, bool staaf) : staaf_(staaf), w_(new tshowallmeldvenster<QDialog>)
    {
        w_->setWindowTitle(staaf ? QStringLiteral("Staafdiagram") : QStringLiteral("Lijndiagram"));
        auto* l = new QVBoxLayout(w_);
        l->setContentsMargins(0, 0, 0, 0);
        beeld_ = new Tgrafiekbeeld;
        l->addWidget(beeld_);
        werkbij(inhoud);
    }
    ~tshowallgrafiek() override
    {
        if (w_)
            w_->deleteLater();
    }
    QWidget* venster() override { return w_; }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        if (!huidigesetup || !inhoud.indeling)
            return;
        auto d = showallkopie(inhoud);
        gegevens_ = teltaart(*huidigesetup, *d);
        bouw();
    }
    void opdracht(const std::string& sleutel, bool aan) override
    {
        if (sleutel.ends_with(".Cumulatief")) {
            cumulatief_ = aan;
            bouw();
        }
    }
    bool heeftopdracht(const std::string& sleutel) const override { return sleutel.ends_with(".Cumulatief"); }
    void gedokt(QWidget*, std::function<void()> gesloten) override
    {
        if (w_)
            w_->gesloten = std::move(gesloten);
    }

private:
    void bouw()
    {
        grafiek_ = tgrafiek();
        grafiek_.titel.regels = {gegevens_.variabelenaam};
        for (size_t i = 0; i < gegevens_.groepen.size(); ++i) {
            const ttaartgroep& g = gegevens_.groepen[i];
            tgrafiekreeks& r = grafiek_.voegreekstoe(gegevens_.gesplitst ? g.titel : gegevens_.variabelenaam,
                                                     staaf_ ? tgrafieksoort::staaf : tgrafieksoort::lijn,
                                                     grafiekkleur(static_cast<int>(i)));
            int64_t lopend = 0;
            for (size_t k = 0; k < gegevens_.klassen.size() && k < g.aantallen.size(); ++k) {
                lopend += g.aantallen[k];
                r.voegtoe(cumulatief_ ? static_cast<ext>(lopend) : static_cast<ext>(g.aantallen[k]),
                          gegevens_.klassen[k]);
            }
        }
        grafiek_.legenda.zichtbaar = gegevens_.groepen.size() > 1;
        if (gegevens_.klassen.size() > 10)
            grafiek_.as(tasplek::onder).labelhoek = 90;
        beeld_->zetgrafiek(&grafiek_);
    }

    bool staaf_;
    bool cumulatief_ = false;
    QPointer<tshowallmeldvenster<QDialog>> w_;
    Tgrafiekbeeld* beeld_ = nullptr;
    ttaartgegevens gegevens_;
    tgrafiek grafiek_;
};

// Stand-in for the frequency table and the statistics: their tables.
class tshowalltabel : public tshowallkind {
public:
    tshowalltabel(const tshowallinhoud& inhoud, bool frequentie)
        : frequentie_(frequentie), w_(new tshowallmeldvenster<QDialog>)
    {
        w_->setWindowTitle(frequentie ? QStringLiteral("Frequentie-tabel") : QStringLiteral("Kentallen"));
        auto* l = new QVBoxLayout(w_);
        l->setContentsMargins(0, 0, 0, 0);
        tabel_ = new QTableWidget;
        tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabel_->horizontalHeader()->hide();
        tabel_->verticalHeader()->hide();
        l->addWidget(tabel_);
        keuze_.standaarddeviatie = true;
        werkbij(inhoud);
    }
    ~tshowalltabel() override
    {
        if (w_)
            w_->deleteLater();
    }
    QWidget* venster() override { return w_; }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        variabele_ = inhoud.variabele;
        indeling_ = showallkopie(inhoud);
        bouw();
    }
    void opdracht(const std::string& sleutel, bool aan) override
    {
        if (sleutel == "Frequentietabel.Percentages")
            procenten_ = aan;
        else if (sleutel == "Frequentietabel.Cumulatief")
            cumulatief_ = aan;
        else if (sleutel == "Kentallen.Mediaan")
            keuze_.mediaan = aan;
        else if (sleutel == "Kentallen.Modus")
            keuze_.modus = aan;
        else if (sleutel == "Kentallen.Kwartielen")
            keuze_.kwartielen = aan;
        else if (sleutel == "Kentallen.Standaarddeviatie")
            keuze_.standaarddeviatie = aan;
        bouw();
    }
    bool heeftopdracht(const std::string& sleutel) const override
    {
        return sleutel.starts_with(frequentie_ ? "Frequentietabel." : "Kentallen.");
    }
    void gedokt(QWidget*, std::function<void()> gesloten) override
    {
        if (w_)
            w_->gesloten = std::move(gesloten);
    }

private:
    void bouw()
    {
        if (!huidigesetup || !variabele_ || !tabel_)
            return;
        const tbulktabel t = frequentie_ && indeling_
                                 ? frequentietabel(*huidigesetup, *indeling_, procenten_, cumulatief_)
                                 : kentallentabel(*huidigesetup, {variabele_}, variabele_, keuze_);
        tabel_->clear();
        tabel_->setRowCount(t.rijen());
        tabel_->setColumnCount(t.kolommen());
        for (int r = 0; r < t.rijen(); ++r)
            for (int c = 0; c < t.kolommen(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(t.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)]));
                item->setTextAlignment((t.rechts[static_cast<size_t>(r)][static_cast<size_t>(c)] ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                tabel_->setItem(r, c, item);
            }
        tabel_->resizeColumnsToContents();
        tabel_->resizeRowsToContents();
    }

    bool frequentie_;
    bool procenten_ = false, cumulatief_ = false;
    tkentalkeuze keuze_;
    tvariabele* variabele_ = nullptr;
    std::unique_ptr<tindeling> indeling_;
    QPointer<tshowallmeldvenster<QDialog>> w_;
    QTableWidget* tabel_ = nullptr;
};

} // namespace

void zetshowallkind(tshowallsoort soort, int code, tshowallkindmaker maker)
{
    const std::pair<int, int> sleutel{static_cast<int>(soort), code};
    if (maker)
        showallmakers()[sleutel] = std::move(maker);
    else
        showallmakers().erase(sleutel);
}

const tshowallkindmaker* zoekshowallkind(tshowallsoort soort, int code)
{
    const auto i = showallmakers().find({static_cast<int>(soort), code});
    return i == showallmakers().end() ? nullptr : &i->second;
}

void koppelshowallkinderen()
{
    using S = tshowallsoort;
    auto grafiek = [](bool staaf) {
        return [staaf](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
            return std::make_unique<tshowallgrafiek>(i, staaf);
        };
    };
    auto tabel = [](bool frequentie) {
        return [frequentie](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
            return std::make_unique<tshowalltabel>(i, frequentie);
        };
    };
    auto taart = [](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
        return std::make_unique<tshowalltaart>(i);
    };
    auto reeks = [](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
        return std::make_unique<tshowallreeks>(i);
    };
    // The stand-ins only where no window has registered its own.
    auto vulaan = [](S s, int code, tshowallkindmaker m) {
        if (!zoekshowallkind(s, code))
            zetshowallkind(s, code, std::move(m));
    };
    zetshowallkind(S::showall, showalltaart, taart);
    zetshowallkind(S::normaalplot, showallreeks, reeks);
    vulaan(S::showall, showallstaaf, grafiek(true));
    vulaan(S::showall, showalllijn, grafiek(false));
    vulaan(S::normaalplot, showallstaaf, grafiek(true));
    for (S s : {S::showall, S::normaalplot}) {
        vulaan(s, showallfrequentie, tabel(true));
        vulaan(s, showallkentallen, tabel(false));
    }
}
