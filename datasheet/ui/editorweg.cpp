/*
 * Puts the assignment window back after the dialog, whether accepted or cancelled.
 */
#include "datasheet/ui/editorweg.h"

#include <QDialog>

#include "shell/base/showeditform.h"

int toonzondereditor(TshoweditForm& venster, QDialog& d)
{
    venster.verdwijneditor();
    const int r = d.exec();
    venster.showeditor();
    return r;
}
