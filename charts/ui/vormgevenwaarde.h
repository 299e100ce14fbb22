#pragma once
// A control of a format page wired to the chart model: a value the user
// gives is taken by `zet`, never one the page shows while it fills itself
// from the model, and the change is reported after it. A `zet` that answers
// false took nothing, and nothing is reported.
#include <QObject>

#include <type_traits>

template <typename W, typename Signaal, typename Zet, typename Melden>
void koppelwaarde(QObject* pagina, const bool& vullen, W* w, Signaal signaal, Zet zet, Melden melden)
{
    QObject::connect(w, signaal, pagina, [&vullen, zet, melden](const auto& waarde) {
        if (vullen)
            return;
        if constexpr (std::is_same_v<decltype(zet(waarde)), bool>) {
            if (!zet(waarde))
                return;
        } else {
            zet(waarde);
        }
        melden();
    });
}
