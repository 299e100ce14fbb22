#include "core/ui/listgrid.h"

#include <QFocusEvent>

#include "core/mylist.h"
#include "platform/beep.h"

namespace {
constexpr QChar toetsenter = QChar(u'\r');
constexpr QChar toetsescape = QChar(char16_t(27));
}  // namespace

TListGrid::TListGrid(QWidget* parent) : TDrawGrid(parent)
{
    setOptions(Options() | goEditing);
}

void TListGrid::setlijst(tmylist* l)
{
    // The editor may still show a cell of the previous list.
    HideEditor();
    lijst = l;
    updategrid();
    editklaar = true;
    editrij = -1;
    editkolom = -1;
}

void TListGrid::updategrid()
{
    if (!lijst)
        return;
    if (lijst->Count() == 0)
        lijst->voegnieuwitemtoe();
    const int rijen = lijst->Count() + 1;
    if (rijen != RowCount() && onrowschanged)
        onrowschanged();
    setRowCount(rijen);
    if (Row() > RowCount() - 1)
        setRow(RowCount() - 1);
    if (onupdategrid)
        onupdategrid();
    Invalidate();
}

void TListGrid::voegitemtoe()
{
    lijst->voegnieuwitemtoe();
    updategrid();
}

// After the list changed under the current cell: the editor and the text
// waiting for it must show the item now in that row.
void TListGrid::leeseditor()
{
    const bool open = EditorShowing();
    HideEditor();
    if (open)
        ShowEditor();
    edittekst = TDrawGrid::GetEditText(Col(), Row());
}

void TListGrid::insertregel(int rij)
{
    if (!editklaar || !lijst)
        return;
    const int index = rij - 1;
    if (index < 0 || index >= lijst->Count())
        return;
    if (!lijst->isgoed(index)) {
        systeembeep();
        return;
    }
    if (oninsertregel)
        oninsertregel();
    lijst->voegnieuwitemin(index);
    updategrid();
    leeseditor();
}

void TListGrid::verwijderregel(int rij)
{
    if (!lijst)
        return;
    editklaar = true;
    HideEditor();
    const int index = rij - 1;
    if (index < 0 || index >= lijst->Count())
        return;
    if (onverwijderregel)
        onverwijderregel();
    // The handler may itself have changed the list.
    if (index >= lijst->Count()) {
        updategrid();
        return;
    }
    int nieuwerij = rij;
    if (lijst->Count() > 1) {
        if (rij == RowCount() - 1)
            nieuwerij = rij - 1;
        lijst->verwijder(index);
    } else {
        lijst->verwijder(index);
        lijst->voegnieuwitemtoe();
    }
    updategrid();
    setRow(nieuwerij);
    edittekst = TDrawGrid::GetEditText(Col(), Row());
}

void TListGrid::sluitedit()
{
    if (editklaar)
        return;
    doendedit(editkolom, editrij, edittekst);
    if (!editklaar) {
        // The handler's message took the focus; the refused text stays open for correction.
        setFocus();
        setOptions(Options() | goAlwaysShowEditor);
    } else {
        setOptions(Options() & ~TGridOptions(goAlwaysShowEditor));
    }
}

void TListGrid::doendedit(int kolom, int rij, const QString& tekst)
{
    if (onendedit)
        onendedit(kolom, rij, tekst);
    else
        editklaar = true;  // nobody to refuse it; the grid must not lock up
}

bool TListGrid::SelectCell(int col, int row)
{
    if (!editklaar) {
        sluitedit();
        if (!editklaar)
            return false;
    }
    if (!TDrawGrid::SelectCell(col, row))
        return false;
    edittekst = TDrawGrid::GetEditText(col, row);
    return true;
}

QString TListGrid::GetEditText(int col, int row)
{
    // Text refused earlier in this same cell is shown again and still waits.
    const bool wachtend = !editklaar && col == editkolom && row == editrij;
    QString tekst;
    if (wachtend) {
        tekst = edittekst;
    } else {
        tekst = TDrawGrid::GetEditText(col, row);
        begintekst = tekst;
        editklaar = true;
    }
    editrij = row;
    editkolom = col;
    return tekst;
}

void TListGrid::SetEditText(int col, int row, const QString& value)
{
    TDrawGrid::SetEditText(col, row, value);
    edittekst = value;
    // Any change in the editor waits for a commit, also one made without a
    // character key (Delete, cut or paste by mouse).
    if (col == editkolom && row == editrij)
        editklaar = false;
}

void TListGrid::KeyPress(QChar& key)
{
    if (key == toetsenter) {
        sluitedit();
        if (editklaar) {
            if (!(Options() & goAlwaysShowEditor) && EditorShowing())
                HideEditor();
            if (Col() < ColCount() - 1) {
                setCol(Col() + 1);
            } else if (lijst && lijst->isgoed(Row() - 1)) {
                if (Row() == RowCount() - 1) {
                    voegitemtoe();
                    if (oninsertregel)
                        oninsertregel();
                }
                FocusCell(FixedCols(), Row() + 1);
            }
        }
        key = QChar();
    } else if (key == toetsescape) {
        HideEditor();
        editklaar = true;
        editrij = -1;
        editkolom = -1;
    } else if (!key.isNull() && EditorShowing()) {
        editklaar = false;
    }
    TDrawGrid::KeyPress(key);
}

void TListGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    if (key == Qt::Key_Down && !ctrl) {
        sluitedit();
        // Refused: the message has been shown once, the cursor stays.
        if (!editklaar) {
            key = 0;
            return;
        }
        if (lijst && Row() == RowCount() - 1) {
            if (!lijst->isgoed(Row() - 1)) {
                key = 0;
                return;
            }
            voegitemtoe();
            setCol(FixedCols());
            if (oninsertregel)
                oninsertregel();
        }
    } else if (key == Qt::Key_Insert && !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        insertregel(Row());
    } else if (key == Qt::Key_Delete && ctrl) {
        verwijderregel(Row());
    }
    TDrawGrid::KeyDown(key, shift);
}

void TListGrid::focusInEvent(QFocusEvent* e)
{
    // Waiting text is kept: it is what the open editor shows.
    if (editklaar && lijst)
        guarded([&] { edittekst = TDrawGrid::GetEditText(Col(), Row()); });
    TDrawGrid::focusInEvent(e);
}
