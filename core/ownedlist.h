#pragma once
// An ordered list that owns its items, with range-checked access: the count
// holders of the frequency and cross tables are lists of this kind.
#include <memory>
#include <vector>

#include "core/errors.h"

template <class T>
class OwnedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int i) const { return items_[check(i)].get(); }
    T* operator[](int i) const { return Items(i); }
    T* Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    void Clear() { items_.clear(); }
    void reserve(size_t n) { items_.reserve(n); }
    const std::vector<std::unique_ptr<T>>& items() const { return items_; }

private:
    size_t check(int i) const
    {
        if (i < 0 || i >= Count())
            throw RangeError("lijstindex buiten bereik");
        return static_cast<size_t>(i);
    }

    std::vector<std::unique_ptr<T>> items_;
};
