/*
 * Fits the histogram, box-plot and normal-plot windows into the show-all containers.
 * koppelgrafiekkinderen registers a factory per container kind and slot; the child it makes
 * creates its window w_, sets it up for docking and fills it through werkbij. After that, werkbij
 * takes in new content, opdracht sets a switch by its key and gedokt ties the window to a panel.
 * The histogram and box plot also depend on the global huidigesetup, which must exist when they
 * are made.
 */
#include "charts/ui/grafiekkinderen.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "charts/ui/boxplotvenster.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/normaalplotvenster.h"
#include "charts/ui/showallkinderen.h"
#include "core/indeling.h"
#include "core/setup.h"

namespace {

// The bar or line diagram docked: no buttons and no variable choice; a
// split data set shows its subgroups side by side without a normal curve.
class tgrafiekkind_histogram : public tshowallvensterkind<Tshowhistform> {
public:
    // Dereferences huidigesetup at once, which is why the factories return null when there is
    // none.
    tgrafiekkind_histogram(const tshowallinhoud& inhoud, bool staaf) : tshowallvensterkind(new Tshowhistform(*huidigesetup, staaf))
    {
        w_->setWindowTitle(staaf ? QStringLiteral("Staafdiagram") : QStringLiteral("Lijndiagram"));
        w_->model.zetcaption = false;
        w_->knopvariabele->hide();
        w_->knoppenzichtbaar->setChecked(false);
        w_->checknormaal->setChecked(false);
        // Comes last so that the first drawing uses the settings above. Called from a constructor,
        // it runs this class's own werkbij.
        werkbij(inhoud);
    }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        if (!w_ || !huidigesetup)
            return;
        tsetup& d = *huidigesetup;
        if (d.gesplitst) {
            // Brings the group statistics up to date before the output is made below.
            d.berekengroepstatistiek();
            w_->model.gesplitst = diagramnaastelkaar;
        } else {
            w_->model.gesplitst = diagramenkel;
        }
        w_->model.indeling = showallkopie(inhoud);
        w_->model.titel.clear();
        w_->maakuitvoer();
        w_->prepareform();
    }
    void opdracht(const std::string& sleutel, bool aan) override
    {
        if (zetvak(sleutel, aan))
            w_->prepareform();
    }
    bool heeftopdracht(const std::string& sleutel) const override { return toontvak(sleutel); }
    void gedokt(QWidget* paneel, std::function<void()> gesloten) override
    {
        if (dok(paneel, std::move(gesloten)))
            w_->dockhost = paneel;
    }

protected:
    QAbstractButton* vak(const std::string& sleutel) const override
    {
        if (!w_)
            return nullptr;
        // Testing only the ending lets one line serve the bar and the line diagram, whatever
        // stands before the dot. The normal curve has a box under the bar diagram's key alone.
        if (sleutel.ends_with(".Cumulatief"))
            return w_->checkcumul;
        if (sleutel == "Staafdiagram.Normaal")
            return w_->checknormaal;
        return nullptr;
    }
};

// The box plot docked: one box per subgroup of a split data set, else the
// box of the container's variable.
class tgrafiekkind_boxplot : public tshowallvensterkind<Tboxplotform> {
public:
    explicit tgrafiekkind_boxplot(const tshowallinhoud& inhoud) : tshowallvensterkind(new Tboxplotform(*huidigesetup))
    {
        w_->setWindowTitle(QStringLiteral("Boxplot"));
        w_->knoppenzichtbaar->setChecked(false);
        werkbij(inhoud);
    }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        // Unlike the histogram, this window also needs a variable from the container; without one
        // it keeps what it shows.
        if (!w_ || !huidigesetup || !inhoud.variabele)
            return;
        w_->model.variabele = inhoud.variabele;
        w_->model.varlijst = {inhoud.variabele};
        w_->prepareform();
        w_->maakuitvoer();
        w_->prepareform();
    }
    void opdracht(const std::string& sleutel, bool aan) override
    {
        if (!w_)
            return;
        // Switching off means checking the opposite button, since a radio button in an exclusive
        // group cannot be cleared by itself.
        if (sleutel == "Boxplot.Horizontaal")
            (aan ? w_->horizontaal : w_->verticaal)->setChecked(true);
        else if (sleutel == "Boxplot.Uitschieters")
            w_->uitschieters->setChecked(aan);
        w_->prepareform();
    }
    bool heeftopdracht(const std::string& sleutel) const override
    {
        if (!w_)
            return false;
        // isHidden asks whether the control itself was hidden. isVisible would also be false
        // whenever a parent is hidden, and the option would then seem to be missing.
        if (sleutel == "Boxplot.Horizontaal")
            return !w_->horizontaal->isHidden();
        if (sleutel == "Boxplot.Uitschieters")
            return !w_->uitschieters->isHidden();
        return false;
    }
    void gedokt(QWidget* paneel, std::function<void()> gesloten) override
    {
        if (!dok(paneel, std::move(gesloten)))
            return;
        w_->dockplaats = paneel;
        // The profile's switches before the container reads which items the box plot offers.
        w_->pasprofieltoe();
    }
};

// The normal plot of the normal-plot container: its own division copy,
// the container's statistics, the second check box in place of the panel.
class tgrafiekkind_normaalplot : public tshowallvensterkind<TNormaalform> {
public:
    explicit tgrafiekkind_normaalplot(const tshowallinhoud& inhoud) : tshowallvensterkind(new TNormaalform)
    {
        // Drops a maximized or minimized state, which has no use inside a panel.
        w_->setWindowState(Qt::WindowNoState);
        w_->zetgedokt(true);
        werkbij(inhoud);
    }
    void werkbij(const tshowallinhoud& inhoud) override
    {
        if (!w_)
            return;
        // The window gets a bare pointer while this object owns the copy. The assignment frees the
        // previous division, so the pointer must be renewed before tekenen runs.
        indeling_ = showallkopie(inhoud);
        w_->plot.indeling = indeling_.get();
        w_->plot.statistiek = inhoud.statistiek;
        w_->plot.waarden = inhoud.waarden;
        w_->tekenen();
    }
    void gedokt(QWidget* paneel, std::function<void()> gesloten) override
    {
        if (!w_)
            return;
        // Does not go through dok as the other two do: the window itself keeps the panel and the
        // closing callback.
        w_->dockplaats = paneel;
        w_->bijsluiten = std::move(gesloten);
    }

private:
    std::unique_ptr<tindeling> indeling_;
};

} // namespace

void koppelgrafiekkinderen()
{
    using S = tshowallsoort;
    // Makes a factory for either diagram. staaf is captured by value, as the inner lambda is still
    // used after this function has returned.
    auto histogram = [](bool staaf) {
        return [staaf](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
            if (!huidigesetup)
                return nullptr;
            return std::make_unique<tgrafiekkind_histogram>(i, staaf);
        };
    };
    auto boxplot = [](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
        if (!huidigesetup)
            return nullptr;
        return std::make_unique<tgrafiekkind_boxplot>(i);
    };
    zetshowallkind(S::showall, showallstaaf, histogram(true));
    zetshowallkind(S::showall, showalllijn, histogram(false));
    // The normal-plot container gets the bar diagram but no line diagram.
    zetshowallkind(S::normaalplot, showallstaaf, histogram(true));
    zetshowallkind(S::showall, showallboxplot, boxplot);
    zetshowallkind(S::normaalplot, showallboxplot, boxplot);
    // No test of huidigesetup here: TNormaalform is made without it and is filled from the
    // container's content.
    zetshowallkind(S::normaalplot, showallnormaal, [](const tshowallinhoud& i) -> std::unique_ptr<tshowallkind> {
        return std::make_unique<tgrafiekkind_normaalplot>(i);
    });
}
