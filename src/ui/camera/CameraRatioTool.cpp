/*
 * Gives an orthographic camera the size and position bound for the screen's aspect, when the
 * component is created. A later change of the screen's shape has no effect.
 */
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"

#include <cmath>

namespace vantor {

/// Frames the camera for the screen's shape, once. Any shape but 4:3 and 16:9 counts as a long phone.
class CameraRatioTool final : public Component {
public:
    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(myCamera, size_4x3, size_16x9, size_19_5x9, position_4x3, position_16x9, position_19_5x9);
    }

private:
    // The tolerance takes in screens a pixel or so off the exact shape. 1334 by 750 gives 1.7787
    // and passes for 16:9, which is 1.7778; an aspect of 1.6 matches neither shape.
    static bool ScreenIs(float aspect) { return std::abs(Screen::Aspect() - aspect) < 0.01f; }

    void OnCreate() override
    {
        if (ScreenIs(4.f / 3))
            Frame(size_4x3, position_4x3);
        else if (ScreenIs(16.f / 9))
            Frame(size_16x9, position_16x9);
        else
            Frame(size_19_5x9, position_19_5x9);
    }

    void Frame(float size, Vec2 position) const
    {
        myCamera->orthographicSize = size;
        myCamera->GetNode().SetWorldPosition(position);
    }

    Ref<Camera> myCamera;
    float size_4x3 = 540;
    float size_16x9 = 540;
    float size_19_5x9 = 540;
    Vec2 position_4x3;
    Vec2 position_16x9;
    Vec2 position_19_5x9;
};

VANTOR_COMPONENT(CameraRatioTool);

} // namespace vantor
