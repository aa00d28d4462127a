#pragma once

#include "engine/reactive/Subscribers.h"

#include <tuple>

namespace vantor {

/// Something that happens. Subscribers hear of it each time it is raised, and never of earlier times.
template <class... Args>
class Event {
public:
    template <class Handler>
    Subscription Subscribe(Handler handler) const
    {
        return subscribers.Add([handler = std::move(handler)](const void* payload) mutable {
            std::apply([&](const Args&... args) { CallHandler(handler, args...); },
                       *static_cast<const Payload*>(payload));
        });
    }

    void Raise(const Args&... args) const
    {
        const Payload payload(args...);
        subscribers.Notify(&payload);
    }

    bool HasSubscribers() const { return !subscribers.IsEmpty(); }
    void DropSubscribers() { subscribers.Clear(); }

private:
    using Payload = std::tuple<const Args&...>;

    mutable Subscribers subscribers;
};

/// The one channel for messages of a type, for senders and receivers that do not know each other.
template <class Message>
inline Event<Message> MessageBroker;

} // namespace vantor
