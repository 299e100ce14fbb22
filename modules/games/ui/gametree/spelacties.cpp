// The game-tree editor: node commands, players, the displays of results
// (pure equilibria, backward induction), the strategic form, files and the
// picture of the tree.
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>

#include <vector>

#include "charts/ui/grafiekvlak.h"
#include "core/base/errors.h"
#include "core/bestandsnamen.h"
#include "core/profile/instelobject.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/games/ui/gametree/normaalform.h"
#include "modules/games/ui/gametree/spelform.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "output/ui/bestandskeuze.h"
#include "modules/gedeeld/ui/taknaam.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {

// The name the file dialogs start with: the last set opened or saved.
std::string sa_laatstebestand;

// Case does not matter, and only the part after the last dot counts: "a.games.Efg" is an efg file.
bool sa_isefg(const std::string& naam) { return QFileInfo(QString::fromStdString(naam)).suffix().toUpper() == "EFG"; }

// Removes the branches below `k`, and every link to their nodes, so `k`
// becomes an end node with payoffs of its own.
void sa_wiskinderen(tgamesboom& b, tgamestak& k)
{
    // Gathered before the clear, because afterwards the branches can no longer be walked to find
    // which links must go.
    std::vector<tgamestak*> weg;
    for (auto& c : k.kinderen)
        c->knopen(weg);
    k.kinderen.clear();
    for (tgamestak* w : weg)
        b.wortel->verwijderlink(w);
    k.nieuweuitbetalingen();
}

} // namespace

// ---- node commands ----

void TgamesForm::taktoevoegen(tgamestak& k)
{
    std::string naam;
    if (!vraagtaknaam(naam))
        return;
    // Asking for the name comes first, so cancelling keeps the results and the strategic form.
    // From here the tree changes, and both would describe a tree that no longer exists.
    normalnietgeldig();
    boom()->zetvlaggen();
    k.voegtaktoe(speltekst(naam));
    naverandering();
}

// Puts a new node in the place of `k` and hangs `k` below it as its only branch.
void TgamesForm::takervoor(tgamestak& k)
{
    std::string naam;
    if (!vraagtaknaam(naam))
        return;
    normalnietgeldig();
    tgamesboom& b = *boom();
    auto n = std::make_unique<tgamestak>();
    n->naam = speltekst(naam);
    // A node without a player passes none on; the new node then gets player 1.
    n->spelernr = k.speler ? k.spelernr : 1;
    n->boom = &b;
    int32_t index = 0;
    tgamestak* ouder = b.zoekouder(&k, &index);
    // No parent means `k` is the root. The new root takes its position, and the old root gets an
    // offset of one step sideways and three text heights up. The typed name goes to the old root,
    // because a name belongs to the branch leading to a node and nothing leads to the root.
    if (!ouder) {
        n->x = k.x;
        n->y = k.y;
        auto oud = std::move(b.wortel);
        oud->dx = b.stapbreedte;
        oud->dy = -3 * tekenbitmap.Canvas().TextHeight("h");
        oud->naam = n->naam;
        n->naam.clear();
        n->kinderen.push_back(std::move(oud));
        b.wortel = std::move(n);
    } else {
        // The new node takes over the offset and chance of the branch it replaces. Moving `k` out
        // leaves an empty slot at index, which is filled again before anything walks the tree.
        auto oud = std::move(ouder->kinderen[index]);
        n->dx = oud->dx;
        n->dy = oud->dy;
        n->kans = oud->kans;
        n->kinderen.push_back(std::move(oud));
        ouder->kinderen[index] = std::move(n);
    }
    // The parent pointers around the inserted node are out of date until this runs, so it comes
    // before the order is made.
    b.wortel->zetouders();
    b.maakvolgorde();
    naverandering();
}

// A node with branches loses those branches but stays as an end node; an end node is itself taken
// from its parent.
void TgamesForm::takverwijderen(tgamestak& k)
{
    tgamesboom& b = *boom();
    // A bare root has nothing to remove and no parent to be removed from.
    if (&k == b.wortel.get() && k.iseind())
        return;
    if (!vraagtakweg())
        return;
    normalnietgeldig();
    // The menu's node may be among those about to be freed.
    menuknoop = nullptr;
    if (!k.iseind()) {
        sa_wiskinderen(b, k);
    } else {
        int32_t index = 0;
        if (tgamestak* o = b.zoekouder(&k, &index)) {
            b.zetvlaggen();
            o->verwijdertak(index);
        }
    }
    naverandering();
}

void TgamesForm::kopieer(tgamestak& k)
{
    tgamesboom& b = *boom();
    // Twin marks from an earlier copy would confuse this one. herstellinks runs while the new
    // marks still stand, and only then are they cleared on both the tree and the copy.
    b.wortel->wistweelingen();
    spelboom::klembord = tgamestak::Createkopie(k);
    spelboom::klembord->herstellinks();
    b.wortel->wistweelingen();
    spelboom::klembord->wistweelingen();
}

// An end node moves to the clipboard itself. A node with branches is copied there and then
// stripped of them, so it stays in the tree as an end node.
void TgamesForm::knip(tgamestak& k)
{
    tgamesboom& b = *boom();
    normalnietgeldig();
    // The earlier clipboard is dropped even when nothing can be cut, as with a root that has no
    // branches.
    spelboom::klembord.reset();
    menuknoop = nullptr;
    int32_t index = 0;
    tgamestak* o = b.zoekouder(&k, &index);
    if (k.iseind()) {
        if (!o)
            return;
        // Ownership passes to the clipboard first; the erase then removes only the empty slot.
        spelboom::klembord = std::move(o->kinderen[index]);
        o->kinderen.erase(o->kinderen.begin() + index);
        spelboom::klembord->ouder = nullptr;
        // Links are cut in both directions, so neither the tree nor the clipboard keeps a pointer
        // into the other.
        b.wortel->verwijderlink(spelboom::klembord.get());
        spelboom::klembord->links.clear();
    } else {
        b.wortel->wistweelingen();
        spelboom::klembord = tgamestak::Createkopie(k);
        spelboom::klembord->wistweelingen();
        sa_wiskinderen(b, k);
    }
    naverandering();
}

// Adds copies of the branches below the clipboard's top node to `k`, after the branches it already
// has. The clipboard itself is kept, so it can be pasted again.
void TgamesForm::plak(tgamestak& k)
{
    if (!spelboom::klembord)
        return;
    tgamesboom& b = *boom();
    normalnietgeldig();
    tgamestak& bron = *spelboom::klembord;
    // An end node takes over the player of the pasted decision; a node that already has branches
    // keeps its own.
    if (k.iseind())
        k.spelernr = bron.spelernr;
    bron.wistweelingen();
    std::vector<tgamestak*> nieuw;
    for (auto& c : bron.kinderen) {
        auto kopie = tgamestak::Createkopie(*c);
        kopie->ouder = &k;
        nieuw.push_back(kopie.get());
        k.kinderen.push_back(std::move(kopie));
    }
    // Only after the last copy is made, since a link may run from one pasted branch to another.
    for (tgamestak* n : nieuw)
        n->herstellinks();
    bron.wistweelingen();
    b.wortel->wistweelingen();
    naverandering();
}

void TgamesForm::SpeedButton2Click()
{
    tgamesboom& b = *boom();
    normalnietgeldig();
    // The size before adding is the new player's number, as entry 0 is not an ordinary player.
    // With 3 entries "Speler 3" gets palette entry 2; with 14 entries the index is 13 % 13 = 0,
    // the first colour again.
    const auto index = static_cast<int32_t>(b.spelers.size());
    // Past the thirteenth player the colours come round again.
    b.voegspelertoe("Speler " + std::to_string(index), spelkleurenpalet[(index - 1) % 13]);
    std::vector<tgamestak*> alle;
    b.wortel->knopen(alle);
    for (tgamestak* n : alle) {
        // Only nodes that already have payoffs are extended, with a zero for the new player.
        // Choices are reset because they were made for the game without that player.
        if (!n->uitbetaling.empty() && n->uitbetaling.size() < b.spelers.size()) {
            tbreuk nul;
            nul.settekst("0");
            n->uitbetaling.resize(b.spelers.size(), nul);
        }
        n->keuze = -1;
    }
    PaintBox2->update();
    naverandering();
}

void TgamesForm::SpeedButton3Click()
{
    if (!kiesfont(tekenbitmap, {Edit1, Edit2}))
        return;
    if (tgamesboom* b = boom()) {
        // Another font changes the text sizes, so the nodes are placed anew before drawing.
        b->plaatsknopen();
        b->herschikken = true;
    }
    tekenen();
}

void TgamesForm::SpeedButton6Click()
{
    if (tgamesboom* b = boom())
        b->wismarkeringen();
    tekenen();
}

// ---- stopping displays ----

void TgamesForm::allesafsluiten()
{
    // Brings the tree and the buttons back to the state without results. It is safe to call
    // without a tree: the controls are then still reset.
    tgamesboom* b = boom();
    if (b) {
        b->opgelost = false;
        b->wisresultaten();
        b->nashgetoond = false;
        b->normaalvorm = false;
        b->wismarkeringen();
    }
    // Made again by the next induction: nodes may be freed by an edit.
    for (auto& [k, u] : updowns)
        delete u;
    updowns.clear();
    BitBtn2->setEnabled(true);
    for (QPushButton* k : {BitBtn5, BitBtn11, BitBtn12, BitBtn3, BitBtn4, BitBtn7, BitBtn8, BitBtn9, BitBtn10})
        k->setEnabled(false);
    Label1->setText(QStringLiteral("...."));
    Label2->setText(QStringLiteral("...."));
    GroupBox3->setTitle(QStringLiteral("Pure Nash Equilibrium"));
    if (normaalvenster) {
        // Closing runs normalafsluiten through OnGesloten, which sets normaalvenster to null.
        // Marks are wiped again afterwards.
        normaalvenster->close();
        if (b)
            b->wismarkeringen();
    }
}

// Call this before changing the tree, while the nodes that the window and the spin boxes refer to
// still exist. The window goes first, so allesafsluiten finds it already closed.
void TgamesForm::normalnietgeldig()
{
    if (normaalvenster)
        normaalvenster->close();
    allesafsluiten();
}

bool TgamesForm::controleerboom()
{
    std::string melding;
    if (!boom()->wortel->controleer(melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return false;
    }
    return true;
}

// ---- pure equilibria ----

void TgamesForm::BitBtn7Click()
{
    tgamesboom& b = *boom();
    if (b.nashlijst.empty())
        return;
    std::vector<tgamestak*> alle;
    b.wortel->knopen(alle);
    tbreuk nul;
    nul.settekst("0");
    // Unlike when a player is added, nodes without payoffs also get a full row of zeros here,
    // ready for the backward pass.
    for (tgamestak* n : alle) {
        if (n->uitbetaling.size() < b.spelers.size())
            n->uitbetaling.resize(b.spelers.size(), nul);
        n->keuze = -1;
    }
    // terugwaarts can change the list, so the equilibria found by the strategic form are put back
    // after it.
    const std::vector<int32_t> lijst = b.nashlijst;
    try {
        b.terugwaarts();
    } catch (const OverflowError&) {
        // The subgames' own equilibria are not needed to show these.
    }
    b.nashlijst = lijst;
    // The display of equilibria and that of the induction exclude each other, in these flags and
    // in the buttons below.
    b.opgelost = false;
    b.nashgetoond = true;
    b.toonevenwichten = CheckBox1->isChecked();
    b.nashindex = 0;
    BitBtn7->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn10->setEnabled(true);
    BitBtn9->setEnabled(true);
    BitBtn8->setEnabled(true);
    tekennash();
}

void TgamesForm::BitBtn8Click()
{
    tgamesboom& b = *boom();
    // Stops at the last equilibrium and does not start again at the first.
    if (b.nashindex < static_cast<int32_t>(b.nashlijst.size()) - 1)
        ++b.nashindex;
    tekennash();
}

void TgamesForm::BitBtn9Click()
{
    tgamesboom& b = *boom();
    if (b.nashindex >= 1)
        --b.nashindex;
    tekennash();
}

// Only ends the display; the list of equilibria stays, so it can be shown again.
void TgamesForm::spelenafsluiten()
{
    if (tgamesboom* b = boom())
        b->nashgetoond = false;
    BitBtn10->setEnabled(false);
    BitBtn8->setEnabled(false);
    BitBtn9->setEnabled(false);
    BitBtn7->setEnabled(true);
    BitBtn2->setEnabled(true);
    Label1->setText(QStringLiteral("...."));
    Label2->setText(QStringLiteral("...."));
    tekenen();
}

void TgamesForm::CheckBox1Click()
{
    tgamesboom* b = boom();
    if (!b)
        return;
    b->toonevenwichten = CheckBox1->isChecked();
    if (b->nashgetoond)
        tekennash();
}

void TgamesForm::tekennash()
{
    tgamesboom& b = *boom();
    // An empty list or an index outside it leaves the display as it was.
    if (b.nashindex < 0 || b.nashindex >= static_cast<int32_t>(b.nashlijst.size()))
        return;
    // Counted from 0 inside, shown from 1.
    Label1->setText(QString::number(b.nashindex + 1));
    b.nashgetoond = true;
    b.toonprofiel(b.nashlijst[b.nashindex]);
    std::string tekst;
    for (size_t p = 1; p < b.spelers.size(); ++p) {
        const tspeler& s = *b.spelers[p];
        // Players without an information set have nothing to choose and are left out. Two players
        // choosing L and R give "(L)(R)".
        if (s.laatsteinfoset >= 0)
            tekst += "(" + s.actienaam(s.acties) + ")";
    }
    Label2->setText(QString::fromStdString(tekst));
    if (b.toonevenwichten) {
        try {
            b.toetsperfect();
        } catch (const OverflowError& e) {
            TaalMessageDlg(e.what(), "", mtWarning, mbOK);
        }
    }
    b.herschikken = true;
    tekenen();
}

// ---- backward induction ----

void TgamesForm::BitBtn2Click()
{
    tgamesboom& b = *boom();
    if (!controleerboom())
        return;
    // Cleared beforehand, because it is tested after the run and a value left from an earlier run
    // would refuse this one.
    b.geenzuiver = false;
    try {
        b.terugwaarts();
    } catch (const OverflowError& e) {
        b.opgelost = false;
        TaalMessageDlg(e.what(), "", mtWarning, mbOK);
        return;
    }
    // The step reached by the full run is the upper limit for stepping forward later.
    b.maxstap = b.stap;
    if (b.geenzuiver) {
        b.opgelost = false;
        TaalMessageDlg("Zermelo does not apply", "", mtWarning, mbOK);
        tekenen();
        return;
    }
    BitBtn7->setEnabled(false);
    BitBtn2->setEnabled(false);
    for (QPushButton* k : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5})
        k->setEnabled(true);
    std::vector<tgamestak*> alle;
    b.wortel->knopen(alle);
    for (tgamestak* k : alle) {
        // Only the start of a subgame with at least two equilibria offers a choice, so only there
        // a spin box is needed.
        if (!k->deelspel || !k->infosetindeel || k->evenwichten.size() < 2)
            continue;
        // A reference into the map: a new node gets a null entry that is filled in place, and a
        // spin box made earlier is used again.
        QSpinBox*& u = updowns[k];
        if (!u) {
            u = new tgeheelspinbox(PaintBox1);
            u->setFixedWidth(52);
            u->setToolTip(QStringLiteral("Evenwicht van dit deelspel"));
            connect(u, &QSpinBox::valueChanged, this, [this, k](int w) { updownclick(k, w); });
        }
        // Setting the range or value would otherwise call updownclick and recalculate the tree
        // halfway through this loop. The box counts from 1: evenwichtindex 0 shows as 1.
        const QSignalBlocker stil(u);
        u->setRange(1, static_cast<int>(k->evenwichten.size()));
        u->setValue(k->evenwichtindex + 1);
    }
    b.plaatsknopen();
    b.herschikken = true;
    tekenen();
}

void TgamesForm::updownclick(tgamestak* knoop, int waarde)
{
    tgamesboom* b = boom();
    // The spin box holds a bare pointer, so the node is looked up in the tree before it is used.
    if (!b || !inboom(knoop))
        return;
    knoop->evenwichtindex = waarde - 1;
    // Works from the chosen node upwards: first its own equilibrium and values, then the nodes
    // above that depend on them.
    b->toonevenwicht(knoop);
    knoop->doorrekenen();
    b->herberekenboven(knoop);
    b->herschikken = true;
    tekenen();
}

void TgamesForm::BitBtn3Click()
{
    tgamesboom& b = *boom();
    if (b.stap > 0)
        --b.stap;
    tekenen();
}

void TgamesForm::BitBtn4Click()
{
    tgamesboom& b = *boom();
    if (b.stap < b.maxstap)
        ++b.stap;
    tekenen();
}

void TgamesForm::BitBtn11Click()
{
    boom()->stap = 0;
    tekenen();
}

void TgamesForm::BitBtn12Click()
{
    tgamesboom& b = *boom();
    // Jumps to the number of the first subgame, or to the last step when there is none.
    b.stap = b.eerstedeelspel ? b.eerstedeelspel->deelspelnr : b.maxstap;
    tekenen();
}

void TgamesForm::BitBtn5Click()
{
    tgamesboom& b = *boom();
    BitBtn2->setEnabled(true);
    for (QPushButton* k : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5})
        k->setEnabled(false);
    // The pure equilibria can be shown again only if the strategic form was made and found at
    // least one.
    BitBtn7->setEnabled(b.normaalvorm && !b.nashlijst.empty());
    verbergupdowns();
    b.opgelost = false;
    b.herschikken = true;
    tekenen();
}

// ---- strategic form ----

void TgamesForm::Button2Click()
{
    // Also closes a strategic form that is still open, so it is computed again from the tree as it
    // is now.
    allesafsluiten();
    tekenen();
    if (!controleerboom())
        return;
    tgamesboom& b = *boom();
    // One zero per strategy, with at least one entry: a player with 0 strategies still gets 1.
    for (auto& s : b.spelers)
        s->waarden.assign(static_cast<size_t>(std::max(1, s->aantalstrategieen)), 0);
    if (!normaalvenster) {
        auto* v = new TNormalForm(this);
        // normaalvenster is set and the callbacks are attached only after this succeeds, so a
        // refused game can delete the window without anyone pointing to it.
        try {
            v->prepareform(b);
        } catch (const std::exception& e) {
            delete v;
            TaalMessageDlg(e.what(), "", mtWarning, mbOK);
            return;
        }
        normaalvenster = v;
        v->OnGesloten = [this] { normalafsluiten(); };
        v->OnCelGekozen = [this] { opnieuwtekenen(); };
        const size_t n = b.nashlijst.size();
        GroupBox3->setTitle(n == 1 ? QStringLiteral("1 Nash Equilibrium") : QStringLiteral("%1 Nash equilibra").arg(n));
        v->plaatsonderaan();
        v->show();
        b.normaalvorm = true;
        BitBtn7->setEnabled(n >= 1);
    }
    GroupBox3->setEnabled(true);
}

// Only forgets the pointer; the window deletes itself on closing.
void TgamesForm::normalafsluiten() { normaalvenster = nullptr; }

void TgamesForm::opnieuwtekenen()
{
    if (tgamesboom* b = boom())
        b->herschikken = true;
    tekenen();
}

// ---- files ----

bool TgamesForm::openbestand(const std::string& naam)
{
    // Read before anything changes: a refused file leaves the set, its
    // results and its controls as they were.
    std::string fout;
    // A ".efg" file holds one tree that joins the set, while any other name is read as a set that
    // replaces the current one.
    if (!sa_isefg(naam)) {
        auto set = tgamesarray::laad(naam, fout);
        if (!set) {
            // An empty message means refusal without a warning.
            if (!fout.empty())
                TaalMessageDlg(fout, "", mtWarning, mbOK);
            return false;
        }
        // A set replaces the one shown; a single tree is added to it.
        if (!magvervangen())
            return false;
        allesafsluiten();
        spelboom::spelen = std::move(set);
        maaktabs(QStringLiteral("+"));
        sa_laatstebestand = naam;
        // Records the contents just loaded, so the new set does not count as changed.
        onthoudspelen();
    } else {
        auto b = tgamesboom::laadefg(naam, fout);
        if (!b) {
            TaalMessageDlg(fout, "", mtWarning, mbOK);
            return false;
        }
        allesafsluiten();
        const std::string kort = bestandsnaamvan(naam);
        // Up to the first dot: "spel.v2.efg" becomes "spel". Without a dot the name stays whole.
        b->naam = kort.substr(0, kort.find('.'));
        b->wortel->zetboom(b.get());
        b->zetvlaggen();
        b->wortel->koppelinfosets();
        auto& bomen = spelboom::spelen->bomen;
        bomen.push_back(std::move(b));
        // The "+" tab always follows the last tree, so it has the index of the new one. With two
        // trees already present, tab 2 is renamed and a fresh "+" is added after it.
        const int tab = static_cast<int>(bomen.size()) - 1;
        // Marks the tab changes as made by the program; the current tree is set by hand below.
        bezig_ = true;
        TabControl1->setTabText(tab, QString::fromStdString(bomen.back()->naam));
        TabControl1->addTab(QStringLiteral("+"));
        TabControl1->setCurrentIndex(tab);
        bezig_ = false;
        spelboom::huidigeboom = bomen.back().get();
    }
    bindboom();
    activerenboom();
    return true;
}

bool TgamesForm::bewaarbestand(const std::string& naam)
{
    // Writes the current tree only. The set's remembered name and contents stay, so it can still
    // count as changed.
    if (sa_isefg(naam))
        return boom()->bewaarefg(naam);
    auto& bomen = spelboom::spelen->bomen;
    // Tab and tree share the same index, and the tab's text is the name that gets saved. The "+"
    // tab lies beyond the loop.
    for (size_t i = 0; i < bomen.size(); ++i)
        bomen[i]->naam = TabControl1->tabText(static_cast<int>(i)).toStdString();
    if (!spelboom::spelen->bewaar(naam))
        return false;
    sa_laatstebestand = naam;
    onthoudspelen();
    return true;
}

void TgamesForm::onthoudspelen()
{
    if (spelboom::spelen)
        spelboom::spelen->bewaardeinhoud = spelboom::spelen->inhoud();
}

bool TgamesForm::gewijzigd() const
{
    const tgamesarray* set = spelboom::spelen.get();
    // Compares full contents, so an edit that is undone by hand no longer counts. A set without
    // recorded contents counts as unchanged.
    return set && set->bewaardeinhoud && *set->bewaardeinhoud != set->inhoud();
}

bool TgamesForm::magvervangen()
{
    // Open edits are completed first, so typed values take part in the comparison.
    edit1afsluiten();
    Edit2->pastoe();
    const std::string naam = spelboom::spelen ? spelboom::spelen->bestandsnaam : std::string();
    return vraagbewarendocument(gewijzigd(), naam.empty() ? naam : getoondedocumentnaam(naam), [this] {
        const QString pad = vraagbewaarboom("Bewaren boom", sa_laatstebestand, {QStringLiteral("*.games (*.games)")},
                                            {QStringLiteral("games")});
        // Cancelling the file dialog or a failed save gives false, so the document does not pass
        // as saved.
        return !pad.isEmpty() && bewaarbestand(pad.toStdString());
    });
}

void TgamesForm::SpeedButton5Click()
{
    Edit2->sluit();
    topenvraag v;
    v.titel = QStringLiteral("Openen boom");
    v.map = QString::fromStdString(sa_laatstebestand.empty() ? werkmap : sa_laatstebestand);
    v.filters = {QStringLiteral("*.games (*.games)"), QStringLiteral("Gambit bestanden(*.efg) (*.efg)")};
    const QString naam = vraagopennaam(this, v);
    if (!naam.isEmpty())
        openbestand(naam.toStdString());
}

void TgamesForm::SpeedButton1Click()
{
    // A typed ".efg" or ".games" chooses its format, whatever the filter shows.
    const QStringList soorten = {QStringLiteral("games"), QStringLiteral("efg")};
    const QString pad = vraagbewaarboom("Bewaren boom", sa_laatstebestand,
                                        {QStringLiteral("*.games (*.games)"), QStringLiteral("*.efg (*.efg)")},
                                        soorten, soorten);
    if (!pad.isEmpty())
        bewaarbestand(pad.toStdString());
}

QImage TgamesForm::uitvoerbeeld()
{
    tgamesboom& b = *boom();
    const TRect vlak = b.uitvoervlak();
    const int32_t breedte = vlak.Width(), hoogte = vlak.Height();
    TBitmap plaatje(breedte, hoogte);
    plaatje.Canvas().Font = tekenbitmap.Canvas().Font;
    // Shifts the drawing so its corner lands on 0,0: an area starting at Left -20 is moved 20 to
    // the right. The line width is the profile's, but at least 1.
    b.teken(plaatje.Canvas(), -vlak.Left, -vlak.Top, breedte, hoogte,
            actiefprofiel ? std::max(1, actiefprofiel->selbol_lijndikte) : 1);
    QImage beeld = plaatje.Image();
    tekenen();
    return beeld;
}
