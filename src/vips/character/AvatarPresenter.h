#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Makes its node's image a picture of the player's character.
class AvatarPresenter final : public Component {
public:
    void UpdateCharacterAvatar();
    void AfterFullInitialized();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Sprite femaleSprite;
    Sprite maleSprite;
};

} // namespace vantor
