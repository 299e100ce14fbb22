#pragma once
// The strip of question circles beside a lesson page: one circle per
// question, the current one lime; a click picks a question.
#include <QWidget>

// Spacing of the circles: at most 20 pixels, less when they must fit.
int vraagstap(int hoogte, int aantal);

// The question under a click at height y, or -1 below the last circle.
int vraagbijklik(int y, int stap, int aantal);

class tvragenstrook : public QWidget {
    Q_OBJECT
public:
    explicit tvragenstrook(QWidget* parent = nullptr);
    void zetvragen(int aantal, int huidige);
    int stap() const { return stap_; }

signals:
    void gekozen(int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int aantal_ = 0;
    int huidige_ = 0;
    int stap_ = 20;
};
