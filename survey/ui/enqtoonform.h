#pragma once
// "Afnemen van een enquete": respondents fill in the current survey one
// after the other, page by page, and the start page's "DATA" panel works on
// their responses. The designer's try-out opens it in its try-out mode.
#include <memory>
#include <string>
#include <vector>

#include "core/setup.h"
#include "shell/base/showeditform.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRichView;

namespace enq {

class tquestion;

class Ttoonenqueteform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Ttoonenqueteform(QWidget* ouder = nullptr);
    ~Ttoonenqueteform() override;

    bool webmodus = false;
    bool proefmodus = false;
    bool paginagereed = false;
    bool sessiebezig = false;
    bool allesingevuld = false;
    tquestion* huidigevraag = nullptr; // the item of the content tree's selected node
    tppnlist::ptr huidigrecord;        // the respondent's record until "Klaar" keeps it

    // The dispatcher's and the try-out's three steps.
    void start();
    void startvragen();
    void PREPAREFORM();
    // The dispatcher's preparation: the three steps above.
    void prepareform();

    // The commands.
    void nieuwButtonClick();  // "Invullen door volgende persoon"
    void volgendeClick();     // "Volgend onderdeel"
    void vorigeClick();       // "Vorige"
    void afbrekenClick();     // "Afbreken"
    void klaarClick();        // "Klaar"
    void Bewaar1Click();      // "Opslaan"
    void Bewaarals1Click();   // "Opslaan als"
    void Openen1Click();      // "Openen", "Openen enquête"

    void toonpagina();
    void leespagina();
    // The content tree's items in pre-order.
    std::vector<tquestion*> boomitems() const;

    QAction* Bestand1 = nullptr;
    QAction* Openen1 = nullptr;
    QAction* Bewaar1 = nullptr;
    QAction* Bewaarals1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QStackedWidget* notebook = nullptr; // 0 start page "test", 1 question pages "Default"
    // Start page.
    QLabel* titelpaneel = nullptr;
    QLabel* bestandlabel = nullptr;
    QLabel* aantallabel = nullptr;
    QPushButton* openenButton = nullptr;   // "Openen enquête"
    QPushButton* volgendeButton = nullptr; // "Invullen door volgende persoon"
    QPushButton* webButton = nullptr;      // "Maak webversie enquete"
    QPushButton* sluitenButton = nullptr;  // "Sluiten"
    QGroupBox* datapaneel = nullptr;       // "DATA"
    QPushButton* nieuwButton = nullptr;    // "Data bekijken"
    QPushButton* BitBtn2 = nullptr;        // "Data verwijderen"
    QPushButton* BitBtn5 = nullptr;        // "Data opslaan in Excel"
    QPushButton* BitBtn1 = nullptr;        // "Data opslaan voor Quibex"
    QPushButton* BitBtn3 = nullptr;        // "Data opslaan als TXT bestand"
    QPushButton* BitBtn7 = nullptr;        // "Data opslaan als JSON"
    QPushButton* BitBtn6 = nullptr;        // "Data toevoegen van andere enquête"
    QPushButton* opslaanButton = nullptr;  // "Opslaan"
    // Question pages.
    QGroupBox* GroupBox1 = nullptr; // "Inhoud"
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* opdrachtgroep = nullptr;
    TRichView* opdracht = nullptr;
    QPushButton* LMDShapeButton1 = nullptr; // "Volgend onderdeel"
    QPushButton* LMDShapeButton2 = nullptr; // "Vorige"
    QPushButton* LMDShapeButton3 = nullptr; // "Klaar"
    QPushButton* LMDShapeButton4 = nullptr; // "Afbreken"
    QToolButton* editorbutton = nullptr;

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void maakstartpagina(QWidget* pagina);
    void maakvraagpagina(QWidget* pagina);
    void datacommando(void (*commando)(QWidget*, class tenquete&));
    void kiesknoop(QTreeWidgetItem* knoop);
    // The next or previous node chosen; past the last one the page is only read.
    void stap(bool vooruit);
    void werkiconenbij();
    void toonmeldingen(std::vector<std::string>& meldingen);
    bool sluitvraag();
    void zetsleutelfilters();
    void zetboombreedte();

    QSplitter* splitter_ = nullptr;
    int boombreedte_ = 118; // the content tree's width to show
    bool bezig_ = false; // the tree is changed by the window itself: no page read or shown
    int helpcontext_ = 507;
};

} // namespace enq
