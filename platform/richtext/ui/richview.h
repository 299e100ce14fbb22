#pragma once
// A rich-text view whose answer objects are live controls: every object of
// the document (see documentobject.h) gets a widget of its class, placed on
// the viewport where the object's character is laid out and moved with it.
// Table answer cells toggle their state on a click; survey cells follow
// their own click rules (enqcellen.h), those of an editable page when the
// view is not read-only. Hyperlinks open through
// the browser, and only for http, https and mailto addresses.
#include <QByteArray>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/linkdoel.h" // magkoppelingopenen

class QTextTable;

class TRichView : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichView(QWidget* parent = nullptr);
    ~TRichView() override;

    // Replaces the document with the bytes read as our own format
    // (`eigenformaat`) or as RTF. Unreadable bytes leave an empty document
    // and give false. While it loads, `tabelgeladen` is emitted for every
    // table and then `controlgeladen` for every control, in document order.
    bool laad(const QByteArray& bytes, bool eigenformaat);
    // The document in our own format, with every control's current state
    // (text, choice, caption, tick) written back into its object first.
    QByteArray bewaar();
    // Writes every control's current state back into its object.
    void neemstaatover();

    struct tcontrol {
        int positie = 0;           // character position of the object
        tdocumentobject object;    // its fields as last read or written back
        QWidget* widget = nullptr; // owned by the viewport
    };
    // The live controls in document order (their item numbers).
    const std::vector<tcontrol>& controls() const { return controls_; }

    // Appends an object at the end of the document and gives it its control;
    // emits `controlgeladen` for it.
    QWidget* voegobjecttoe(const tdocumentobject& o);

    // Rebuilds the controls after the document was changed from outside.
    void herbouwcontrols();

    // Tables of the document, in document order.
    std::vector<QTextTable*> tabellen() const;

    // An editor follows a link only with Ctrl held, so that a click can
    // place the caret in it; a page follows it on a plain click.
    void zetlinkmetctrl(bool aan) { linkmetctrl_ = aan; }
    // Thin dotted lines around every table cell, on screen only, so that
    // tables without borders can be edited.
    void zetrasterlijnen(bool aan);
    bool rasterlijnen() const { return rasterlijnen_; }

signals:
    void controlgeladen(int itemnummer, QWidget* widget);
    void tabelgeladen(QTextTable* tabel);
    // A hyperlink was clicked; emitted before (and whether or not) it opens.
    void linkgeklikt(const QString& doel);
    // A table answer cell changed its state by a click.
    void celgewijzigd(QTextTable* tabel, int rij, int kolom);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void plaatscontrols();
    void planplaatsing();
    void koppeldocument();
    void verwijdercontrols();
    std::vector<QPointer<QWidget>> bouwcontrols();
    void meldcontrols(const std::vector<QPointer<QWidget>>& nieuw);
    QWidget* maakcontrolop(int positie, const tdocumentobject& o);
    void sorteercontrols();
    void opinhoudswijziging(int positie, int weg, int erbij);
    void synchroniseer(bool zoeknieuwe);
    QPoint verschuiving() const;
    void zetmuiswijzer(const QPoint& punt);

    std::vector<tcontrol> controls_;
    // Beside each control, a selection of its object's character: it moves
    // with edits and collapses when the character is deleted.
    std::vector<QTextCursor> volgers_;
    // Followers taken out while the document changes. They go later: a
    // cursor freed while QTextDocument::clear() lays its first block out
    // stays in the document's list of cursors, and the document then writes
    // to it when it goes.
    std::vector<QTextCursor> afgedankt_;
    bool opruimengepland_ = false;
    void danklaterafgedankt(QTextCursor c);
    class tobjecthandler* handler_ = nullptr;
    QPointer<QTextDocument> gekoppeld_;
    bool bezig_ = false; // our own change of the document: no syncing
    bool plaatsinggepland_ = false;
    int ronde_ = 0; // counts the times the controls were built
    QString drukanker_;
    bool linkmetctrl_ = false;
    bool rasterlijnen_ = false;
    bool drukmetctrl_ = false;
};

