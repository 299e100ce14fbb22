#pragma once
// The row of buttons at the foot of the survey's small dialogs.
class QBoxLayout;
class QDialog;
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

} // namespace enq
