#pragma once
// The way from the start menu into the settings editor: first the password
// of the profile list, then the editor.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the password of the profile list; the text is masked.
class Twachtwoorddialoog : public QDialog {
    Q_OBJECT
public:
    explicit Twachtwoorddialoog(QWidget* owner = nullptr);

    QLineEdit* Password = nullptr;
    QLabel* melding = nullptr; // shown after a wrong password
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Clears the field for the next try and says the last one was wrong.
    void opnieuw();
};

// The settings editor, shown modally once the password matched. It works on
// `profielen`, `actiefprofiel` and `instellingenbestand` itself.
using tinstellingeneditor = std::function<void()>;
// An empty editor restores the notice that the editor is still to come.
void zetinstellingeneditor(tinstellingeneditor editor);

// Asks the password while the list has one (again after a wrong one, until
// it matches or the dialog is cancelled), then opens the editor.
void startinstellingen();
