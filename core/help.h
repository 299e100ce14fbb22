#pragma once
// Context help: every help button names a topic number, and the topic's page
// of the help site opens in the default browser.
#include <cstdint>
#include <span>
#include <string>

struct thelponderwerp {
    int32_t id;
    const char* pagina; // page name on the help site, without ".htm"
};

// The topics, in their fixed order.
std::span<const thelponderwerp> helptabel();

// Opens the page of the topic; an unknown topic does nothing.
void toonhelp(int id);

// The help site's base address (scheme and host, no trailing "/"): the one
// set here, else the environment variable QUIBEX_HELP_URL, else the maker's
// site. An empty text drops the one set here.
std::string helpbasisadres();
void zethelpbasisadres(const std::string& adres);

// The address the last known topic was opened at.
std::string laatstehelpadres();
