#pragma once
// The window "Bayes" offscreen, for the window tests: keys into its fields,
// and the module's documents put aside while a test opens its own window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <memory>

#include "modules/bayes/bayescat.h"
#include "modules/bayes/bayesdist.h"
#include "modules/bayes/ui/bayesform.h"
#include "platform/rvspinedit.h"

// A key pressed and released on the widget.
inline void bayestoets(QWidget* doel, int key, const QString& tekst = {})
{
    QKeyEvent neer(QEvent::KeyPress, key, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(doel, &neer);
    QKeyEvent op(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(doel, &op);
}

// The field's text replaced, key by key.
inline void bayestyp(TRVSpinEdit& e, const QString& tekst)
{
    e.invoerveld()->selectAll();
    bayestoets(e.invoerveld(), Qt::Key_Delete);
    for (const QChar c : tekst)
        bayestoets(e.invoerveld(), c.unicode(), QString(c));
}

// The distribution and the categories of the module stay as they were: the
// test's window `f`, made by `open`, starts without them.
class tbayesvensterproef : public ::testing::Test {
protected:
    void SetUp() override
    {
        dist_ = std::move(bayes::bayesdist);
        cat_ = std::move(bayes::bayescategorien);
        open();
    }
    void TearDown() override
    {
        f.reset();
        bayes::bayesdist = std::move(dist_);
        bayes::bayescategorien = std::move(cat_);
    }
    virtual void open() = 0;

    std::unique_ptr<Tbayesform> f;

private:
    std::unique_ptr<tbayesdist> dist_;
    std::unique_ptr<tbayescatlist> cat_;
};
