#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/reactive/Stream.h"

namespace vantor {

/// A slot where a manager announces that it is ready. It empties, silently, when the manager goes.
template <class T>
class Service {
public:
    /// The implementation at once if there is one, then each different one.
    static Stream<T*> Ready()
    {
        return Observe(_implementation).Select([](const Ref<T>& held) { return held.Get(); }).Where([](const T* held) {
            return held != nullptr;
        });
    }

    /// Null while none is registered.
    static T* Value() { return _implementation.Value().Get(); }

    static bool SetImplementation(T& implementation, bool force)
    {
        Log::Warning("IMPL = {}", TypeName(typeid(implementation)));
        if (force || !Value())
            _implementation.Set(implementation);
        return true;
    }

private:
    static inline Property<Ref<T>> _implementation;
};

} // namespace vantor
