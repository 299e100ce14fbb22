#pragma once
// Asks the password of a profile list, or a new one twice over.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class tinstellijst;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Password = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the confirmation, shown when a new password is set
    QLabel* melding = nullptr;   // shown after a wrong password
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The text of `Password` once the dialog closed with OK.
    std::string wachtwoordtekst;

    // Shows or hides the confirmation field and its label.
    void toonbevestiging(bool tonen);
    // Clears the field for the next try and says the last one was wrong.
    void opnieuw();

    // OK closes only when both fields agree.
    void done(int resultaat) override;
};

// True when access is granted: the list has no password, or the one typed
// matches it (case counts). A wrong password is asked again; Cancel refuses.
bool vraagwachtwoord(const tinstellijst& lijst, QWidget* owner = nullptr);
