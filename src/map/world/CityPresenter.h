#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace vantor {

class Image;

/// A city's marker on the world map, with the button that takes the player in.
class CityPresenter final : public Component {
public:
    Event<> clickedOnButton;

    /// Where the picture lies when this marker is at the window's top-left corner.
    Vec2 Position() const { return -GetNode().Position(); }

    void ShowLockedCity() { ShowLook(false); }
    void ShowUnlockedCity() { ShowLook(true); }
    /// Without `immediate` the locked look fades away, and any city shows its button.
    void UnlockCityAndShowButton(bool immediate, bool isTargetCity);
    void BounceCity(bool playParticles);
    void HideButton();
    /// Counts once, until the button is hidden again.
    void ClickOnButton();
    void ChangeAlpha(float alpha);

    void Expose(Bindings& bindings) override;

private:
    void ShowLook(bool isUnlocked);
    Routine FadeLockAway();
    Routine Bounce(bool playParticles);

    Ref<Node> unlocked, locked, button, particles;
    Ref<Image> lockedImage;
    Vec2 targetButtonSize{2, 2};
    bool buttonClicked = false;
};

} // namespace vantor
