#pragma once
// The shared picker of items out of any list the caller supplies (the
// options of a multipoint value, the variables of a conversion): available
// items on the left, chosen ones on the right.
#include <string>

#include "datasheet/ui/lijstverplaatsen.h"

class Tselmultiform : public Ttweelijstenform {
public:
    explicit Tselmultiform(QWidget* ouder = nullptr);

    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // "&Help": the caller's `HelpContext`
    QPushButton* BitBtn3;  // "Annuleren"

    // When set the moves do nothing: the lists are only shown.
    bool alleenlezen = false;

    void wis();
    void voegbrontoe(const std::string& tekst, void* object);
    void voegkeuzetoe(const std::string& tekst, void* object);
    // Shows or hides the four move buttons.
    void toonverplaatsknoppen(bool zichtbaar);

protected:
    bool magverplaatsen() const override { return !alleenlezen; }
};

Tselmultiform& selmultiform();
