#pragma once
// What the survey's small dialogs share: the question's name fields and the
// row of buttons at their foot.
class QBoxLayout;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;

namespace enq {

struct tdialoogknoppen {
    QPushButton* annuleer = nullptr;
    QPushButton* help = nullptr; // null for a dialog without help
    QPushButton* ok = nullptr;
};

// Adds a row to `hoofd`: a stretch, then the cancel button, the help button
// when `helpid` is not negative, and OK as the default button. Cancel
// rejects and help shows the topic; what OK does is the dialog's own.
tdialoogknoppen voegdialoogknoppentoe(QDialog* d, QBoxLayout* hoofd, const QString& annuleertekst, int helpid = -1);

struct tvraagvelden {
    QCheckBox* verplicht = nullptr; // "Verplichte vraag"
    QGroupBox* groep = nullptr;     // "Naam vraag"
    QLineEdit* naam = nullptr;      // at least `naambreedte` wide
    QLineEdit* toelichting = nullptr;
};

// Adds to `hoofd` the check box of a required question and the group with
// the question's name and comment.
tvraagvelden voegvraagveldentoe(QDialog* d, QBoxLayout* hoofd, int naambreedte);

} // namespace enq
