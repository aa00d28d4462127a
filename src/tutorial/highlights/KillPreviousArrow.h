#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Of the widgets that carry this, only the newest lives.
class KillPreviousArrow final : public Component {
public:
    /// Destroys them all.
    static void Please() { KILLKILLKILL.Raise(); }

private:
    void OnCreate() override { Please(); }
    void Start() override;

    static inline Event<> KILLKILLKILL;
};

} // namespace vantor
