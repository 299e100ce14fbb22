#pragma once
// The hidden main form: its one-shot timer runs the whole program inside its
// first tick, as nested modal loops, and closing it ends the program.
#include <QWidget>

class QTimer;

class TmainForm : public QWidget {
    Q_OBJECT
public:
    TmainForm();
    ~TmainForm() override;

    QTimer* Timer1;

    void FormCreate();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
};

extern TmainForm* mainForm;
