#pragma once
// The frame of the two cross-table windows ("Kruistabel analyse",
// "Kruistabellen vergelijken"): the top panel with its file and output
// buttons, the two panes of tree, diagram and mosaic pages, the picture for
// "Uitvoer" and the table file dialogs. Each window adds its grids, its
// settings and its handlers.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/streamtext.h"
#include "output/ttabel.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "modules/trees/ui/leesdocument.h"
#include "modules/trees/ui/tabelknoppen.h"
#include "platform/canvas.h"
#include "platform/taal.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class QToolButton;
class tgrafiekvlak;
struct topslagkeuze;

class Tkruistabelvenster : public Tbewaarvenster<TshoweditForm> {
public:
    explicit Tkruistabelvenster(QWidget* ouder = nullptr);
    ~Tkruistabelvenster() override;

    virtual void tekenboom(bool links) = 0;
    virtual void tekendiagram(bool links) = 0;
    virtual void tekenmozaiek(bool links) = 0;
    // Every picture and grid again.
    virtual void tekenall() = 0;
    virtual void showbuttons();
    virtual void SpeedButton2Click() = 0;  // "Toelichting"
    virtual void SpeedButton4Click() = 0;  // "Nieuw"
    virtual void SpeedButton5Click() = 0;  // "Openen tabel"
    virtual void SpeedButton3Click() = 0;  // "Bewaren tabel"
    // The picture of "Uitvoer": the table (or tables) and under it the page
    // each shown pane holds, drawn, without the window's buttons and tabs.
    QImage uitvoerbeeld();
    // Where its parts stand, measured with the font of `meet`.
    struct tuitvoer {
        std::vector<ttabel> tabellen;
        std::vector<QPoint> tabelplek;
        std::vector<TBitmap*> beelden;
        std::vector<QPoint> beeldplek;
        QSize maat;
    };
    tuitvoer uitvoerindeling(TCanvas& meet);
    void tekenuitvoer(TCanvas& c, const tuitvoer& u) const;
    // The grids' texts as tables, as the picture shows them.
    virtual std::vector<ttabel> uitvoertabellen() = 0;
    // A grid's table drawn as the grid looks: lines round every cell, the
    // heads of the columns centred, the counts right-aligned, the totals bold.
    static ttabel alsrooster(ttabel t);
    // The count being typed, taken or refused.
    virtual void bevestig() = 0;

    // Whether the table differs from the one the window took or saved last.
    bool gewijzigd() const;
    // Before the table is replaced or the window closed: the count being
    // typed taken, and "... is gewijzigd / Opslaan?" for a changed table;
    // false when the table must stay.
    bool magvervangen() override;

    // What each paint box shows: left tree, diagram, mosaic, then right.
    TBitmap beeld[6];

    QWidget* Panel1 = nullptr;  // top panel
    QLabel* titellabel = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* BitBtn2 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* helpbtn = nullptr;
    QToolButton* okbtn = nullptr;
    QWidget* Panel3 = nullptr;  // settings panel
    QButtonGroup* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QToolButton* Image1 = nullptr;
    QToolButton* Image2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;
    tgrafiekvlak* PaintBox4 = nullptr;
    tgrafiekvlak* PaintBox5 = nullptr;
    tgrafiekvlak* PaintBox6 = nullptr;
    QToolButton* boom1 = nullptr;
    QToolButton* boom2 = nullptr;
    QToolButton* diagram1 = nullptr;
    QToolButton* diagram2 = nullptr;
    QToolButton* strook1 = nullptr;
    QToolButton* strook2 = nullptr;
    QToolButton* LMDButton1 = nullptr;  // "X": hides the right pane
    QToolButton* LMDButton2 = nullptr;  // "+": brings it back

protected:
    // The table's bytes as its own file holds them, and its file name.
    virtual std::string tabelbytes() const = 0;
    virtual std::string tabelbestandsnaam() const = 0;
    // The save dialog; true when the table was written as its own document.
    virtual bool bewaartabel() = 0;
    // The table as it is now is the one taken or saved.
    void onthoudtabel() { bewaard_ = tabelbytes(); }

    // The top panel; its buttons bound to the handlers, "Help" to `helpcontext`.
    void maakwerkbalk(const char* titel, int hoogte, int helpcontext);
    // Pane `links` (or the right one) on the pages of `pc`; its tree page
    // drawn again when it comes to the front.
    void maakpaneelpaginas(QTabWidget* pc, bool links, const char* strookhint);
    // The start of `prepareform`: "Opdracht" only with an assignment, the
    // grids on counts (button `aantallen`), the caption with the table's
    // file name; gives the text height of "h" in the drawing font.
    int bereidtabelvoor(int aantallen, const std::string& bestandsnaam);
    // The caption with the table's file name (or without one when it has none).
    void toonbestandsnaam(const std::string& bestandsnaam);
    // Pane `links`'s tree, drawn by `teken` into the room its scroll box
    // gives, and the paint box sized to it; gives the picture.
    TBitmap& tekenboomin(bool links, const std::function<void(TBitmap&, int breedte, int hoogte)>& teken);
    // The picture of pane `links`'s page (1 diagram, 2 mosaic), wiped at the
    // size of its paint box, and that paint box.
    TBitmap& wispaginabeeld(bool links, int pagina);
    tgrafiekvlak* paginavlak(bool links, int pagina) const;
    // "Toelichting": the table's explanation lines edited, the editor out of the way meanwhile.
    void toontabeltoelichting(tstrings& regels, const std::string& bestandsnaam);
    // The settings panel of height `hoogte` with the group "Tabel" first; its
    // layout takes the window's own controls from column 2 on.
    QGridLayout* begininstellingen(int hoogte);
    // "Boom" and "Diagram" after it on the settings panel; gives their controls.
    ttabelinstellingen sluitinstellingen();
    // Each choice of "Diagram" draws both diagrams again; its two pictures
    // choose bars side by side or stacked.
    void verbinddiagramkeuze();
    // "X" hides `rechts`, the right pane, and "+" brings it back.
    void verbindpaneelknoppen(QWidget* rechts);
    // The window's column: top panel, settings, `tussen`, and `midden` taking the rest.
    void maakkolom(std::initializer_list<QWidget*> tussen, QWidget* midden);
    // The window's first size, then maximised, the left pane on its tree and
    // the right one on its bar diagram.
    void plaatsvenster();
    // The pictures' order buttons over what was drawn last.
    void verhoogknoppen();
    // Each pane's order buttons turn its tree, diagram or mosaic round and
    // draw it again.
    void verbindvolgordeknoppen();
    // The tree of pane `links` rebuilt the other way round; false without a tree.
    virtual bool draaiboom(bool links) = 0;
    // The order switches of pane `links`'s diagram and mosaic.
    virtual bool& diagramvolgorde(bool links) = 0;
    virtual bool& mozaiekvolgorde(bool links) = 0;
    // The open dialog from the folder of `bestandsnaam`; the chosen name, or empty.
    QString vraagtabelopen(const std::string& bestandsnaam, const QStringList& filters);
    // The open dialog and the read into `doc`, which must hold a table: a
    // file that cannot be read leaves it as it is, with the reader's message.
    template <class T>
    bool vervangtabel(std::unique_ptr<T>& doc, const QStringList& filters)
    {
        const QString naam = vraagtabelopen(doc->bestandsnaam, filters);
        if (naam.isEmpty())
            return false;
        auto gelezen = leesuitbestand<T>(naam.toStdString());
        if (!gelezen)
            return false;
        doc = std::move(gelezen);
        return true;
    }
    // The save dialog from the working folder.
    topslagkeuze vraagtabelbewaren(const std::string& bestandsnaam, const QStringList& filters,
                                   const QStringList& extensies);

    bool bezig_ = false;  // set-up in progress: no drawing yet

private:
    std::string bewaard_;
    QHBoxLayout* instelrij_ = nullptr;
    ttabelinstellingen keuze_;
    // The panes' page changes, undone before the window goes.
    QMetaObject::Connection paginas_[2];
};
