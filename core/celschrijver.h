#pragma once
// Cells of many new records of one data set written straight into their
// blocks, as a run writes its results.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/setup.h"

// Writes cells as `tsetup::zetwaarde` writes them: each column's place and
// kind found once, and the marks zetwaarde sets per cell set by `gewijzigd`
// once per record. A cell of another kind, or outside its record, goes
// through zetwaarde, which reports what it reports.
class tcelschrijver {
public:
    tcelschrijver(tsetup& setup, std::vector<tvariabele*> kolommen);

    void zet(tpersoon& r, size_t kolom, const tgegrecord& w) const
    {
        const tcel& c = cellen_[kolom];
        if (c.soort == tcel::geheel && c.grens <= r.grootte)
            std::memcpy(r.waarden + c.plek, &w.intwaarde, 4);
        else if (c.soort == tcel::reeel && c.grens <= r.grootte)
            putExt80(r.waarden + c.plek, w.realwaarde);
        else
            setup_.zetwaarde(*kolommen_[kolom], r, w);
    }
    // What zetwaarde marks: the data set changed, the columns' extremes and
    // the split statistics no longer valid.
    void gewijzigd() const;

private:
    struct tcel {
        enum : uint8_t { geheel, reeel, anders } soort = anders;
        int32_t plek = 0;
        int32_t grens = 0;  // the record size the cell needs
    };
    tsetup& setup_;
    std::vector<tvariabele*> kolommen_;
    std::vector<tcel> cellen_;
};
