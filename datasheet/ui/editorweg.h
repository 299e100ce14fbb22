#pragma once
// A dialog of a window with an assignment window beside it.
class QDialog;
class TshoweditForm;

// Runs `d` modally with the window's assignment window away; its result.
int toonzondereditor(TshoweditForm& venster, QDialog& d);
