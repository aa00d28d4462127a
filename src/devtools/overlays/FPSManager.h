#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

class Text;

/// Shows the frame rate.
class FPSManager final : public Component, public SceneInstance<FPSManager> {
public:
    /// Creates the counter the first time, and then hides and shows it in turn.
    static void SwitchVisibility(const Prefab& counter);

    void Expose(Bindings& bindings) override;

private:
    void Start() override;
    void ShowRate();

    Ref<Text> fpsout;
};

} // namespace vantor
