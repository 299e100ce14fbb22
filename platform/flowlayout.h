#pragma once
// A row of controls that goes on to a next line where the width runs out, so
// a window keeps its one row on a wide screen and still fits a narrow one.
// Items keep their preferred width; an expanding spacer (addStretch) takes
// the free width of its line, so what follows it stands at the line's right
// end, as in a QHBoxLayout. Each line is as high as its highest item; a
// row on one line fills the height it is given.
#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* ouder = nullptr);
    ~FlowLayout() override;

    // Free width that pushes the items after it to the right of their line.
    void addStretch();
    // A layout as one item of the row.
    void addLayout(QLayout* layout);
    // Room kept between the lines; the room between items is spacing().
    void setLineSpacing(int ruimte);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int breedte) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (placing them when `plaats`) and gives the
    // height used, margins included, and the number of lines; no line is
    // lower than `minhoogte`.
    int legindeling(const QRect& rect, bool plaats, int* regels = nullptr, int minhoogte = 0) const;
    int tussenruimte() const;

    QList<QLayoutItem*> items_;
    int regelruimte_ = -1;
};
