#pragma once
// The way from the start menu into the settings editor: first the password
// of the profile list, then the editor.
#include <functional>

// Stands in for the settings editor, so a test of the start menu can see
// it opened without a modal window. Empty: the settings editor itself.
using tinstellingeneditor = std::function<void()>;
void zetinstellingeneditor(tinstellingeneditor editor);

// Asks the password while the list has one (again after a wrong one, until
// it matches or the dialog is cancelled), then shows the settings editor on
// the settings file of start-up; after OK that is the file the editor saved
// or opened last.
void startinstellingen();
