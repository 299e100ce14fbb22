#pragma once
// What the answer check needs of an answer control on a question page. The
// assignment window adapts its live widgets to this; tests use fakes.
#include <string>

enum class tcontrolsoort { edit, combobox, label, ander };

class tantwoordcontrol {
public:
    virtual ~tantwoordcontrol() = default;
    virtual tcontrolsoort soort() const = 0;
    // An edit's typed text.
    virtual std::string tekst() const = 0;
    // An edit's hint: its answer mode as text.
    virtual std::string hint() const = 0;
    // A combo box's choice; -1 for none.
    virtual int itemindex() const = 0;
    // A label's caption.
    virtual std::string caption() const = 0;
};
