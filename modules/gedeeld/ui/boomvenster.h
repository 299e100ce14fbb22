#pragma once
// The frame of the tree editors (regular, free, decision and game trees): the
// top panel with the title and the tool buttons that end in "Opdracht",
// "Help" and "Verlaten", the row of settings under it, the scroll box with
// the drawing, the file dialogs, and the guard that asks before a changed
// tree goes when the window closes. Each window adds its own buttons,
// settings and drawing.
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "modules/gedeeld/ui/labelbewerker.h"
#include "platform/taal.h"
#include "shell/base/showeditform.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class QToolButton;
class TBitmap;
class tgrafiekvlak;

class Tboomvenster : public TshoweditForm {
public:
    explicit Tboomvenster(QWidget* ouder = nullptr);

    // Asks to save a changed tree; false when the tree must stay. The frame
    // asks nothing: a window with files it can change answers for itself.
    virtual bool magvervangen() { return true; }

    // The mouse on the paint area of an editor bound by `verbindtekenvlak`,
    // in the area's own coordinates (the screen's for `scherm`).
    virtual void muisneer(QPoint, Qt::MouseButton, QPoint) {}
    virtual void muisbeweeg(QPoint) {}
    virtual void muisop(QPoint) {}
    // Draws the visible part of such an editor's tree again.
    virtual void tekenen() {}

    QLabel* titellabel = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    tsleeplijn sleeplijn;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

    // The top panel with its title, left of the window's own tool buttons.
    void maakkop(const char* titel);
    // Puts `knoppen` and then "Opdracht", "Help" and "Verlaten" on the top
    // panel; "Help" opens `helpcontext`, "Verlaten" closes the window.
    void sluitkopaf(std::initializer_list<QToolButton*> knoppen, int helpcontext);
    // The row of settings under the top panel.
    void maakinstelrij();
    // A titled group on the row of settings, its own controls in a row.
    QGroupBox* maakgroep(const char* titel, QHBoxLayout*& rij);
    // "Kansen": "Geen", "Breuken" or "Procenten", the first chosen.
    QButtonGroup* maakkansengroep();
    // "Handout" in its group "Op papier".
    QPushButton* maakhandoutknop();
    // The scroll box and the paint area in it, the mouse followed.
    void maaktekenvlak(QWidget* ouder);
    // The window's column: top panel, settings, `tussen`, and `midden` taking the rest.
    void maakkolom(std::initializer_list<QWidget*> tussen, QWidget* midden);
    // The window's first size, then maximised.
    void plaatsvenster();
    // "Word": the picture to the word processor.
    QToolButton* maakwordknop(const std::function<QImage()>& beeld);
    // The box's scroll position along the bars that are shown.
    QPoint scrollpositie() const;
    // "Font" on the drawing's font; the chosen one goes to `beeld` and to
    // the editors. False when cancelled.
    bool kiesfont(TBitmap& beeld, std::initializer_list<QWidget*> editors);
    // A dragged node's line follows the mouse, and stops at the last point
    // inside the paint area: a release outside it ends the drag there.
    void sleepnaar(QPoint punt);
    // The editor's paint area: white, `beeld` where it was drawn, what
    // `erover` adds and the drag line on top. Its mouse goes to the three
    // handlers, and a scroll either way draws the tree again.
    void verbindtekenvlak(TBitmap& beeld, const std::function<void(QPainter&)>& erover = {});
    // A popup menu of `items`, each action put in its place; a null text is
    // a separator.
    QMenu* maakmenu(std::initializer_list<std::pair<const char*, QAction**>> items);

    // The tree of file `naam` as `T::laad` reads it; null, with the reader's
    // message, when it cannot be read or holds no tree.
    template <class T>
    static std::unique_ptr<T> leesboom(const std::string& naam)
    {
        std::string fout;
        auto nieuw = T::laad(naam, fout);
        if (nieuw && nieuw->wortel)
            return nieuw;
        TaalMessageDlg(fout.empty() ? "Deze boom kan niet gelezen worden." : fout, "", mtError, mbOK);
        return nullptr;
    }

    // The open dialog from the folder of `bestand` (the working folder while
    // it is empty); the chosen name goes to `bestand`. False when cancelled.
    bool vraagopenboom(const char* titel, const QStringList& filters, std::string& bestand);
    // The save dialog from the working folder; the chosen path, or empty.
    QString vraagbewaarboom(const char* titel, const std::string& naam, const QStringList& filters,
                            const QStringList& extensies, const QStringList& soorten = {});

    QWidget* kop = nullptr;
    QHBoxLayout* koprij = nullptr;
    QWidget* instelling = nullptr;
    QHBoxLayout* instelrij = nullptr;
    QPoint getekendop_; // where the picture lies on the paint area
    QPoint laatstebinnen_; // a drag's last point inside the paint area
    bool bezig_ = false;

private:
    bool gevraagd_ = false; // closing: the question was asked already
};
