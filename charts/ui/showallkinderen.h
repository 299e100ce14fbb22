#pragma once
// The child windows of the two show-all containers, through one table of
// makers per container: each child kind registers under its code, and a
// container docks the children whose maker exists and whose profile
// switch is on.
//
// Codes (those the children report when they close):
//   Tshowallform:     1 bar diagram, 2 line diagram, 3 pie chart,
//                     4 box plot, 5 statistics, 6 frequency table
//   Tnormaalplotform: 1 bar diagram, 2 normal plot, 3 sequence plot,
//                     4 box plot, 5 statistics, 6 frequency table
//
// Menu commands the containers forward, by key: "Staafdiagram.Cumulatief",
// "Staafdiagram.Normaal", "Lijndiagram.Cumulatief", "Cirkeldiagram.3D",
// "Cirkeldiagram.Rond", "Kentallen.Mediaan", "Kentallen.Modus",
// "Kentallen.Kwartielen", "Kentallen.Standaarddeviatie",
// "Boxplot.Horizontaal", "Boxplot.Uitschieters",
// "Frequentietabel.Percentages", "Frequentietabel.Cumulatief".
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

class QAbstractButton;
class QWidget;
class tbesstat;
class tindeling;
class tvariabele;
struct tsort;

enum class tshowallsoort { showall, normaalplot };

inline constexpr int showallstaaf = 1;
inline constexpr int showalllijn = 2;       // the normal plot in Tnormaalplotform
inline constexpr int showalltaart = 3;      // the sequence plot in Tnormaalplotform
inline constexpr int showallboxplot = 4;
inline constexpr int showallkentallen = 5;
inline constexpr int showallfrequentie = 6;
inline constexpr int showallnormaal = showalllijn;
inline constexpr int showallreeks = showalltaart;

// What a container hands its children: the variable, the container's
// division (a child copies it) and, in Tnormaalplotform, the statistics of
// the variable with its sorted values. Not owned; valid until the next
// `werkbij` or the end of the container.
struct tshowallinhoud {
    tvariabele* variabele = nullptr;
    const tindeling* indeling = nullptr;
    const tbesstat* statistiek = nullptr;
    const std::vector<tsort>* waarden = nullptr;
    bool normaalplot = false;
};

// One docked child.
class tshowallkind {
public:
    virtual ~tshowallkind();
    // The child's window; the container docks it into a row.
    virtual QWidget* venster() = 0;
    // The container's variable, division or statistics changed.
    virtual void werkbij(const tshowallinhoud& inhoud) = 0;
    // A forwarded menu command with the item's new tick.
    virtual void opdracht(const std::string& sleutel, bool aan);
    // Whether the child offers the command (a hidden box hides the item).
    virtual bool heeftopdracht(const std::string& sleutel) const;
    // Docked in `paneel`; `gesloten` tells the container the window closed.
    virtual void gedokt(QWidget* paneel, std::function<void()> gesloten);

protected:
    // For a child whose commands each tick one box: the command's box, or null.
    virtual QAbstractButton* vak(const std::string& sleutel) const;
    // The box of `sleutel` in a table of commands and their boxes, or null.
    static QAbstractButton* vakuit(std::initializer_list<std::pair<const char*, QAbstractButton*>> tabel,
                                   const std::string& sleutel);
    // Ticks the command's box; false when it has none.
    bool zetvak(const std::string& sleutel, bool aan);
    // Whether the command has a box that shows.
    bool toontvak(const std::string& sleutel) const;
};

// A child that is one window of its own: the window is made with the child
// and freed once the child goes, unless it went first.
template <class W>
class tshowallvensterkind : public tshowallkind {
public:
    ~tshowallvensterkind() override
    {
        if (w_)
            w_->deleteLater();
    }
    QWidget* venster() override { return w_; }

protected:
    explicit tshowallvensterkind(W* w) : w_(w) {}
    // Tells the window the panel it docks in and whom to tell when it
    // closes; false once the window is gone.
    bool dok(QWidget* paneel, std::function<void()> gesloten)
    {
        if (!w_)
            return false;
        w_->dockpaneel = paneel;
        w_->bijsluiten = std::move(gesloten);
        return true;
    }
    QPointer<W> w_;
};

using tshowallkindmaker = std::function<std::unique_ptr<tshowallkind>(const tshowallinhoud& inhoud)>;

// A child's own copy of the container's division (or, without one, of the
// variable's), with the variable set; null without a variable.
std::unique_ptr<tindeling> showallkopie(const tshowallinhoud& inhoud);

// Registers (or, with an empty maker, removes) the maker of a child.
void zetshowallkind(tshowallsoort soort, int code, tshowallkindmaker maker);
const tshowallkindmaker* zoekshowallkind(tshowallsoort soort, int code);

// Registers every child window: the bar and line diagram, the pie chart,
// the box plot, the statistics and the frequency table, the normal plot and
// the sequence plot.
void koppelshowallkinderen();
