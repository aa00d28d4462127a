#include "ui/camera/CameraScreenShot.h"

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"
#include "ui/camera/CameraLayerTool.h"

namespace vantor {

namespace {

// The layers are changed only for the picture, so the player sees no flicker.
Bitmap CaptureCity()
{
    Camera& camera = Camera::Instance();
    const CameraLayerTool& layers = CameraLayerTool::Instance();
    const std::uint32_t mask = camera.cullingMask;
    for (const ECameraLayer layer :
         {ECameraLayer::HUD, ECameraLayer::Default, ECameraLayer::BuildingsInfo, ECameraLayer::Popup})
        layers.DisableLayer(layer);
    layers.EnableLayer(ECameraLayer::Buildings);
    // At the camera's own pixel size, so that the shared postcard is as sharp as the screen.
    Bitmap picture = camera.Capture();
    camera.cullingMask = mask;
    return picture;
}

} // namespace

VANTOR_COMPONENT(CameraScreenShot);

void CameraScreenShot::TakeScreenshot(OnPicture callbackAction)
{
    StartRoutine(Capture(std::move(callbackAction)));
}

Routine CameraScreenShot::Capture(OnPicture callbackAfterScreensShot)
{
    co_await NextFrame();
    co_await EndOfFrame();
    Bitmap picture = CaptureCity();
    Log::Info("Screenshot width {}", picture.width);
    callbackAfterScreensShot(Sprite(std::move(picture), {0, 0}));
}

} // namespace vantor
