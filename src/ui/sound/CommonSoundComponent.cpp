/*
 * Plays a configurable sound at each click of the button on the same node; the clip is read at the
 * moment of the click, and without a button nothing is watched.
 */
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// Gives the button on its node a sound.
class CommonSoundComponent final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(clip); }

private:
    void Start() override
    {
        if (const Button* button = GetNode().Get<Button>())
            Watch(button->Clicked, [this] { PlaySound(clip); });
    }

    ECommonSounds clip = ECommonSounds::ButtonClickSound;
};

VANTOR_COMPONENT(CommonSoundComponent);

} // namespace vantor
