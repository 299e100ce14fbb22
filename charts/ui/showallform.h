#pragma once
// The two show-all containers: several windows of one variable docked in
// two rows of one maximised window. `Tshowallform` shows the bar and line
// diagram and the pie chart above the frequency table, the box plot and
// the statistics; `Tnormaalplotform` the bar diagram, the normal plot and
// the sequence plot above the same three. Which children appear is chosen
// by the profile's show-all switches; the children come from the table of
// showallkinderen.h. A container frees itself when it closes; a child that
// closes reports its code and the container goes on without it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>

#include "charts/ui/showallkinderen.h"
#include "core/statistiek.h"

class QAction;
class QMenu;
class QMenuBar;
class QSplitter;
class tindeling;
class topdrachtkoppeling;

class Tshowallbasis : public QDialog {
public:
    Tshowallbasis(tshowallsoort soort, QWidget* ouder);
    ~Tshowallbasis() override;

    const tshowallsoort soort;
    tvariabele* variabele = nullptr;  // not owned
    std::unique_ptr<tindeling> indeling;
    bool eerstekeer = true;

    // The children by code; absent while not started or closed.
    std::map<int, std::unique_ptr<tshowallkind>> kinderen;
    tshowallkind* kind(int code) const;
    // The frame of each docked child: a grip with a close button.
    std::map<int, QPointer<QWidget>> dokvakken;

    QWidget* Panel1 = nullptr;  // top row
    QWidget* Panel2 = nullptr;  // bottom row
    QSplitter* splitter = nullptr;
    QMenuBar* menubalk = nullptr;
    QMenu* Variabele1 = nullptr;
    // The menu of each child code, and the forwarded items by key.
    std::map<int, QAction*> kindmenus;
    std::map<std::string, QAction*> opdrachtitems;

    // A child of that code is gone: forget it, hide its menu, lay out again.
    void maaknil(int code);
    virtual void preparevariabele(tvariabele* v) = 0;
    void prepform();
    void layoutrijen();
    // The docked children as one picture, and "Printen": that picture to
    // the picture output, which prints it through the print gate.
    QImage plaatje();
    void Printen1Click();
    void Indeling1Click();
    // The values handed to the children.
    virtual tshowallinhoud inhoud() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // In start order: the code, its profile switch and whether it sits in the top row.
    struct tkindplek {
        int code;
        bool aan;
        bool boven;
    };
    virtual std::vector<tkindplek> startvolgorde() const = 0;
    QMenu* kindmenu(int code, const char* titel);
    // The window's name and its menus, as below.
    void richtin(const char* objectnaam, const QString& sluitentekst, const QString& variabeletekst,
                 bool metlijnentaart);
    // Takes `v` with its extremes and a copy of its division; false without
    // a variable or a data set.
    bool neemvariabele(tvariabele* v);
    // The "&Algemeen" menu (its third item closes the window) and the
    // variable menu.
    void maakalgemeenmenu(const QString& sluitentekst, const QString& variabeletekst);
    // The child windows' menus; the line and pie ones only where those
    // children can be shown.
    void maakkindmenus(bool metlijnentaart);
    QAction* opdrachtitem(QMenu* menu, int code, const char* caption, const std::string& sleutel, bool aan);
    void vulvariabelenmenu();
    void werkkinderenbij();

private:
    bool startkind(int code, bool boven);
    void zetopdrachtterug();
    topdrachtkoppeling* bewaardeopdracht_ = nullptr;
    bool opdrachtzichtbaar_ = false;
    bool opdrachtterug_ = false;
};

class Tshowallform : public Tshowallbasis {
public:
    explicit Tshowallform(tvariabele* v = nullptr, QWidget* ouder = nullptr);
    void preparevariabele(tvariabele* v) override;

protected:
    std::vector<tkindplek> startvolgorde() const override;
};

class Tnormaalplotform : public Tshowallbasis {
public:
    explicit Tnormaalplotform(QWidget* ouder = nullptr);
    // The statistics of the variable, kept for the children.
    tbesstatlijst besstatlijst;
    std::vector<tsort> waarden;
    tbesstat* besstat = nullptr;

    void preparevariabele(tvariabele* v) override;
    void updateforms();
    tshowallinhoud inhoud() const override;

protected:
    std::vector<tkindplek> startvolgorde() const override;
};

// Makes the dispatcher's two starters make these containers.
void koppelshowallcontainers();
