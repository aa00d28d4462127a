#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace vantor {

/// Gives a class its static `Instance`, a slot that fills and empties itself with the object.
template <class T>
class SceneInstance {
public:
    SceneInstance(const SceneInstance&) = delete;
    SceneInstance& operator=(const SceneInstance&) = delete;

    /// The newest living object. Throws when there is none.
    static T& Instance()
    {
        if (Living().empty())
            ThrowMissingObject(typeid(T));
        return *FindInstance();
    }

    static T* FindInstance() { return Living().empty() ? nullptr : static_cast<T*>(Living().back()); }

protected:
    SceneInstance() { Living().push_back(this); }
    ~SceneInstance() { std::erase(Living(), this); }

private:
    static std::vector<SceneInstance*>& Living()
    {
        static std::vector<SceneInstance*> living;
        return living;
    }
};

} // namespace vantor
