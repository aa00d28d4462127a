#include "events/reset/ShareOverlay.h"

#include "engine/scene/Bindings.h"
#include "services/share/Share.h"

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
    Share::Instance().SaveAndShareImage();
    GetNode().SetActive(false);
}

} // namespace vantor
