#pragma once

#include "core/startup/ManagerBase.h"

#include <any>

namespace vantor {

/// A step of the start-up that must end before the next begins, and hands that one its data.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    /// Calls `onInit` exactly once, on the main thread. `parameters` holds the previous provider's data.
    virtual void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) = 0;
    /// A plain pointer to what the next provider receives.
    virtual std::any GetData() = 0;
};

class DataProviderManagerBase : public ManagerBase, public IDataProvider {
public:
    using IDataProvider::Init;
    void Init(bool) override {}

    /// The first parameter that points to a `T`, else null.
    template <class T>
    static T* GetParameter(const std::vector<std::any>& parameters)
    {
        for (const std::any& parameter : parameters)
            if (const auto* found = std::any_cast<T*>(&parameter))
                return *found;
        return nullptr;
    }
};

} // namespace vantor
