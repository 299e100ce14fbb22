#pragma once
// A label whose text reads upwards, for a variable's name beside a grid.
#include <QString>
#include <QWidget>

class tschuinlabel : public QWidget {
public:
    explicit tschuinlabel(QWidget* ouder = nullptr) : QWidget(ouder) {}
    void setText(const QString& tekst);
    QString text() const { return tekst_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString tekst_;
};
