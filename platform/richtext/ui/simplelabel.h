#pragma once
// The caption label of answer pages. Labels can be dragged onto one another:
// a drop exchanges the captions of the two labels, which is how students put
// words into the slots of a page.
#include <QLabel>
#include <QPoint>

class TLMDSimpleLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLMDSimpleLabel(QWidget* parent = nullptr);

    // A draggable label starts a drag when it has a caption and is enabled.
    void setsleepbaar(bool aan) { sleepbaar_ = aan; }
    bool sleepbaar() const { return sleepbaar_; }
    // A receiving label takes drops of other labels; an empty one shows a
    // dashed frame so that a slot can be seen.
    void setontvanger(bool aan);
    bool ontvanger() const { return ontvanger_; }

    // Exchanges the captions of this label and `bron`, the label dropped on it.
    void ontvang(TLMDSimpleLabel* bron);

    inline static const char* mimetype = "application/x-quibex-label";

signals:
    void geklikt();
    // Emitted by the label dropped on, after the exchange.
    void verwisseld(TLMDSimpleLabel* bron);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool neemtaan(const QDropEvent* e) const;
    bool sleepbaar_ = false;
    bool ontvanger_ = false;
    bool boven_ = false; // a label is being dragged over this one
    QPoint drukpunt_;
    bool gedrukt_ = false;
};
