#pragma once
// A label whose text reads upwards, for a variable's name beside a grid.
// A name longer than the label is high wraps at its blanks onto further
// lines side by side.
#include <QString>
#include <QStringList>
#include <QWidget>

class tschuinlabel : public QWidget {
public:
    explicit tschuinlabel(QWidget* ouder = nullptr) : QWidget(ouder) {}
    void setText(const QString& tekst);
    QString text() const { return tekst_; }
    QSize sizeHint() const override;
    // The lines the text takes within `lengte` pixels, and the width they need.
    QStringList regels(int lengte) const;
    int breedtebij(int lengte) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString tekst_;
};
