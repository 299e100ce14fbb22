#pragma once
// The base of module windows: the assignment window beside the window and
// up to three buttons that show and hide it, pressed and released together.
// Module windows are modal. Whether one frees itself when it closes is up
// to the one who makes it: a window made with new and let go sets
// Qt::WA_DeleteOnClose (the starters do), one on the stack must not, since
// exec() would then free it as well as its scope.
#include <QPointer>

#include "shell/base/opdrachtkoppeling.h"

class QAbstractButton;
class QKeyEvent;
class QPushButton;

class TshoweditForm : public QDialog {
    Q_OBJECT
public:
    explicit TshoweditForm(QWidget* parent = nullptr);
    ~TshoweditForm() override;

    // The assignment window while it exists.
    QPointer<Teditorvenster> editor;
    // Checkable buttons of the derived window; the first is required when it
    // offers assignments, the other two may stay null.
    QAbstractButton* editorknop1 = nullptr;
    QAbstractButton* editorknop2 = nullptr;
    QAbstractButton* editorknop3 = nullptr;

    // Sets the buttons and binds their clicks to editorbuttonclick.
    void zeteditorknoppen(QAbstractButton* knop1, QAbstractButton* knop2 = nullptr,
                          QAbstractButton* knop3 = nullptr);

    void FormShow();
    void editorbuttonclick(QAbstractButton* knop);
    void showeditor();
    // Closes and frees the assignment window, keeping whether it was shown;
    // call before showing another window of your own.
    void verdwijneditor();
    void FormClose();

    void setVisible(bool zichtbaar) override;

protected:
    // Enter in a field presses no push button but one the window made its
    // default: the dialog would otherwise take the first it finds, and a
    // field's refusal of a text would not stop it.
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    QPointer<QPushButton> standaardknop_; // the default the window chose itself
};
