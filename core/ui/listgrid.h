#pragma once
// A draw grid that edits an owned list, item i in row i + 1 below one header
// row. The grid draws nothing and parses nothing: the owning window draws the
// cells (OnDrawCell), gives each cell's text (OnGetEditText) and turns typed
// text into item fields in `onendedit`, where it sets `editklaar` to true to
// accept the text or leaves it false to refuse it. Typing on and moving past
// the last row appends an item, Insert inserts one, Ctrl+Delete removes one.
#include <QString>

#include <functional>

#include "platform/drawgrid.h"

class tmylist;

class TListGrid : public TDrawGrid {
public:
    explicit TListGrid(QWidget* parent = nullptr);

    // The cell (acol, arow) is to take the text `value`.
    std::function<void(int acol, int arow, const QString& value)> onendedit;
    // The row count is about to change.
    std::function<void()> onrowschanged;
    // A row is inserted or appended.
    std::function<void()> oninsertregel;
    // A row is about to be deleted; the list frees its item afterwards.
    std::function<void()> onverwijderregel;
    // The grid has been resized to its list.
    std::function<void()> onupdategrid;

    bool editklaar = true;  // no typed text waits to be committed
    int editrij = -1;       // cell being edited, -1 when none
    int editkolom = -1;
    QString edittekst;      // what has been typed in that cell so far
    QString begintekst;     // the cell's text when its edit began
    tmylist* lijst = nullptr;  // not owned

    void setlijst(tmylist* l);
    void updategrid();
    // Inserts a new item before the row's item; beeps when that item is incomplete.
    void insertregel(int rij);
    void verwijderregel(int rij);
    // Offers waiting text to `onendedit`; a refusal keeps the editor open on it.
    void sluitedit();
    virtual void doendedit(int kolom, int rij, const QString& tekst);

    bool SelectCell(int col, int row) override;
    QString GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const QString& value) override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void voegitemtoe();
    void leeseditor();
};
