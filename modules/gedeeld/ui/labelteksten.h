#pragma once
// The figures a module window shows in its labels, as its model wrote them.
#include <initializer_list>
#include <string>

class QLabel;

// A label and the text it shows.
struct tlabeltekst {
    QLabel* label;
    const std::string& tekst;
};

// Each label its text.
void zetlabelteksten(std::initializer_list<tlabeltekst> rijen);
