/*
 * Keeps an image in step with the shooting day's state and bonus. Watching starts once the game is
 * ready, and either value changing leads to a refresh from both.
 */
#include "ui/hud/WatchShootingDayIsActive.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "events/shooting/ShootingDayManager.h"

namespace vantor {

VANTOR_COMPONENT(WatchShootingDayIsActive);

void WatchShootingDayIsActive::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(spriteNormal, sprite2x, sprite4x, sprite6x);
}

void WatchShootingDayIsActive::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] {
        const ShootingDayManager* day = ShootingDayManager::FindInstance();
        // Without a manager nothing is watched, and the image keeps the picture it was given in
        // the scene.
        if (!day)
            return;
        // Both values are read at the time of the call, so a bonus that changes while the day is
        // inactive still shows the normal picture.
        const auto refresh = [this, day] { ChangeVisibility(day->IsActive.Value(), day->CurrentBonus.Value()); };
        Watch(day->IsActive, refresh);
        Watch(day->CurrentBonus, refresh);
    });
}

void WatchShootingDayIsActive::ChangeVisibility(bool isActive, float bonus)
{
    Sprite& shown = GetNode().Require<Image>().sprite;
    if (!isActive)
        shown = spriteNormal;
    else if (bonus == 2)
        shown = sprite2x;
    else if (bonus == 4)
        shown = sprite4x;
    else if (bonus == 6)
        shown = sprite6x;
}

} // namespace vantor
