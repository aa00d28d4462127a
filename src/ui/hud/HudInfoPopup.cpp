#include "ui/hud/HudInfoPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/UIBasicActions.h"

namespace vantor {
namespace {

constexpr float StaySeconds = 1;

} // namespace

VANTOR_COMPONENT(HudInfoPopup);

void HudInfoPopup::Expose(Bindings& bindings)
{
    SlidingPanel::Expose(bindings);
    EXPOSE_FIELDS(text);
}

void HudInfoPopup::ShowInfoPopup(const std::string& info)
{
    text->Set(info);
    GetNode().SetActive(true);
    StartRoutine(SlideInAndOut(StaySeconds));
}

void UIBasicActions::ShowHudInformation(const std::string& info)
{
    HudInfo->ShowInfoPopup(info);
}

} // namespace vantor
