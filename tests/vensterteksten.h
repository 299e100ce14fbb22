#pragma once
// Every text a window paints (labels, buttons, grid cells, tabs), to see
// whether something a user did changed what the window shows.
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/tekenopname.h"

inline std::multiset<std::string> vensterteksten(QWidget& w)
{
    QApplication::processEvents();
    topnamedoek d(w.width(), w.height());
    w.render(&d.painter());
    const std::vector<std::string> t = d.teksten();
    return {t.begin(), t.end()};
}

// The texts gone and the texts new, for a failure message.
inline std::string tekstverschil(const std::multiset<std::string>& voor, const std::multiset<std::string>& na)
{
    std::vector<std::string> weg, bij;
    std::set_difference(voor.begin(), voor.end(), na.begin(), na.end(), std::back_inserter(weg));
    std::set_difference(na.begin(), na.end(), voor.begin(), voor.end(), std::back_inserter(bij));
    std::string s = "gone:";
    for (const std::string& t : weg)
        s += " [" + t + "]";
    s += " new:";
    for (const std::string& t : bij)
        s += " [" + t + "]";
    return s;
}
