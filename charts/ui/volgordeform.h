#pragma once
// The sequence plot window: the values of one variable in record order
// against the line of their mean, paged by a scroll bar. It lives in the
// normal-plot show-all container, which gives it its variable and the
// variable's statistics.
#include <functional>

#include <QDialog>
#include <QPointer>

class QScrollBar;
class tbesstat;
class tvariabele;

class Treeksform : public QDialog {
public:
    explicit Treeksform(QWidget* ouder = nullptr);

    tvariabele* variabele = nullptr;    // not owned
    const tbesstat* statistiek = nullptr;  // not owned; only its mean is used
    QPointer<QWidget> dockhost;
    // Told when the window closes while docked.
    std::function<void()> bijsluiten;

    void prepareform();
    // The plot at the paint box's size.
    QImage plaatje() const;

    QWidget* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    friend class treeksvlak;
    void zetschuif();
    void meldgesloten();
    bool gemeld_ = false;
};
