#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Event.h"

#include <deque>

namespace vantor {

/// A fixed stock of scene objects, handed out oldest first. It never grows.
template <class T>
class ObjectPool {
public:
    std::function<Ref<T>()> CreateObject;
    Event<Ref<T>> BeforeObjectPulled;
    Event<Ref<T>> AfterObjectReturned;

    void Init(int count)
    {
        for (int i = 0; i < count; ++i)
            ready.push_back(CreateObject());
    }

    /// Empty when the stock has run out.
    Ref<T> Pull()
    {
        if (ready.empty())
            return nullptr;
        const Ref<T> object = ready.front();
        ready.pop_front();
        BeforeObjectPulled.Raise(object);
        return object;
    }

    void Return(Ref<T> object)
    {
        ready.push_back(object);
        AfterObjectReturned.Raise(object);
    }

private:
    std::deque<Ref<T>> ready;
};

} // namespace vantor
