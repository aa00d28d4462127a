/*
 * Explains the staff or the makeover mode on a panel that slides into place. ShowPopup watches the
 * map's mode, fills the panel and starts SlideIn. A later change of mode only refills it where it
 * stands, and None destroys it.
 */
#include "map/upgrades/ModeInfoPopup.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "ui/localization/Texts.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float SlideTime = 0.5f;

} // namespace

VANTOR_COMPONENT(ModeInfoPopup);

void ModeInfoPopup::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(staffColor, staffHeaderLockit, staffMessageLockit, constructionColor, constructionHeaderLockit,
                  constructionMessageLockit, bg, header, description, magnitudeFor16x9, magnitudeFor19_5x9);
}

void ModeInfoPopup::ShowPopup(EBuildingUpgradeMode mode)
{
    Watch(MapModel::Instance().CurrentUpgradeMode, [this](EBuildingUpgradeMode current) {
        if (current == EBuildingUpgradeMode::None)
            GetNode().Destroy();
        else
            Fill(current);
    });
    Fill(mode);
    // Kept transparent until SlideIn has its start position, so the panel is not seen at its
    // resting place first.
    GetNode().opacity = 0;
    GetNode().SetActive(true);
    StartRoutine(SlideIn());
}

void ModeInfoPopup::Fill(EBuildingUpgradeMode mode)
{
    const bool staff = mode == EBuildingUpgradeMode::Stuff;
    bg->color = staff ? staffColor : constructionColor;
    header->Set(GetTextOrReturnKeyFromLockit(staff ? staffHeaderLockit : constructionHeaderLockit));
    description->Set(GetTextOrReturnKeyFromLockit(staff ? staffMessageLockit : constructionMessageLockit));
}

Routine ModeInfoPopup::SlideIn()
{
    const float distance = (Screen::Aspect() > 16.f / 9 ? magnitudeFor19_5x9 : magnitudeFor16x9) * WorldUnit;
    co_await EndOfFrame();
    // The node's own position is where the slide ends, and the start is worked back from it.
    const Vec2 end = GetNode().Position();
    const Vec2 start = end - Vec2{distance, 0};
    GetNode().opacity = 1;
    // Each frame adds its share of the half second to t. BackOut runs a little past the end and
    // comes back.
    for (float t = 0; t < 1; t += Time::Delta / SlideTime) {
        GetNode().SetPosition(Tween::Lerp(start, end, t, Easing::BackOut));
        co_await NextFrame();
    }
    // The loop stops once t reaches 1 without drawing that step, so the exact end is set here.
    GetNode().SetPosition(end);
}

} // namespace vantor
