/*
 * Drives a grid bound to an item list with Qt key, mouse and focus events, and checks what reaches
 * the list and where the cursor ends. The fixture's handlers stand between the two: one supplies a
 * cell's text, another records every text offered and either stores it and sets editklaar, or
 * refuses it by leaving editklaar false. That flag decides whether the cursor may leave the cell.
 * The handlers read the fixture's own list, so a test that edits another list replaces them, and a
 * local list must be unbound before it goes.
 */
#include "core/ui/listgrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/mylist.h"

namespace {

// The destructor counts in a static, so a test can see that an item was freed. Temporaries count
// too, such as the one vul copies from, so only the difference around one action means anything.
struct Item {
    std::string naam, waarde;
    static inline int vrijgegeven = 0;
    ~Item() { ++vrijgegeven; }
};

// Complete once it has a name, as a value label needs its text.
class Itemlijst : public tmylistvan<Item> {
public:
    // Past the end an index is neither empty nor incomplete. Within the list an item with only a
    // value is not empty, yet not complete either, since isgoed looks at the name alone.
    bool isleeg(int i) const override { return i < Count() && Items(i)->naam.empty() && Items(i)->waarde.empty(); }
    bool isgoed(int i) const override { return i >= Count() || !Items(i)->naam.empty(); }
    ptr nieuwitem() const override { return std::make_unique<Item>(); }
    void vul(std::initializer_list<const char*> namen)
    {
        for (const char* n : namen)
            Add(std::make_unique<Item>(Item{n, ""}));
    }
    std::vector<std::string> namen() const
    {
        std::vector<std::string> v;
        for (int i = 0; i < Count(); ++i)
            v.push_back(Items(i)->naam);
        return v;
    }
};

using Commit = std::tuple<int, int, QString>;

// A window over the list: column 1 the name, column 2 the value; the text
// "fout" is refused.
struct Lijstrooster : ::testing::Test {
    // Declared before the grid and so destroyed after it: the grid never outlives the list it is
    // bound to.
    Itemlijst lijst;
    TListGrid g;
    std::vector<Commit> commits;
    int ingevoegd = 0, verwijderd = 0, rijenanders = 0, bijgewerkt = 0;
    // Stays -1 until the delete handler has run, which no real count can be.
    int aantalbijverwijderen = -1;

    // Row 0 is the header, so row r shows item r - 1. The reference serves both for reading a cell
    // and for storing into it.
    std::string& veld(int c, int r) { return c == 1 ? lijst[r - 1]->naam : lijst[r - 1]->waarde; }

    void SetUp() override
    {
        g.setColCount(3);
        g.setFixedCols(1);
        g.resize(300, 200);
        g.show();
        g.OnGetEditText = [this](int c, int r, QString& s) { s = QString::fromStdString(veld(c, r)); };
        g.onendedit = [this](int c, int r, const QString& v) {
            // Recorded before the refusal is decided, so commits counts every offer, including
            // refused ones.
            commits.emplace_back(c, r, v);
            if (v == QStringLiteral("fout"))
                return;
            veld(c, r) = v.toStdString();
            // Accepting means setting this flag; the early return above leaves it false, and the
            // grid takes that as a refusal.
            g.editklaar = true;
        };
        g.oninsertregel = [this] { ++ingevoegd; };
        g.onverwijderregel = [this] {
            ++verwijderd;
            aantalbijverwijderen = lijst.Count();
        };
        g.onrowschanged = [this] { ++rijenanders; };
        g.onupdategrid = [this] { ++bijgewerkt; };
    }

    void druk(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& tekst = {})
    {
        // Chosen anew for each key: the character that opens the editor goes to the grid, and the
        // following ones go to the editor.
        QWidget* doel = g.EditorShowing() ? static_cast<QWidget*>(g.InplaceEditor()) : &g;
        QKeyEvent e(QEvent::KeyPress, key, mods, tekst);
        QCoreApplication::sendEvent(doel, &e);
    }
    void typ(const QString& s)
    {
        // For letters and digits the upper-case character code equals the Qt key code, so 'a' is
        // sent as Key_A while its text keeps the lower case.
        for (QChar c : s)
            druk(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    void enter() { druk(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
    void escape() { druk(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); }
    void klik(int col, int row)
    {
        // The events go to the viewport, so the position is in its coordinates. The press lists
        // the left button as held and the release lists none, as with a real click.
        const QPointF p = g.CellRect(col, row).center();
        QMouseEvent in(QEvent::MouseButtonPress, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(g.viewport(), &in);
        QMouseEvent uit(QEvent::MouseButtonRelease, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(g.viewport(), &uit);
    }
};

TEST_F(Lijstrooster, BindingAnEmptyListAddsOneItem)
{
    g.setlijst(&lijst);
    EXPECT_EQ(lijst.Count(), 1);
    // One header row plus one row for each item.
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.editklaar);
    // -1 means that no cell is being edited.
    EXPECT_EQ(g.editrij, -1);
    EXPECT_EQ(rijenanders, 1);
    EXPECT_EQ(bijgewerkt, 1);

    Itemlijst drie;
    drie.vul({"a", "b", "c"});
    g.setlijst(&drie);
    EXPECT_EQ(drie.Count(), 3);
    EXPECT_EQ(g.RowCount(), 4);
    // drie is destroyed at the end of this test body, before the fixture's grid, so the grid may
    // not stay bound to it.
    g.setlijst(&lijst);  // the fixture's handlers read `lijst`
}

TEST_F(Lijstrooster, EnterCommitsMovesRightAndAppendsAfterACompleteItem)
{
    lijst.vul({"Jan"});
    g.setlijst(&lijst);
    typ(QStringLiteral("Piet"));
    // The stored text is remembered when typing starts; editklaar turns false because the typed
    // text has not been accepted yet.
    EXPECT_EQ(g.begintekst, QStringLiteral("Jan"));
    EXPECT_FALSE(g.editklaar);
    enter();
    ASSERT_EQ(commits, (std::vector<Commit>{{1, 1, QStringLiteral("Piet")}}));
    EXPECT_EQ(lijst[0]->naam, "Piet");
    EXPECT_EQ(g.Col(), 2);
    EXPECT_FALSE(g.EditorShowing());

    typ(QStringLiteral("5"));
    // Column 2 is the last, and the item has a name, so Enter appends an item and goes to its
    // first column.
    enter();
    EXPECT_EQ(lijst[0]->waarde, "5");
    EXPECT_EQ(lijst.Count(), 2);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(ingevoegd, 1);

    // Enter without typing walks on and commits nothing.
    commits.clear();
    enter();
    EXPECT_EQ(g.Col(), 2);
    EXPECT_TRUE(commits.empty());
}

TEST_F(Lijstrooster, EnterInTheLastColumnMovesOnlyPastACompleteItem)
{
    struct Geval {
        const char* naam;
        int items;      // items in the list, current row 1
        int nrij;       // row after Enter
        int nitems;
    };
    // Without a name the cursor stays at column 2 and nothing is added; with a name the last row
    // gets a new item; with a second row already there, the cursor just moves to it.
    for (const Geval& c : {Geval{"", 1, 1, 1}, Geval{"Jan", 1, 2, 2}, Geval{"Jan", 2, 2, 2}}) {
        Itemlijst l;
        for (int i = 0; i < c.items; ++i)
            l.vul({i == 0 ? c.naam : "x"});
        // The fixture's handlers would index `lijst`, which is empty here. The replacement accepts
        // the text without storing it, so the item stays as complete or incomplete as it was made.
        g.OnGetEditText = nullptr;
        g.onendedit = [&](int, int, const QString&) { g.editklaar = true; };
        g.setlijst(&l);
        g.FocusCell(2, 1);
        typ(QStringLiteral("7"));
        enter();
        EXPECT_EQ(g.Row(), c.nrij) << c.naam << " " << c.items;
        EXPECT_EQ(g.Col(), c.nrij == 1 ? 2 : 1);
        EXPECT_EQ(l.Count(), c.nitems);
        // l goes out of scope at the end of each pass, so the grid has to let go of it first.
        g.setlijst(nullptr);
    }
}

TEST_F(Lijstrooster, EscapeDropsTypedTextWithoutCommit)
{
    lijst.vul({"Jan"});
    g.setlijst(&lijst);
    typ(QStringLiteral("abc"));
    escape();
    EXPECT_FALSE(g.EditorShowing());
    EXPECT_TRUE(g.editklaar);
    EXPECT_EQ(g.editrij, -1);
    EXPECT_EQ(g.editkolom, -1);
    // Moving away and back would offer the typed text if Escape had left any of it pending.
    druk(Qt::Key_Right);
    druk(Qt::Key_Left);
    EXPECT_TRUE(commits.empty());
    EXPECT_EQ(lijst[0]->naam, "Jan");
    druk(Qt::Key_F2);
    EXPECT_EQ(g.InplaceEditor()->text(), QStringLiteral("Jan"));
}

TEST_F(Lijstrooster, RefusedEditKeepsTheEditorOpenAndBlocksMoving)
{
    lijst.vul({"Jan", "Kees"});
    g.setlijst(&lijst);
    typ(QStringLiteral("fout"));
    enter();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_FALSE(g.editklaar);
    EXPECT_TRUE(g.EditorShowing());
    EXPECT_TRUE(g.Options() & goAlwaysShowEditor);

    // Every attempt to leave offers the text once more, and is refused
    // (right stays in the open editor; the page key leaves).
    druk(Qt::Key_PageDown);
    druk(Qt::Key_Down);
    klik(2, 2);
    EXPECT_FALSE(g.FocusCell(2, 1));
    // One offer each from Enter, Page Down, Down, the click and FocusCell.
    EXPECT_EQ(commits.size(), 5u);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);

    // The refused text survives the focus coming back and the editor reopening.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&g, &focus);
    g.HideEditor();
    g.ShowEditor();
    EXPECT_EQ(g.InplaceEditor()->text(), QStringLiteral("fout"));
    EXPECT_FALSE(g.editklaar);
    EXPECT_EQ(g.edittekst, QStringLiteral("fout"));

    // Selected so that typing replaces the refused text instead of adding to it.
    g.InplaceEditor()->selectAll();
    typ(QStringLiteral("Piet"));
    enter();
    EXPECT_EQ(std::get<2>(commits.back()), QStringLiteral("Piet"));
    EXPECT_TRUE(g.editklaar);
    EXPECT_FALSE(g.Options() & goAlwaysShowEditor);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(lijst[0]->naam, "Piet");
}

TEST_F(Lijstrooster, TextChangedWithoutACharacterKeyIsCommitted)
{
    lijst.vul({"Janneke"});
    g.setlijst(&lijst);
    druk(Qt::Key_F2);
    g.InplaceEditor()->setCursorPosition(0);
    // Delete carries no text, so the edit has to be noticed from the editor's contents: three
    // deletions turn Janneke into neke.
    for (int i = 0; i < 3; ++i)
        druk(Qt::Key_Delete);
    enter();
    EXPECT_EQ(commits, (std::vector<Commit>{{1, 1, QStringLiteral("neke")}}));
    EXPECT_EQ(lijst[0]->naam, "neke");
}

TEST_F(Lijstrooster, CtrlDeleteRemovesTheRowsItem)
{
    struct Geval {
        int rij;
        int nrij;
        std::vector<std::string> over;
    };
    const Geval gevallen[] = {
        {3, 2, {"A", "B"}},  // the last row: the cursor moves up
        {2, 2, {"A", "C"}},
        {1, 1, {"B", "C"}},
    };
    for (const Geval& c : gevallen) {
        lijst.Clear();
        lijst.vul({"A", "B", "C"});
        g.setlijst(&lijst);
        g.FocusCell(1, c.rij);
        verwijderd = 0;
        // Read after the list is refilled, because clearing and filling destroy items as well. The
        // check below then shows exactly one item freed.
        const int vrij = Item::vrijgegeven;
        druk(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(lijst.namen(), c.over) << c.rij;
        EXPECT_EQ(g.Row(), c.nrij) << c.rij;
        EXPECT_EQ(g.RowCount(), 3);
        EXPECT_EQ(verwijderd, 1);
        EXPECT_EQ(aantalbijverwijderen, 3);  // raised before the item goes
        EXPECT_EQ(Item::vrijgegeven, vrij + 1);
    }
    // Delete without Ctrl leaves the list alone.
    druk(Qt::Key_Delete);
    EXPECT_EQ(lijst.Count(), 2);
}

TEST_F(Lijstrooster, DeletingTheOnlyItemLeavesAFreshOne)
{
    lijst.vul({"Jan"});
    g.setlijst(&lijst);
    // This text would be recorded if it were offered, so the empty commits below shows that it
    // never was.
    typ(QStringLiteral("fout"));  // pending text is dropped with its row
    g.verwijderregel(1);
    EXPECT_EQ(lijst.Count(), 1);
    EXPECT_EQ(lijst[0]->naam, "");
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.editklaar);
    EXPECT_FALSE(g.EditorShowing());
    EXPECT_TRUE(commits.empty());
}

TEST_F(Lijstrooster, InsertGoesBeforeACompleteItemOnly)
{
    lijst.vul({"A", "B"});
    g.setlijst(&lijst);
    g.FocusCell(1, 2);
    druk(Qt::Key_Insert);
    EXPECT_EQ(lijst.namen(), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(ingevoegd, 1);
    // Before the new, empty item: refused with a beep.
    druk(Qt::Key_Insert);
    EXPECT_EQ(lijst.Count(), 3);
    EXPECT_EQ(ingevoegd, 1);
    // Not while text waits.
    g.FocusCell(1, 1);
    typ(QStringLiteral("x"));
    druk(Qt::Key_Insert);
    EXPECT_EQ(lijst.Count(), 3);

    // Inserted from an open editor, the editor shows the new item.
    escape();
    druk(Qt::Key_F2);
    // Sent to the open editor, not to the grid, and it must still insert a row.
    druk(Qt::Key_Insert);
    EXPECT_EQ(lijst.Count(), 4);
    ASSERT_TRUE(g.EditorShowing());
    EXPECT_EQ(g.InplaceEditor()->text(), QString());
}

TEST_F(Lijstrooster, DownOnTheLastRowAppendsAfterACompleteItem)
{
    for (const char* naam : {"Jan", ""}) {
        Itemlijst l;
        l.vul({naam});
        ingevoegd = 0;
        g.OnGetEditText = nullptr;
        g.setlijst(&l);
        // Starts in column 2, so that the jump to column 1 of a new row can be told from staying
        // put.
        g.FocusCell(2, 1);
        druk(Qt::Key_Down);
        const bool compleet = *naam != '\0';
        EXPECT_EQ(l.Count(), compleet ? 2 : 1) << naam;
        EXPECT_EQ(g.Row(), compleet ? 2 : 1) << naam;
        EXPECT_EQ(g.Col(), compleet ? 1 : 2) << naam;
        EXPECT_EQ(ingevoegd, compleet ? 1 : 0) << naam;
        g.setlijst(nullptr);
    }
}

TEST_F(Lijstrooster, WithoutAnEndEditHandlerTheGridDoesNotLockUp)
{
    lijst.vul({"Jan"});
    g.setlijst(&lijst);
    // With no handler nobody sets editklaar, so the grid has to accept the text by itself or the
    // cursor could never leave the cell.
    g.onendedit = nullptr;
    typ(QStringLiteral("x"));
    enter();
    EXPECT_EQ(g.Col(), 2);
    EXPECT_TRUE(g.editklaar);
}

}  // namespace
