#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A screen that a phone's own services would draw. It lies over the popup that asked for it, and goes with it.
class PlatformSheet final : public Component {
public:
    /// Gives the new copy of the template, to be filled.
    static Node& Show(std::string_view prefab);

    void Expose(Bindings& bindings) override;

private:
    void Start() override;
    void Dismiss();
};

} // namespace vantor
