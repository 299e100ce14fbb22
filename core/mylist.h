#pragma once
// Owned lists of the data model. `tmylist` is what an editing grid needs to
// know of a list: how many items, whether one is empty or complete, and how
// to make, insert and remove one. `tmylistvan<T>` stores and owns the items.
#include <memory>
#include <utility>
#include <vector>

#include "core/base/errors.h"

class tmylist {
public:
    virtual ~tmylist() = default;
    virtual int Count() const = 0;
    virtual bool isleeg(int index) const = 0;
    // The item is complete, so a new item may follow or be inserted before it.
    virtual bool isgoed(int index) const = 0;
    // Appends, or inserts before `index`, a new item made by the list.
    virtual void voegnieuwitemtoe() = 0;
    virtual void voegnieuwitemin(int index) = 0;
    // Removes the item and frees it.
    virtual void verwijder(int index) = 0;
};

// An ordered list that owns its items, with range-checked access.
template <class T, class D = std::default_delete<T>>
class townedlist {
public:
    using ptr = std::unique_ptr<T, D>;

    int Count() const { return static_cast<int>(items_.size()); }
    bool leeg() const { return items_.empty(); }

    T* operator[](int i) const { return items_[check(i)].get(); }
    T* Items(int i) const { return items_[check(i)].get(); }
    T* First() const { return items_.empty() ? nullptr : items_.front().get(); }
    T* Last() const { return items_.empty() ? nullptr : items_.back().get(); }

    T* Add(ptr item)
    {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    T* Insert(int index, ptr item)
    {
        if (index < 0 || index > Count())
            throw RangeError("lijstindex buiten bereik");
        items_.insert(items_.begin() + index, std::move(item));
        return items_[index].get();
    }
    // Takes the item out of the list without freeing it.
    ptr Extract(int index)
    {
        ptr p = std::move(items_[check(index)]);
        items_.erase(items_.begin() + index);
        return p;
    }
    void Delete(int index) { Extract(index); }
    void Clear() { items_.clear(); }
    void Exchange(int i, int j) { std::swap(items_[check(i)], items_[check(j)]); }
    int IndexOf(const T* item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (items_[i].get() == item)
                return i;
        return -1;
    }
    void reserve(size_t n) { items_.reserve(n); }

    // Direct access for sorting and bulk work.
    std::vector<ptr>& items() { return items_; }
    const std::vector<ptr>& items() const { return items_; }

protected:
    size_t check(int i) const
    {
        if (i < 0 || i >= Count())
            throw RangeError("lijstindex buiten bereik");
        return static_cast<size_t>(i);
    }

    std::vector<ptr> items_;
};

// An owned list that an editing grid can drive.
template <class T, class D = std::default_delete<T>>
class tmylistvan : public tmylist, public townedlist<T, D> {
public:
    using typename townedlist<T, D>::ptr;
    using townedlist<T, D>::Add;
    using townedlist<T, D>::Insert;
    using townedlist<T, D>::Delete;

    int Count() const override { return townedlist<T, D>::Count(); }

    virtual ptr nieuwitem() const = 0;
    void voegnieuwitemtoe() override { Add(nieuwitem()); }
    void voegnieuwitemin(int index) override { Insert(index, nieuwitem()); }
    void verwijder(int index) override { Delete(index); }
};
