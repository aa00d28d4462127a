#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Subscribers.h"

namespace vantor {

/// Subscriptions and callbacks belong to an owner and end with it. Every component is one; as a member, an
/// owner groups subscriptions that are dropped together.
class Owner : public Trackable {
public:
    ~Owner() override { EndSubscriptions(); }

    /// Subscribes to a property, an event or a stream. The handler may leave the arguments out.
    template <class Source, class Handler>
    void Watch(const Source& source, Handler handler)
    {
        // A handler that runs at once may already end this owner, or its subscriptions.
        const Ref<Owner> self(this);
        const int epochBefore = epoch;
        Subscription subscription = source.Subscribe(std::move(handler));
        if (self && epoch == epochBefore)
            Keep(std::move(subscription));
    }

    void Keep(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto Guard(Callback callback)
    {
        return [self = Ref<Owner>(this), callback = std::move(callback)](const auto&... args) {
            if (self)
                CallHandler(callback, args...);
        };
    }

    /// Ends them last first. The owner can go on to watch other things.
    void EndSubscriptions()
    {
        ++epoch;
        for (auto ending = std::exchange(subscriptions, {}); !ending.empty();)
            ending.pop_back();
    }

private:
    std::vector<Subscription> subscriptions;
    int epoch = 0;
};

} // namespace vantor
