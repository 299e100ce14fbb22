#pragma once
// Catches the message box for a test and answers it from a list.
#include <deque>
#include <string>
#include <vector>

#include "platform/taal.h"

struct tmeldingvanger {
    struct tmelding {
        std::string tekst, titel;
        TMsgDlgType type;
        TMsgDlgButtons knoppen;
    };
    std::vector<tmelding> meldingen;
    std::vector<std::string> teksten; // the texts alone, in order
    std::deque<int> antwoorden; // the default answer of each box when empty

    tmeldingvanger()
    {
        vorige_ = zetmeldingafhandelaar([this](const std::string& t, const std::string& titel, TMsgDlgType type,
                                     TMsgDlgButtons knoppen) {
            meldingen.push_back({t, titel, type, knoppen});
            teksten.push_back(t);
            if (antwoorden.empty())
                return antwoordzonderscherm(knoppen);
            const int a = antwoorden.front();
            antwoorden.pop_front();
            return a;
        });
    }
    // A catcher made inside another gives the outer one back.
    ~tmeldingvanger() { zetmeldingafhandelaar(std::move(vorige_)); }
    tmeldingvanger(const tmeldingvanger&) = delete;
    tmeldingvanger& operator=(const tmeldingvanger&) = delete;

private:
    Meldingafhandelaar vorige_;
};
