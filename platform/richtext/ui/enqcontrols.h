#pragma once
// The answer controls of survey pages that differ from the plain ones.
#include <QLineEdit>

class QKeyEvent;

// An edit field whose kind filters typed characters: kind 2 takes "-" and
// the digits, kind 3 also ".". Keys that type nothing (Backspace, Delete,
// arrows, Tab, Enter, Escape and the like) always pass.
class TenqEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TenqEdit(QWidget* parent = nullptr);

    int tipe() const { return tipe_; }
    void settipe(int tipe) { tipe_ = tipe; }

    // Whether the kind admits the typed text (one key's text).
    static bool laattoe(int tipe, const QString& getypt);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int tipe_ = 0;
};
