/*
 * Switches the overlay on, fills it, and starts a routine that shares at the end of the frame and
 * then switches it off again.
 */
#include "events/reset/ShareOverlay.h"

#include "engine/scene/Bindings.h"
#include "services/social/FacebookManager.h"

namespace vantor {

VANTOR_COMPONENT(ShareOverlay);

void ShareOverlay::PrepareForScreenshot(const ResetMapData& data)
{
    GetNode().SetActive(true);
    fields.Show(data, "Prefabs/Art/MainCharacter");
    StartRoutine(ShareOnceDrawn());
}

Routine ShareOverlay::ShareOnceDrawn()
{
    co_await EndOfFrame();
    FacebookManager::Instance().FacebookShare();
    GetNode().SetActive(false);
}

} // namespace vantor
