#pragma once

#include "engine/reactive/Subscribers.h"

#include <concepts>

namespace vantor {

/// A value that can be watched: a subscriber gets the current value at once, and then each change.
/// A copy takes the value but not the subscribers.
template <class T>
class Property {
public:
    Property() = default;
    Property(T initial) : value(std::move(initial)) {}
    Property(const Property&) = default;

    Property& operator=(const Property& other) // NOLINT(bugprone-unhandled-self-assignment)
    {
        Set(other.value);
        return *this;
    }

    const T& Value() const { return value; }

    /// Writing an equal value is silent.
    void Set(T next)
    {
        if constexpr (std::equality_comparable<T>)
            if (value == next)
                return;
        SetAndForceNotify(std::move(next));
    }

    void SetAndForceNotify(T next)
    {
        value = next;
        subscribers.NotifyLatest(&next);
    }

    void operator+=(const T& amount) { Set(value + amount); }
    void operator-=(const T& amount) { Set(value - amount); }

    template <class Handler>
    Subscription Subscribe(Handler handler) const
    {
        const T current = value;
        return subscribers.Add(
            [handler = std::move(handler)](const void* payload) mutable {
                CallHandler(handler, *static_cast<const T*>(payload));
            },
            &current);
    }

    void DropSubscribers() { subscribers.Clear(); }

private:
    T value{};
    mutable Subscribers subscribers;
};

} // namespace vantor
