#pragma once
// The chart windows a simulation window asks the data sheet for, recorded
// instead of opened, with a data set of the test's own as the current one
// while the recorder lives.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/setup.h"
#include "core/variabele.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/vensterregister.h"

struct tgevraagdvenster {
    std::string klasse, caption, variabele;
    int helpcontext = 0, tag = -1;
    size_t variabelen = 0;
    bool vastekeuze = false, huidigisvraag = false, indeling = false;
    bool staaf = false;  // a bar chart was asked for at the time
};

class tvenstervragen {
public:
    explicit tvenstervragen(std::initializer_list<const char*> soorten) : soorten_(soorten)
    {
        oud_ = huidigesetup;
        huidigesetup = &eigen;
        for (const char* k : soorten_)
            registreervenster(k, [this, k](tvenstervraag& v) {
                tgevraagdvenster g;
                g.klasse = k;
                g.caption = v.caption;
                g.variabele = v.variabele ? v.variabele->naam : "";
                g.helpcontext = v.helpcontext;
                g.tag = v.tag;
                g.variabelen = v.variabelen.size();
                g.vastekeuze = v.vastekeuze;
                g.indeling = v.indeling != nullptr;
                g.staaf = isstaafdiagram;
                g.huidigisvraag = huidigesetup == v.setup;
                gevraagd.push_back(g);
                if (gooi)
                    throw std::runtime_error("venster");
                return 0;
            });
    }
    ~tvenstervragen()
    {
        for (const char* k : soorten_)
            registreervenster(k, nullptr);
        huidigesetup = oud_;
    }
    tvenstervragen(const tvenstervragen&) = delete;
    tvenstervragen& operator=(const tvenstervragen&) = delete;

    tsetup eigen;
    std::vector<tgevraagdvenster> gevraagd;
    bool gooi = false;  // a request fails as a window that cannot open

private:
    std::vector<const char*> soorten_;
    tsetup* oud_ = nullptr;
};
