#pragma once
// The analyses lay their tables out without the output layer; on their way
// out they become its tables, cell for cell, with their blocks and lines.
#include <vector>

#include "analyses/tabelopmaak.h"
#include "output/ttabel.h"

ttabel ttabelvanopmaak(const ttabelopmaak& t);
std::vector<ttabel> ttabellenvanopmaak(const std::vector<ttabelopmaak>& tabellen);
