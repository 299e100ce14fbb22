/*
 * Gives module windows access to the assignment through the topdrachtkoppeling interface, without
 * their knowing its classes. maakopdracht installs the link and wisopdracht takes it away; in
 * between, the link reads `opdracht` afresh at each call and answers with neutral values when it
 * is null.
 */
#include "shell/opdracht/ui/opdrachtlink.h"

#include "shell/base/opdrachtkoppeling.h"
#include "shell/opdracht/opdracht.h"
#include "shell/opdracht/ui/editorform.h"

namespace {

class tkoppeling : public topdrachtkoppeling {
public:
    bool zichtbaar() const override { return opdracht && opdracht->zichtbaar; }
    void zetzichtbaar(bool z) override
    {
        if (opdracht)
            opdracht->zichtbaar = z;
    }
    topdrachtplaats plaats() const override
    {
        if (!opdracht)
            return {};
        const tschermrechthoek& p = opdracht->plaats;
        return {p.left, p.top, p.right, p.bottom};
    }
    int scrollpositie() const override { return opdracht ? opdracht->schuifpositie : 0; }
    bool heeftles() const override { return opdracht && opdracht->les; }
    Teditorvenster* maakvenster(QWidget* eigenaar, QAbstractButton* knop) override
    {
        // Without an assignment there is no window, so callers must expect null.
        return opdracht ? new Teditorform(eigenaar, knop) : nullptr;
    }
};

tkoppeling koppeling;

} // namespace

topdracht& maakopdracht()
{
    if (!opdracht)
        opdracht = std::make_unique<topdracht>();
    // Set on each call, also when the assignment already existed.
    zetopdrachtkoppeling(&koppeling);
    return *opdracht;
}

void wisopdracht()
{
    // Leaves a link that someone else installed in place.
    if (opdrachtkoppeling() == &koppeling)
        zetopdrachtkoppeling(nullptr);
    opdracht.reset();
}
