#pragma once
// Work the start menu needs later, begun on a thread of its own while the
// main thread loads the platform plugin and connects to the display.
#include <thread>

class tvoorlading {
public:
    // Starts the thread; call before the QApplication is made.
    tvoorlading();
    // Waits for it; call once the QApplication exists, before any window.
    void wacht();
    ~tvoorlading() { wacht(); }
    tvoorlading(const tvoorlading&) = delete;
    tvoorlading& operator=(const tvoorlading&) = delete;

private:
    void* x11 = nullptr;
    std::thread draad;
};
