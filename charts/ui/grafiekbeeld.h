#pragma once
// The view of a chart model (charts/grafiekmodel.h): bars, horizontal bars
// and lines on Qt Charts, pies painted by the program itself. The view is
// built anew from the model by `vernieuw`, so a change of kind, colour or
// axis shows at once. The marks and the foot text are drawn over the chart
// by the program, so every kind writes them alike.
#include <QFont>
#include <QWidget>

#include "charts/grafiekmodel.h"

class QChart;
class QPainter;
class QStackedLayout;
class tgrafiekchartview;
class tgrafiektaartvlak;

QFont grafiekqtfont(const TFont& f);
TFont grafiektfont(const QFont& f, TColor kleur);

class Tgrafiekbeeld : public QWidget {
public:
    explicit Tgrafiekbeeld(QWidget* ouder = nullptr);
    ~Tgrafiekbeeld() override;

    // The model shown (not owned); vernieuw after every change of it.
    void zetgrafiek(tgrafiek* g);
    tgrafiek* grafiek() const { return grafiek_; }
    void vernieuw();

    // The chart drawn at the given size on a white background, for the
    // clipboard, Word and the picture output; and onto a printer page.
    QImage plaatje(QSize grootte) const;
    void teken(QPainter& p, const QRect& vak) const;

    // The Qt chart now shown; null while the chart is drawn as pies.
    QChart* chart() const;
    bool taartmodus() const;

private:
    tgrafiek* grafiek_ = nullptr;
    QStackedLayout* stapel_ = nullptr;
    tgrafiekchartview* view_ = nullptr;
    tgrafiektaartvlak* taart_ = nullptr;
};
