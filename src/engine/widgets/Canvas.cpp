/*
 * Fits its node to the camera's view on each late update, or to a rectangle of the reference size
 * centred on the origin when no camera is found.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(Canvas);

void Canvas::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(referenceSize, camera);
}

void Canvas::LateUpdate()
{
    const Camera* viewer = camera ? camera.Get() : Camera::FindInstance();
    const Rect view = viewer ? viewer->View() : Rect{referenceSize / -2, referenceSize / 2};
    // The smaller ratio keeps both sides at or above the reference: 1000 by 500 in a view of 1500
    // by 500 gives scale 1 and a node of 1500 by 500.
    const float scale = std::min(view.Size().x / referenceSize.x, view.Size().y / referenceSize.y);
    Node& node = GetNode();
    const float inherited = node.Parent()->ToWorld().xAxis.Length();
    node.SetScale(inherited > 0 ? scale / inherited : scale);
    node.SetSize(view.Size() / scale);
    node.SetWorldPosition(view.At(node.Pivot()));
}

} // namespace vantor
