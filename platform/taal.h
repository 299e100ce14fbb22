#pragma once
// The one message box and the one-line input prompt of the program, with
// Dutch titles and button captions. Texts are UTF-8.
#include <functional>
#include <string>

#include "core/base/bericht.h"

class QDialog;

enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Buttons, combined as a mask.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11,
};
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Modal results.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                     mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

// Shows the message modally and returns the modal result. An empty caption
// takes the title of the dialog type. The help context is not used.
int TaalMessageDlg(const std::string& tekst, const std::string& caption, TMsgDlgType type,
                   TMsgDlgButtons knoppen, int helpcontext = 0);

// Shows a message plain code handed back, with OK; an empty one shows nothing.
// The plain reader and saver skeleton reports through it (`meldbericht`).
void toonbericht(const tbericht& b);

// The dialog, not yet shown; left or top -1 keeps the default position.
QDialog* TaalCreateMessageDialog(const std::string& tekst, const std::string& caption,
                                 TMsgDlgType type, TMsgDlgButtons knoppen, int helpcontext,
                                 int left, int top);

// True when the user pressed OK; then `waarde` holds the edited text.
bool TaalInputQuery(const std::string& caption, const std::string& prompt, std::string& waarde);

// Title a message of this type gets when no caption is given.
std::string titelvantype(TMsgDlgType type);

// Where messages go instead of a dialog: tests capture them here, and a run
// without a screen (no QApplication) answers through it. The handler gets the
// text, the title, the type and the buttons and returns the modal result.
using Meldingafhandelaar =
    std::function<int(const std::string& tekst, const std::string& titel, TMsgDlgType, TMsgDlgButtons)>;
// Returns the handler it replaces, so a catcher can put it back.
Meldingafhandelaar zetmeldingafhandelaar(Meldingafhandelaar h);

// Where the input prompt goes instead of a dialog (tests, runs without a
// screen). The handler may edit the value and returns whether OK was chosen.
using Invoerafhandelaar =
    std::function<bool(const std::string& caption, const std::string& prompt, std::string& waarde)>;
void zetinvoerafhandelaar(Invoerafhandelaar h);

// The answer of a message box when there is no screen to show it on: the
// first button offered in the order OK, Yes, Yes to All, All, Ignore, No,
// No to All, Close, Cancel, Abort, Retry, Help; Cancel when none is offered.
// Retry comes late so that a retry loop without a screen still ends.
int antwoordzonderscherm(TMsgDlgButtons knoppen);

// Caption a button gets: the class library's English caption put through
// the Dutch replacement table.
std::string knoptekst(TMsgDlgBtn knop);

class QFont;
// Average character width (of "A".."Z" and "a".."z") and character height
// of the font, in pixels: the base of dialog units.
void TaalAveCharSize(const QFont& font, int& breedte, int& hoogte);
