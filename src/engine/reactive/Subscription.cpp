/*
 * Runs each ending callback at most once, by taking it out of its subscription before the call.
 */
#include "engine/reactive/Subscription.h"

#include <memory>

namespace vantor {

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // The old connection ends on return, when the new one is already in place.
    const Subscription previous(std::exchange(onEnd, std::exchange(other.onEnd, nullptr)));
    return *this;
}

Subscription Subscription::All(std::vector<Subscription> parts)
{
    return Subscription([parts = std::make_shared<std::vector<Subscription>>(std::move(parts))] {
        while (!parts->empty())
            parts->pop_back();
    });
}

void Subscription::End()
{
    if (const auto end = std::exchange(onEnd, nullptr))
        end();
}

} // namespace vantor
