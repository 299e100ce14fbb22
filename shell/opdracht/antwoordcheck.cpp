/*
 * Marks the answers of one question by comparing what each control holds with what the lesson
 * expects. For an edit, the hint gives a mode that picks the route: modes below 4 compare
 * normalised text, modes from 4 compare numbers. The results go into the answers and the question
 * itself.
 */
#include "shell/opdracht/antwoordcheck.h"

#include <algorithm>
#include <charconv>

#include <QString>

#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/vars.h"
#include "shell/opdracht/antwoordcontrol.h"
#include "shell/opdracht/les.h"

namespace {

std::string zonderblanco(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

bool isgoedgetal(const std::string& tekst, const tantwoord& a)
{
    ext gegeven = 0;
    if (!leesantwoordgetal(tekst, gegeven))
        return false;
    // Both sides go through the same reader, so a typed 1.5 matches an accepted 1,50; accepted
    // texts that are no number are passed over.
    for (const std::string& regel : a.goedeteksten) {
        ext goed = 0;
        if (leesantwoordgetal(regel, goed) && goed == gegeven)
            return true;
    }
    return false;
}

} // namespace

int antwoordmodus(const std::string& hint)
{
    const std::string h = trimmen(hint);
    int modus = 0;
    const auto [eind, fout] = std::from_chars(h.data(), h.data() + h.size(), modus);
    // The number must fill the whole trimmed hint: 4x gives 0, not 4.
    if (fout != std::errc() || eind != h.data() + h.size())
        return 0;
    return modus;
}

std::string normaliseerantwoord(const std::string& tekst, int modus)
{
    // Mode 3 takes both steps: de Kat becomes DEKAT.
    std::string s = modus % 2 != 0 ? zonderblanco(tekst) : tekst;
    if (modus >= 2)
        s = QString::fromStdString(s).toUpper().toStdString();
    return s;
}

bool leesantwoordgetal(const std::string& tekst, ext& waarde)
{
    std::string s = zonderblanco(tekst);
    const char andere = systeemdecimaalteken == ',' ? '.' : ',';
    if (const size_t p = s.find(andere); p != std::string::npos)
        s[p] = systeemdecimaalteken;
    if (!s.empty() && s.back() == systeemdecimaalteken)
        s.pop_back();
    // Set before the first return, so a failed reading leaves no old value behind.
    waarde = ontbrekend;
    if (s.empty())
        return false;
    // 5- is read as 5 and negated below; a lone minus leaves nothing and fails.
    const bool negatief = s.back() == '-';
    if (negatief)
        s.pop_back();
    // Our reader takes the first comma for the decimal point, as the
    // separator is after the step above.
    std::string melding;
    ext v = 0;
    if (s.empty() || !leesgetal(s, v, melding)) {
        waarde = ontbrekend;
        return false;
    }
    waarde = negatief ? -v : v;
    return true;
}

// The flags start afresh at each call, but goed and fout are added to, so a caller that wants the
// counts of one check must zero them first. A skipped answer counts in neither and keeps its old
// isgoed.
void controleerantwoord(tquestion& q)
{
    q.allesingevuld = true;
    q.allesgoed = true;
    for (tantwoord& a : q.antwoorden) {
        const tantwoordcontrol* c = a.control;
        if (!c || c->soort() == tcontrolsoort::ander)
            continue;
        switch (c->soort()) {
        case tcontrolsoort::edit: {
            const std::string tekst = trimmen(c->tekst());
            const int modus = antwoordmodus(c->hint());
            if (modus >= 4) {
                // An empty number field is as unfilled as an empty text field.
                if (tekst.empty())
                    q.allesingevuld = false;
                a.isgoed = isgoedgetal(tekst, a);
            } else {
                const std::string t = normaliseerantwoord(tekst, modus);
                if (t.empty())
                    q.allesingevuld = false;
                // Only the typed text is normalised, so the accepted texts must already have the
                // form of the mode: in mode 3 DEKAT, not de Kat.
                a.isgoed = std::find(a.goedeteksten.begin(), a.goedeteksten.end(), t) != a.goedeteksten.end();
            }
            break;
        }
        case tcontrolsoort::combobox: {
            const int i = c->itemindex();
            if (i == -1)
                q.allesingevuld = false;
            a.isgoed = i == a.index;
            break;
        }
        case tcontrolsoort::label:
            a.gegeven = c->caption();
            if (a.gegeven.empty())
                q.allesingevuld = false;
            a.isgoed = a.gegeven == a.verwacht;
            break;
        case tcontrolsoort::ander:
            break;
        }
        if (!a.isgoed)
            q.allesgoed = false;
        if (a.isgoed)
            ++q.goed;
        else
            ++q.fout;
    }
}
