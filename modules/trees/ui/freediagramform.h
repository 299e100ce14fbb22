#pragma once
// "Vrij Boomdiagram": the free tree editor. Names, probabilities, the root's
// count and stage names are typed on the drawing; a right click on a node
// adds, removes, copies, cuts and pastes branches; nodes are dragged. The
// tree lives in `vrijeboom` and outlives the window.
#include <QPoint>

#include <string>

#include "modules/gedeeld/ui/boomvenster.h"
#include "platform/canvas.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QMenu;
class QPushButton;
class QToolButton;
class tfreeboom;
class tfreetak;

inline constexpr int vrijeboomhelpcontext = 1760;

class TfreediagramForm : public Tboomvenster {
public:
    explicit TfreediagramForm(QWidget* ouder = nullptr);
    ~TfreediagramForm() override;

    void prepareform();
    void createtree();
    void updateboom();
    void tekenen() override;
    // Neat layout and a full redraw.
    void netjes();

    // The paint area's mouse, in its own coordinates (drawing units).
    void muisneer(QPoint punt, Qt::MouseButton knop, QPoint scherm) override;
    void muisbeweeg(QPoint punt) override;
    void muisop(QPoint punt) override;
    bool edit1afsluiten(const std::string& tekst);
    bool edit2afsluiten(const std::string& tekst);

    // Popup commands on `knoop`.
    void voegtoe(tfreetak& knoop, bool na);
    void verwijder(tfreetak& knoop);
    void kopieer(tfreetak& knoop);
    void knip(tfreetak& knoop);
    void plak(tfreetak& knoop);

    void kansenklik(int item);
    void aantallenklik();
    void tabelklik();
    bool laadboom(const std::string& naam);
    // The tree differs from what was last opened, made new or saved; its
    // layout counts only once a node was dragged.
    bool gewijzigd() const;
    bool magvervangen() override;
    // The save dialog and the save; true when the tree was written.
    bool bewaarboom();
    void SpeedButton4Click(); // "Default boom"
    void SpeedButton5Click(); // "Openen boom"
    void SpeedButton1Click(); // "Bewaren boom"
    void SpeedButton2Click(); // "Nieuwe boom samenstellen"
    void SpeedButton3Click(); // "Font"
    void BitBtn3Click();      // "Handout"

    TBitmap beeld;
    bool volledigtekenen = true;

    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Tabel"
    QCheckBox* CheckBox2 = nullptr; // "Aantallen"
    QButtonGroup* LMDRadioGroup1 = nullptr;
    QPushButton* BitBtn3 = nullptr; // "Handout"
    QPushButton* Button1 = nullptr; // "Nette boom"
    tlabelbewerker* Edit1 = nullptr; // the root's count
    tlabelbewerker* Edit2 = nullptr; // names, probabilities, stage names
    QMenu* PopupMenu1 = nullptr;
    QAction* naaktie = nullptr;      // "Tak toevoegen na knoop"
    QAction* vooractie = nullptr;    // "Tak toevoegen voor knoop"
    QAction* verwijderactie = nullptr;
    QAction* kopieeractie = nullptr;
    QAction* plakactie = nullptr;
    QAction* knipactie = nullptr;
    std::string openbestand;

    // The node the popup menu was opened on.
    tfreetak* menuknoop = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void maakbediening();
    void verbind();
    void binddocument();
    void sluitedits();
    void neemeditsover();
    // After an edit of the tree: laid out neatly again where `ordenen`, and drawn.
    void naverandering(bool ordenen);
    // The kind of the last hit: 0 name, 2 probability, 4 stage name.
    int soort_ = -1;
    tfreetak* bewerkt_ = nullptr;
    int stap_ = -1;
    tfreetak* gesleept_ = nullptr;
    QPoint sleepbegin_;
};

// The free tree: `vrijeboom`, made the default tree when there is none.
tfreeboom& vrijeboomdocument();
// Remembers `vrijeboom` as opened, new or saved: unchanged from here on.
void onthoudvrijeboom();
// Whether the window remembered the current `vrijeboom` before.
bool vrijeboomonthouden();
