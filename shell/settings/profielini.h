#pragma once
// One profile in its section "Quibex_<index>" of a settings file.
#include <string>
#include <string_view>

#include "core/base/ext80.h"
#include "core/profile/instelobject.h"

class tinifile;

// The section of the profile with that index.
std::string profielsectie(int index);

// Every option from its key, with the key-missing default where the key is
// missing or its text is no value of the option's kind.
void leesprofieluitini(tinstelobject& profiel, const tinifile& ini, int index);

// Every option under its key, in the order of the option table.
void schrijfprofielnaarini(const tinstelobject& profiel, tinifile& ini, int index);

// A real: the number reader's value of the key's text, `standaard` when the
// key is missing or its text is no finite number.
ext leesfloatuitini(const tinifile& ini, std::string_view sectie, std::string_view sleutel, ext standaard);
