#pragma once
// The read-only rich-text view of the game lessons' worked solutions. Lines
// carry a small mark-up: "{\sub text}" is written lowered and "{\sup text}"
// raised, the rest in the normal text style; a tab jumps to the view's tab
// stop.
#include <QTextEdit>

#include <string>

class tuitwerkingview : public QTextEdit {
public:
    explicit tuitwerkingview(QWidget* ouder = nullptr);

    void wis();
    // The tab stop of every paragraph, in pixels.
    void zettabstop(int pixels);
    // One paragraph in the bold style.
    void voegkoptoe(const std::string& tekst);
    // One paragraph of the mark-up above.
    void voegregeltoe(const std::string& regel);

private:
    // A new paragraph at the end with the tab stop; the first takes the empty document's.
    QTextCursor nieuweparagraaf();
    void voegstuktoe(QTextCursor& c, const std::string& tekst, int stijl);
    int tabstop_ = 150;
    bool leeg_ = true;
};
