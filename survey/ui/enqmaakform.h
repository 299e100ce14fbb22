#pragma once
// "Ontwerpen enquête": the teacher designs the current survey as a tree of
// items, each one rich-text page with answer controls and choice tables,
// saves it, fixes it and tries it out in the runner.
#include <memory>
#include <string>
#include <vector>

#include "shell/base/showeditform.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Trichviewform;
class trichvieweditor;

namespace enq {

class tenquete;
class tquestion;

class Tenqmaakform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tenqmaakform(QWidget* ouder = nullptr);
    ~Tenqmaakform() override;

    void start();
    void prepareform();
    void zetbuttons();

    // Item commands on the active tree.
    void maakvraag(int soort); // 0 a new item, 1 a sub-item of the selected one
    void omhoog();
    void omlaag();
    void naarlinks();
    void naarrechts();
    void verwijderactieve();

    // Answer controls and choice tables at the caret.
    void invoegencontrol(int soort); // a tobjectsoort
    void invoegenmc(bool radio);     // "MultipleChoice" and "Vinkvragen"
    void invoegenmultimc();          // "Multi MC"
    // "Bewerken" of the control pop-up on the control at `positie`.
    void bewerkcontrol(int positie);
    // "Naam tabel..." on the table at the caret.
    void tabelnaam();
    // The properties dialog of the table at the caret (with its "Naam"
    // page) or of the picture beside it.
    void eigenschappen();
    // The selected cells of the table at the caret get the kind.
    void zetcelsoort(int celsoort);

    // File commands.
    void nieuw();
    void openen();
    bool opslaan();
    bool opslaanals();
    void kopieervanaf();  // "Kopieer vanaf andere enquête"
    // Dropping a node of the merge source on a node of the target.
    void voegsamen(QTreeWidgetItem* bron, QTreeWidgetItem* doel);
    void sluitsamenvoegen(); // "Afsluiten" of the merge page
    void vrijmaken();        // "Vrij maken enquête"
    void proberen();         // the try-out

    void bewaarpagina();
    void laadpagina();
    // The open survey with the current page and the tree `t` shows taken
    // back into it; null without one.
    tenquete* neemboomover(const QTreeWidget& t);
    // The selected node of the active tree `t`, its page taken back into its
    // item; null without a survey or a selection.
    QTreeWidgetItem* gekozenknoop(QTreeWidget*& t);

    QTreeWidget* boom = nullptr;      // the item tree
    QTreeWidget* doelboom = nullptr;  // the merge's target and source
    QTreeWidget* bronboom = nullptr;
    QStackedWidget* notebook = nullptr; // 0 the item tree, 1 "merge"
    Trichviewform* rv = nullptr;        // the editor with its menus and tool bars
    trichvieweditor* editor = nullptr;
    QFrame* startpaneel = nullptr;
    QWidget* werkvlak = nullptr;        // the tree panel and the editor
    QWidget* boompaneel = nullptr;
    QSplitter* splitter = nullptr;
    QPushButton* bestaandeknop = nullptr; // "Bestaande enquête bewerken"
    QPushButton* nieuweknop = nullptr;    // "Nieuwe enquête"
    QPushButton* sluitknop = nullptr;     // "Sluiten"
    QToolButton* vrijknop = nullptr;      // "Vrij maken enquête"
    QToolButton* proberenknop = nullptr;  // "Enquête" over "Proberen"
    QToolButton* opslaanknop = nullptr;   // "Opslaan bestand"
    QToolButton* editorbutton = nullptr;
    QWidget* itemknoppen = nullptr;
    QWidget* vraagknoppen = nullptr;
    QToolButton* vinkvraagknop = nullptr; // hidden, as in the tool bar it comes from
    QAction* datumvariabele = nullptr;    // "Datum variabele"
    QAction* menutonen = nullptr;         // "Inhoudsopgave tonen"
    QAction* heenenterug = nullptr;       // "Heen en terug"
    QAction* samenvoegenactie = nullptr;  // "Kopieer vanaf andere enquête"
    QMenu* extramenu = nullptr;
    QMenu* bestandmenu = nullptr;
    QMenu* tabelmenu = nullptr;

protected:
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void maakmenus();
    QWidget* maakitemknoppen();
    QWidget* maakvraagknoppen();
    void vulbomen();
    void zettitel();
    void zetextra();
    void zetmenusaan(bool aan);
    void toonwerkvlak();
    void verplaats(int welke); // 0 up, 1 down, 2 left, 3 right
    void controlpopup(int positie, const QPoint& waar);
    int controlpositie(QObject* widget) const;
    bool vraagbewaren();
    // The tree read back into the survey, which is then written to `naam`.
    bool bewaaronder(tenquete& e, const std::string& naam);
    // The survey, just changed, into tree `t` anew, editable and unfolded,
    // with the node at `pad` current (and `t` the active tree when asked)
    // and its page loaded.
    void toongewijzigdeboom(QTreeWidget& t, const std::vector<int>& pad, bool maakactief);
    void zetpaginakleur(int32_t kleur);
    int paginabreedte() const;
    void zetpaginaafbreken();

    QTreeWidget* actieveboom_ = nullptr;
    QTreeWidgetItem* huidigeknoop_ = nullptr;
    bool bezig_ = false;
    std::unique_ptr<tenquete> bron_; // the merge source
    int32_t paginakleur_ = 0;
};

} // namespace enq
