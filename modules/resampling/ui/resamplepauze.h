#pragma once
// Holds both timers of a resampling window while a modal child (a file
// dialog, the note, a message) is open; an animation under way goes on from
// where it was when the child closes.
#include <cstdint>

template <class F>
class tresamplepauze {
public:
    explicit tresamplepauze(F& f)
        : f_(f), stap_(f.loper.timer().aan()), animatie_(f.Timer2.aan()), begin_(f.loper.nu())
    {
        f_.loper.timer().zetaan(false);
        f_.Timer2.zetaan(false);
    }
    ~tresamplepauze()
    {
        f_.starttijd += f_.loper.nu() - begin_;
        f_.loper.timer().zetaan(stap_);
        f_.Timer2.zetaan(animatie_);
    }
    tresamplepauze(const tresamplepauze&) = delete;
    tresamplepauze& operator=(const tresamplepauze&) = delete;

private:
    F& f_;
    bool stap_, animatie_;
    int64_t begin_;
};
