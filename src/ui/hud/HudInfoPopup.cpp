/*
 * Sets a line of text on a sliding panel, picks its height and starts the slide in and out.
 */
#include "ui/hud/HudInfoPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

constexpr float StaySeconds = 1;

} // namespace

VANTOR_COMPONENT(HudInfoPopup);

void HudInfoPopup::Expose(Bindings& bindings)
{
    SlidingPanel::Expose(bindings);
    EXPOSE_FIELDS(text, heightOverPopups);
}

void HudInfoPopup::ShowInfoPopup(const std::string& info)
{
    text->Set(info);
    Node& node = GetNode();
    // The height is chosen only for a hidden toast, so one on screen does not jump.
    if (!node.IsActive()) {
        // Remembered once, because later the node may still stand at the popup height.
        heightOverMap = heightOverMap.value_or(node.Position().y);
        const bool overPopup = UIManager::Instance().IsActiveAnyPopup.Value();
        node.SetPosition({node.Position().x, overPopup ? heightOverPopups : *heightOverMap});
    }
    node.SetActive(true);
    StartRoutine(SlideInAndOut(StaySeconds));
}

void UIBasicActions::ShowHudInformation(const std::string& info)
{
    HudInfo->ShowInfoPopup(info);
}

} // namespace vantor
