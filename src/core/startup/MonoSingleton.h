#pragma once

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace vantor {

/// A component of which the scene has one; a second destroys its own node. An override of `OnCreate` calls this one.
template <class T>
class MonoSingleton : public Component {
public:
    /// Null when the scene has none.
    static T* I()
    {
        const std::lock_guard lock(syncRoot);
        if (!instance)
            instance = Scene::Current().Root().GetInChildren<T>();
        return instance.Get();
    }

protected:
    void OnCreate() override
    {
        const std::lock_guard lock(syncRoot);
        if (instance && instance.Get() != this) {
            Log::Error("Second instance of type: {}", TypeName(typeid(T)));
            GetNode().Destroy();
            return;
        }
        ShouldInit = true;
        instance = static_cast<T*>(this);
    }

    /// True on the one that registered.
    bool ShouldInit = false;

private:
    static inline Ref<T> instance;
    static inline std::recursive_mutex syncRoot;
};

} // namespace vantor
