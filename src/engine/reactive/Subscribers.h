#pragma once

#include "engine/reactive/Subscription.h"

#include <memory>
#include <type_traits>

namespace vantor {

/// Calls a handler with the arguments, or without them when it takes none.
template <class Handler, class... Args>
void CallHandler(Handler& handler, const Args&... args)
{
    if constexpr (std::is_invocable_v<Handler&, const Args&...>)
        handler(args...);
    else
        handler();
}

/// The list of handlers behind every event and property. They run in the order they were added, and what one
/// throws is logged. A handler may add or remove handlers, notify again, or destroy the list.
class Subscribers {
public:
    using Handler = std::function<void(const void* payload)>;

    Subscribers() = default;
    /// Subscribers stay with the original.
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Subscribers();

    /// With a `current` payload, the handler is called with it at once.
    Subscription Add(Handler handler, const void* current = nullptr);
    void Clear();
    bool IsEmpty() const;

    void Notify(const void* payload) const;
    /// Like `Notify`, but gives up once a handler has caused a newer notification, so that nobody ends on old news.
    void NotifyLatest(const void* payload) const;

private:
    struct List;
    std::shared_ptr<List> list;
};

} // namespace vantor
