#pragma once

#include "engine/reactive/Event.h"

#include <algorithm>
#include <vector>

namespace vantor {

/// A list that tells of its changes. A copy takes the items but not the subscribers.
template <class T>
class Collection {
public:
    Event<T> Added;
    Event<T> Removed;
    /// Raised after `Added` or `Removed`, and by `Assign` when it changes the count.
    Event<int> CountChanged;

    const std::vector<T>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Add(T item)
    {
        items.push_back(item);
        Added.Raise(item);
        CountChanged.Raise(Count());
    }

    void RemoveAt(int index)
    {
        const T item = std::move(items.at(index));
        items.erase(begin() + index);
        Removed.Raise(item);
        CountChanged.Raise(Count());
    }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item)
    {
        const auto index = static_cast<int>(std::find(begin(), end(), item) - begin());
        const bool found = index < Count();
        if (found)
            RemoveAt(index);
        return found;
    }

    void Assign(std::vector<T> replacement)
    {
        items.swap(replacement);
        if (items.size() != replacement.size())
            CountChanged.Raise(Count());
    }

    void Clear() { Assign({}); }

private:
    std::vector<T> items;
};

} // namespace vantor
