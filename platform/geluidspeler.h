#pragma once
// Tones and music for the windows, through the sound module, which is loaded
// the first time a sound is asked for. Without the module, or without a
// sound device, nothing is heard and nothing fails.
#include <string>

// A tone that plays while the caller goes on.
void speeltoon(int hz, int ms);

// A media player of one window.
class tmediaspeler {
public:
    tmediaspeler();
    ~tmediaspeler();
    tmediaspeler(const tmediaspeler&) = delete;
    tmediaspeler& operator=(const tmediaspeler&) = delete;

    // False, with a Dutch reason, for a file the media framework cannot play.
    bool open(const std::string& pad, std::string& fout);
    void speel();
    void pauze();
    void stop();
    void terug();

private:
    void doe(int actie);
    void* speler_ = nullptr;
};
