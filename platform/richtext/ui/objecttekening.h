#pragma once
// The answer objects inside the text layout: each takes the size of its
// control, and where a document is drawn without its view (printing, a
// picture) it is painted as a still image of the control.
#include <QObject>
#include <QSize>
#include <QTextObjectInterface>

#include "platform/richtext/documentobject.h"

class QTextDocument;

// The object's size in screen pixels, kept within sane bounds whatever a
// file holds.
QSize objectmaat(const tdocumentobject& o);

// The values between two ticks of a slider: one, as the class library's
// track bar has, unless the ticks would run together.
int tikafstand(const tdocumentobject& o);

class tobjecthandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit tobjecthandler(QObject* ouder = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int positie, const QTextFormat& f) override;
    void drawObject(QPainter* p, const QRectF& r, QTextDocument* doc, int positie, const QTextFormat& f) override;

    // Set while the view paints: its live widgets stand where the objects are.
    bool stil = false;
};

// Gives a document that is shown or printed without a view its objects'
// sizes and pictures. Nothing happens when it has a handler already.
void registreerobjecten(QTextDocument& doc);

// Paints the look of the object's control into `r`, which has the object's
// own size in pixels; `lettertype` is the text's font.
void tekenobject(QPainter& p, const QRect& r, const tdocumentobject& o, const QFont& lettertype);
