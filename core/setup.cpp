/*
 * Stores the records of a data set as single blocks of memory and frees whole data sets on a
 * background thread. A record is one allocation holding the tpersoon header, the block of packed
 * values and then the strings for its texts. An arena cuts such allocations from large chunks, and
 * a chunk counts its records so that it goes when the last one does. New records are copies of
 * leegrecord, which maaklegerecord builds from the variable list, so it must exist before
 * nieuwitem is called. Text cells hold a handle into the strings rather than the text itself,
 * which lets the value block be copied with one memcpy.
 */
#include "core/setup.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "core/base/grootgeheugen.h"
#include "core/vars.h"

tsetup* huidigesetup = nullptr;
tsetup* dataplotsetup = nullptr;
tsetup* populatiesetup = nullptr;

// ---- record chunks ----

class RecordChunk {
public:
    static RecordChunk* maak(size_t capaciteit)
    {
        void* mem = neemgrootgeheugen(sizeof(RecordChunk) + capaciteit);
        return new (mem) RecordChunk(capaciteit);
    }
    // Cuts n bytes off the unused end and counts one more user. When they do not fit it returns
    // nullptr and changes nothing, and the arena then takes a new chunk. n has to be a multiple of
    // the record alignment, as recordbytes makes it, or the next record would start misaligned.
    void* neem(size_t n)
    {
        if (gebruikt_ + n > capaciteit_)
            return nullptr;
        void* p = reinterpret_cast<uint8_t*>(this + 1) + gebruikt_;
        gebruikt_ += n;
        ++levend_;
        return p;
    }
    size_t vrij() const { return capaciteit_ - gebruikt_; }
    void houvast() { ++levend_; }
    // Drops one user, a record or the arena's own hold, and frees the chunk with the last, after
    // which `this` is gone. Space of a destroyed record is not used again before that. The counter
    // is a plain integer, so two threads may not make or destroy records of one chunk at the same
    // time.
    void laatlos()
    {
        if (--levend_ == 0)
            geefgrootgeheugenterug(this, sizeof(RecordChunk) + capaciteit_);
    }

private:
    explicit RecordChunk(size_t c) : capaciteit_(c) {}
    // The alignment makes the size of the header a multiple of 16, so the first record, directly
    // behind it, keeps the 16-byte alignment of the allocation.
    alignas(16) size_t capaciteit_;
    size_t gebruikt_ = 0;
    size_t levend_ = 0;
};

namespace {
// Chunks grow from 64 KB to two huge pages (less the chunk's own header), so
// a small data set stays small and a large one lies on huge pages.
constexpr size_t eerstechunk = (size_t(64) << 10) - 64;
constexpr size_t chunkgrootte = (size_t(4) << 20) - 64;
constexpr size_t uitlijning = alignof(tpersoon);
constexpr size_t kopgrootte = (sizeof(tpersoon) + uitlijning - 1) / uitlijning * uitlijning;

// The text places follow the block, aligned for strings.
size_t tekstplekbegin(uint16_t grootte)
{
    return (size_t{grootte} + alignof(std::string) - 1) / alignof(std::string) * alignof(std::string);
}

// Without text places the record ends with its value block. With them the strings start at the
// first aligned offset past it: with 8-byte alignment a block of 10 bytes puts them at 16. The
// total is rounded up so that records can lie back to back.
size_t recordbytes(uint16_t grootte, uint32_t tekstplekken)
{
    const size_t n = kopgrootte + (tekstplekken ? tekstplekbegin(grootte) + tekstplekken * sizeof(std::string) : grootte);
    return (n + uitlijning - 1) / uitlijning * uitlijning;
}

// A place for each text or memo variable of the list.
uint32_t tekstplekkenvan(const tvarlist& lijst)
{
    uint32_t k = 0;
    for (const auto& v : lijst.items())
        k += istekstsoort(v->soort) ? 1 : 0;
    return k;
}
} // namespace

tpersoon* RecordArena::maak(const tvarlist& lijst)
{
    return maak(lijst, lijst.recordgrootte, tekstplekkenvan(lijst));
}

tpersoon* RecordArena::maak(const tvarlist& lijst, uint16_t g, uint32_t tekstplekken)
{
    const size_t n = recordbytes(g, tekstplekken);
    void* mem = huidig_ ? huidig_->neem(n) : nullptr;
    if (!mem) {
        // Room for at least 16 records, so the second neem cannot fail however large the record
        // is. The rest of the old chunk stays unused.
        neemchunk(std::max<size_t>(stap_, n * 16));
        // Doubles the step as counted with the 64 bytes that each size leaves out: 65472 becomes
        // 131008, and so on up to chunkgrootte.
        stap_ = std::min(chunkgrootte, (stap_ + 64) * 2 - 64);
        mem = huidig_->neem(n);
    }
    // Records are made one after another: the lines of one a few records on
    // are fetched now, so writing it later does not wait for memory. A
    // prefetch past the chunk's end does nothing.
    __builtin_prefetch(static_cast<uint8_t*>(mem) + 4 * n, 1);
    __builtin_prefetch(static_cast<uint8_t*>(mem) + 4 * n + 64, 1);
    __builtin_prefetch(static_cast<uint8_t*>(mem) + 4 * n + 128, 1);
    return tpersoon::plaats(mem, &lijst, g, tekstplekken, huidig_);
}

void RecordArena::neemchunk(size_t capaciteit)
{
    RecordChunk* nieuw = RecordChunk::maak(capaciteit);
    // The arena's own hold keeps the chunk alive while no record lies in it. Letting go of the old
    // chunk frees it at once when its records are gone, and otherwise leaves that to the last of
    // them.
    nieuw->houvast();
    if (huidig_)
        huidig_->laatlos();
    huidig_ = nieuw;
}

void RecordArena::reserveer(const tvarlist& lijst, size_t aantal)
{
    const size_t n = recordbytes(lijst.recordgrootte, tekstplekkenvan(lijst));
    // The division keeps the product from overflowing and caps the request at grootstereservering.
    // It gives 0 for no records, or for a record larger than that cap, and then nothing is
    // reserved.
    const size_t nodig = n * std::min(aantal, grootstereservering / n);
    if (nodig == 0 || (huidig_ && huidig_->vrij() >= nodig))
        return;
    neemchunk(nodig);
}

RecordArena::RecordArena() : stap_(eerstechunk) {}

RecordArena::~RecordArena()
{
    // Records may outlive the arena: each knows its chunk, and the last one destroyed frees it.
    if (huidig_)
        huidig_->laatlos();
}

// ---- tpersoon ----

tpersoon* tpersoon::plaats(void* mem, const tvarlist* lijst, uint16_t grootte, uint32_t tekstplekken,
                           RecordChunk* chunk)
{
    // Builds header and strings in place but leaves the value block unfilled; Create clears it and
    // Createvan copies over it. A null chunk marks a record with an allocation of its own, which
    // Destroy relies on.
    auto* p = new (mem) tpersoon;
    p->waarden = reinterpret_cast<uint8_t*>(mem) + kopgrootte;
    p->grootte = grootte;
    p->variabelen = lijst;
    p->chunk_ = chunk;
    auto* plekken = reinterpret_cast<std::string*>(p->waarden + tekstplekbegin(grootte));
    for (uint32_t i = 0; i < tekstplekken; ++i)
        new (plekken + i) std::string();
    p->tekstplekken_ = tekstplekken;
    return p;
}

tpersoon* tpersoon::maak(const tvarlist* lijst, uint16_t grootte, uint32_t tekstplekken)
{
    return plaats(::operator new(recordbytes(grootte, tekstplekken)), lijst, grootte, tekstplekken, nullptr);
}

tpersoon* tpersoon::Create(const tvarlist& lijst)
{
    tpersoon* p = maak(&lijst, lijst.recordgrootte, tekstplekkenvan(lijst));
    // Zero is also the text slot for "no text", so a new record starts with empty text cells.
    std::memset(p->waarden, 0, p->grootte);
    return p;
}

// Handles count from 1. With 3 places in the record, handle 3 is the last of those and handle 4 is
// the first string of the overflow list. A pointer into that list can go stale when
// nieuwetekstplek makes it grow; the places in the record itself do not move.
std::string* tpersoon::tekstplek(size_t h)
{
    if (h <= tekstplekken_)
        return reinterpret_cast<std::string*>(waarden + tekstplekbegin(grootte)) + (h - 1);
    return &(*meerteksten_)[h - tekstplekken_ - 1];
}

const std::string* tpersoon::tekstplek(size_t h) const
{
    return const_cast<tpersoon*>(this)->tekstplek(h);
}

// The copy keeps the handles in its block, so each text goes to the place
// of the same handle.
void tpersoon::kopieerteksten(const tpersoon& bron)
{
    uitgegeven_ = bron.uitgegeven_;
    // Handles mean the same in both records only because Createvan gives the copy as many places
    // as the source. With 5 handles given out and 3 places, the overflow list gets 2 strings.
    if (uitgegeven_ > tekstplekken_)
        meerteksten_ = std::make_unique<std::vector<std::string>>(uitgegeven_ - tekstplekken_);
    for (size_t h = 1; h <= uitgegeven_; ++h)
        *tekstplek(h) = *bron.tekstplek(h);
}

tpersoon* tpersoon::Createvan(const tpersoon& r, RecordArena* arena)
{
    // The arena serves only records that still have the size their list prescribes; others get
    // their own allocation. Beyond the values and texts nothing is copied, so the remaining fields
    // stay as a new record has them.
    tpersoon* p = arena && r.variabelen && r.variabelen->recordgrootte == r.grootte
                      ? arena->maak(*r.variabelen, r.grootte, r.tekstplekken_)
                      : maak(r.variabelen, r.grootte, r.tekstplekken_);
    std::memcpy(p->waarden, r.waarden, r.grootte);
    // The empty record a list copies for each new one has no texts.
    if (r.uitgegeven_ > 0)
        p->kopieerteksten(r);
    return p;
}

tpersoon* tpersoon::Createkopie(const tpersoon& r)
{
    tpersoon* p = Createvan(r);
    p->meetellen = false;
    p->groep1 = p->groep2 = p->groepnummer = 0;
    p->hulpwaarde1 = r.hulpwaarde1;
    p->hulpwaarde2 = r.hulpwaarde2;
    return p;
}

void tpersoon::Destroy(tpersoon* p)
{
    if (!p)
        return;
    // Read before the destructor runs, since the record can no longer be used after it. The
    // strings behind the block were built by hand and so are destroyed by hand; the overflow list
    // goes with the record.
    RecordChunk* c = p->chunk_;
    auto* plekken = reinterpret_cast<std::string*>(p->waarden + tekstplekbegin(p->grootte));
    for (uint32_t i = 0; i < p->tekstplekken_; ++i)
        plekken[i].~basic_string();
    p->~tpersoon();
    if (c)
        c->laatlos();
    else
        ::operator delete(p);
}

// Offsets count from 0, whereas a variable's `positie` counts from 1. In a block of 20 bytes a
// 4-byte value may start at 16 but not at 17.
void tpersoon::controleer(int offset, int n) const
{
    if (offset < 0 || offset >= maxwaardepositie || offset + n > grootte)
        throw RangeError("Waarde buiten het record");
}

int32_t tpersoon::geefint(int offset) const
{
    controleer(offset, 4);
    int32_t w;
    // Values are packed without regard to alignment, so they are copied out and not read through a
    // cast pointer.
    std::memcpy(&w, waarden + offset, 4);
    return w;
}

ext tpersoon::geefreal(int offset) const
{
    controleer(offset, Ext80Size);
    return getExt80(waarden + offset);
}

tset64 tpersoon::geefset(int offset) const
{
    controleer(offset, 8);
    tset64 w;
    std::memcpy(&w, waarden + offset, 8);
    return w;
}

namespace {
// A text slot holds 0 (no text), h (text h - 1 beside the block) or h with
// this bit (the cell keeps place h - 1 but has no text now), so a cell that is
// cleared and written again reuses its place instead of taking a new one.
constexpr uint32_t geentekstbit = 0x80000000u;
} // namespace

// The handle of a cell that has a text now, else 0. A handle above uitgegeven_ counts as no text,
// so a stray slot value never reaches tekstplek.
size_t tpersoon::teksthandle(int offset) const
{
    controleer(offset, 4);
    uint32_t h;
    std::memcpy(&h, waarden + offset, 4);
    if (h == 0 || (h & geentekstbit) || h > uitgegeven_)
        return 0;
    return h;
}

const std::string* tpersoon::geeftekst(int offset) const
{
    // A cell without text gives nullptr, while a cell set to an empty text gives a pointer to an
    // empty string.
    const size_t h = teksthandle(offset);
    return h ? tekstplek(h) : nullptr;
}

void tpersoon::zetint(int offset, int32_t w)
{
    controleer(offset, 4);
    std::memcpy(waarden + offset, &w, 4);
}

void tpersoon::zetreal(int offset, ext w)
{
    controleer(offset, Ext80Size);
    putExt80(waarden + offset, w);
}

void tpersoon::zetset(int offset, tset64 w)
{
    controleer(offset, 8);
    std::memcpy(waarden + offset, &w, 8);
}

// Hands out the next text place; past the record's own places it grows the
// overflow list.
size_t tpersoon::nieuwetekstplek()
{
    // Places are given out in order of first use, not per variable, and are not taken back while
    // the record lives. The overflow list holds uitgegeven_ - tekstplekken_ strings, which
    // tekstplek counts on.
    const size_t h = ++uitgegeven_;
    if (h > tekstplekken_) {
        if (!meerteksten_)
            meerteksten_ = std::make_unique<std::vector<std::string>>();
        meerteksten_->emplace_back();
    }
    return h;
}

void tpersoon::zettekst(int offset, std::optional<std::string> t)
{
    controleer(offset, 4);
    uint32_t slot;
    std::memcpy(&slot, waarden + offset, 4);
    size_t h = slot & ~geentekstbit;
    if (h > uitgegeven_)
        h = 0;
    if (!t) {
        if (h) {
            *tekstplek(h) = std::string();  // frees a long memo at once
            // Clearing handle 2 stores 0x80000002; the next text written there finds place 2 again
            // and stores plain 2.
            slot = static_cast<uint32_t>(h) | geentekstbit;
        } else {
            slot = 0;
        }
    } else {
        if (h) {
            *tekstplek(h) = std::move(*t);
        } else {
            h = nieuwetekstplek();
            *tekstplek(h) = std::move(*t);
        }
        slot = static_cast<uint32_t>(h);
    }
    std::memcpy(waarden + offset, &slot, 4);
}

// Like zettekst with a text, but assign can reuse the memory the string already has. The slot is
// written only when it changes. `t` must not view a text of this same record, as taking a new
// place can move the overflow strings.
void tpersoon::vultekst(int offset, std::string_view t)
{
    controleer(offset, 4);
    uint32_t slot;
    std::memcpy(&slot, waarden + offset, 4);
    size_t h = slot & ~geentekstbit;
    if (h == 0 || h > uitgegeven_) {
        h = nieuwetekstplek();
        slot = static_cast<uint32_t>(h);
        std::memcpy(waarden + offset, &slot, 4);
    } else if (slot & geentekstbit) {
        slot = static_cast<uint32_t>(h);
        std::memcpy(waarden + offset, &slot, 4);
    }
    tekstplek(h)->assign(t);
}

// ---- tppnlist ----

tppnlist::ptr tppnlist::nieuwitem() const
{
    if (!leegrecord)
        throw RangeError("Geen leeg record");
    return ptr(tpersoon::Createvan(*leegrecord, &arena_));
}

void tppnlist::reserveerrecords(size_t aantal)
{
    reserve(static_cast<size_t>(Count()) + aantal);
    // nieuwitem takes from the arena only records of the list's own size.
    if (leegrecord && leegrecord->variabelen && leegrecord->variabelen->recordgrootte == leegrecord->grootte)
        arena_.reserveer(*leegrecord->variabelen, aantal);
}

// ---- tsetup ----

tsetup::tsetup()
    : variabelen(std::make_unique<tvarlist>()),
      personen(std::make_unique<tppnlist>()),
      waarde(std::make_unique<tgegrecord>())
{
    maaklegerecord();
}

tsetup::~tsetup() = default;

namespace {
// One thread frees the data sets handed to it, in turn; it is started on
// first use and drains its queue before the program ends.
class tvrijgever {
public:
    void neem(std::unique_ptr<tsetup> d)
    {
        {
            const std::lock_guard<std::mutex> slot(slot_);
            if (!draad_.joinable()) {
                try {
                    // The new thread first waits for slot_, held here, so it finds the data set
                    // already queued. If no thread can be started, the data set is freed below by
                    // the caller, outside the lock, and the next call tries again.
                    draad_ = std::thread([this] { werk(); });
                } catch (const std::system_error&) {
                    // Without a thread this one frees it.
                }
            }
            if (draad_.joinable()) {
                rij_.push_back(std::move(d));
                sein_.notify_one();
                return;
            }
        }
        d.reset();
    }
    ~tvrijgever()
    {
        {
            const std::lock_guard<std::mutex> slot(slot_);
            klaar_ = true;
            sein_.notify_one();
        }
        if (draad_.joinable())
            draad_.join();
    }

private:
    void werk()
    {
        std::unique_lock<std::mutex> slot(slot_);
        for (;;) {
            sein_.wait(slot, [this] { return klaar_ || !rij_.empty(); });
            // The wait ends with an empty queue only when klaar_ is set, so whatever is still
            // queued at the end is freed first.
            if (rij_.empty())
                return;
            std::unique_ptr<tsetup> d = std::move(rij_.front());
            rij_.pop_front();
            // Freeing a large data set takes long; without the lock, callers of neem can queue
            // another meanwhile.
            slot.unlock();
            d.reset();
            slot.lock();
        }
    }

    std::mutex slot_;
    std::condition_variable sein_;
    std::deque<std::unique_ptr<tsetup>> rij_;
    bool klaar_ = false;
    std::thread draad_;
};
} // namespace

void geefvrijopachtergrond(std::unique_ptr<tsetup> oud)
{
    if (!oud)
        return;
    // Made on the first call and destroyed at program exit, where its destructor waits for the
    // queue. The data set may be in use nowhere else by now, and global pointers such as
    // huidigesetup are not cleared here.
    static tvrijgever vrijgever;
    vrijgever.neem(std::move(oud));
}

void tsetup::maaklegerecord()
{
    // Create leaves the block zeroed; reals and whole or category numbers then get their missing
    // value, as 0 would be a real observation. Other kinds keep their zeros. The result fits the
    // variables as they stand at this call.
    tpersoonptr r(tpersoon::Create(*variabelen));
    for (const auto& v : variabelen->items()) {
        const int o = v->positie - 1;
        if (v->soort == soortreal)
            r->zetreal(o, ontbrekend);
        else if (v->soort == soortgeheel || v->soort == soortcategorie)
            r->zetint(o, ontbrekendint);
    }
    personen->leegrecord = std::move(r);
}

tpersoon* tsetup::voegrecordtoe()
{
    return personen->Add(personen->nieuwitem());
}

std::string tsetup::geefcaption() const
{
    std::string c = bestandsnaam.empty() ? "Bestand : <Nieuw>" : "Bestand " + bestandsnaam;
    // The second split is named only beneath a first one, and only by its variable.
    if (gesplitst && splitsing1) {
        c += " | " + splitsing1->geefsplitstekst();
        if (splitsing2 && splitsing2->variabele)
            c += std::string(" ") + " en " + " " + "variabele" + " " + splitsing2->variabele->naam;
    }
    return c;
}
