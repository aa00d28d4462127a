/*
 * Keeps handlers as shared entries and calls them with an untyped payload. Ending a subscription
 * only marks its entry; `Sweep` takes it out once no notification is running, so indexes stay
 * valid while handlers change the list. The subscription holds weak pointers, and so does nothing
 * once the list is gone.
 */
#include "engine/reactive/Subscribers.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>

namespace vantor {

struct Subscribers::List {
    struct Entry {
        Handler handler;
        bool ended = false;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    int notifying = 0;
    bool hasEnded = false;
    std::uint64_t latest = 0;

    void Notify(const void* payload, bool onlyWhileLatest)
    {
        // If the first handler answers a 1 by setting 2, the inner call tells everyone 2, and the
        // outer one, seeing a newer number, stops before the second handler gets the 1.
        const std::uint64_t mine = ++latest;
        ++notifying;
        // The count is fixed beforehand, so a handler added meanwhile waits for the next
        // notification.
        for (std::size_t i = 0, count = entries.size(); i < count && !(onlyWhileLatest && latest != mine); ++i)
            if (const Entry& entry = *entries[i]; !entry.ended)
                LogExceptions([&] { entry.handler(payload); });
        --notifying;
        Sweep();
    }

    // Ended handlers are destroyed only after the list is in order again: they may own subscriptions to it.
    void Sweep()
    {
        if (notifying > 0 || !std::exchange(hasEnded, false))
            return;
        const auto keepAlive = entries;
        std::erase_if(entries, [](const auto& entry) { return entry->ended; });
    }
};

Subscribers::~Subscribers()
{
    Clear();
}

Subscription Subscribers::Add(Handler handler, const void* current)
{
    if (!list)
        list = std::make_shared<List>();
    const auto entry = std::make_shared<List::Entry>(List::Entry{std::move(handler)});
    list->entries.push_back(entry);
    Subscription subscription([weakList = std::weak_ptr(list), weakEntry = std::weak_ptr(entry)] {
        const auto owner = weakList.lock();
        if (const auto ending = weakEntry.lock(); owner && ending) {
            ending->ended = owner->hasEnded = true;
            owner->Sweep();
        }
    });
    if (current)
        LogExceptions([&] { entry->handler(current); });
    return subscription;
}

void Subscribers::Clear()
{
    // A running notification holds the old list and skips its marked entries; a later `Add` starts
    // a new one.
    if (const auto dropped = std::exchange(list, nullptr))
        for (const auto& entry : dropped->entries)
            entry->ended = true;
}

bool Subscribers::IsEmpty() const
{
    return !list || std::ranges::all_of(list->entries, [](const auto& entry) { return entry->ended; });
}

void Subscribers::Notify(const void* payload) const
{
    if (const auto held = list)
        held->Notify(payload, false);
}

void Subscribers::NotifyLatest(const void* payload) const
{
    if (const auto held = list)
        held->Notify(payload, true);
}

} // namespace vantor
