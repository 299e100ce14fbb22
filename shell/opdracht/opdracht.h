#pragma once
// The current assignment: up to two instruction texts and a lesson, and the
// state of the assignment window that carries over between module windows.
#include <cstdint>
#include <memory>

#include "shell/opdracht/les.h"
#include "shell/opdracht/trtf.h"

// Screen pixels.
struct tschermrechthoek {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const tschermrechthoek&) const = default;
};

class topdracht {
public:
    std::unique_ptr<trtf> tekst1;
    std::unique_ptr<trtf> tekst2;
    std::unique_ptr<tles> les;
    tschermrechthoek plaats;
    int32_t schuifpositie = 0;
    bool zichtbaar = false;
    int32_t tab = -1; // 0 first text, 1 second text, 2 lesson
    int32_t huidigevraag = 0;
};

// Null until the command line names an assignment text or lesson.
extern std::unique_ptr<topdracht> opdracht;
