#pragma once
// Survey pages built through the document API, and the fixture files.
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <functional>
#include <string>
#include <vector>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/eigenformaat.h"

namespace enqhulp {

inline std::string fixture(const std::string& naam) { return QBX_TESTDATA "/poll/" + naam; }

// A page written from the top down.
struct tpagina {
    QTextDocument doc;
    QTextCursor c{&doc};

    void tekst(const QString& t) { c.insertText(t); }

    // A control whose mark is both its item tag and its hint.
    void control(tobjectsoort soort, const QString& mark,
                 const std::function<void(tdocumentobject&)>& extra = nullptr)
    {
        tdocumentobject o;
        o.soort = soort;
        o.tag = o.hint = mark;
        if (extra)
            extra(o);
        voegobjectin(c, o);
    }

    // A table with the kinds of its cells, row by row (-1 a cell without
    // survey data) and their texts; the cursor goes on after it.
    QTextTable* tabel(const std::vector<std::vector<int>>& soorten, const std::vector<std::vector<QString>>& teksten,
                      const QString& mark)
    {
        const int rijen = int(soorten.size());
        const int kolommen = int(soorten.front().size());
        QTextTable* t = c.insertTable(rijen, kolommen);
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k) {
                QTextTableCell cel = t->cellAt(r, k);
                if (r < int(teksten.size()) && k < int(teksten[size_t(r)].size()))
                    cel.firstCursorPosition().insertText(teksten[size_t(r)][size_t(k)]);
                if (soorten[size_t(r)][size_t(k)] >= 0) {
                    tenqcel e;
                    e.celsoort = soorten[size_t(r)][size_t(k)];
                    zetenqcel(cel, e);
                }
            }
        zettabelmarkering(*t, mark);
        c.movePosition(QTextCursor::End);
        return t;
    }

    QByteArray bytes() const { return schrijfeigenformaat(doc); }
};

} // namespace enqhulp
