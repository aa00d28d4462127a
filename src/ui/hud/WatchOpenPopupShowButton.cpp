/*
 * Shows and hides a button by switching its node on and off as the number of popups changes. The
 * switching itself drives the rest: enabling starts the pop-in and disabling shrinks the node to
 * nothing. The two map modes are only remembered here, and they count when the node is next
 * enabled.
 */
#include "ui/hud/WatchOpenPopupShowButton.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "map/MapModel.h"
#include "ui/UIManager.h"
#include "ui/controls/AnimatedButton.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float PopInDelay = 0.1f;
constexpr float PopInRate = 4;

} // namespace

VANTOR_COMPONENT(WatchOpenPopupShowButton);

void WatchOpenPopupShowButton::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(HideInUpgradeMode, HideInRebuildingMode);
}

void WatchOpenPopupShowButton::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] {
        const MapModel& map = MapModel::Instance();
        Watch(UIManager::Instance().ActivePopupsCount, [this](int count) { HidePanel(count > 0); });
        Watch(map.CurrentUpgradeMode,
              [this](EBuildingUpgradeMode mode) { isUpgradeMode = mode != EBuildingUpgradeMode::None; });
        Watch(map.IsInBuildMode, [this](bool building) { isRebuildingMode = building; });
    });
}

void WatchOpenPopupShowButton::OnEnable()
{
    // Turning back here, before the flag below is set, means that a refused first showing does not
    // count as having been shown.
    if ((HideInUpgradeMode && isUpgradeMode) || (HideInRebuildingMode && isRebuildingMode))
        return GetNode().SetActive(false);
    anim = StartRoutine(PopIn());
    ActiveInHierarchy = true;
    if (auto* animatedButton = GetNode().Get<AnimatedButton>())
        animatedButton->Reset();
}

void WatchOpenPopupShowButton::OnDisable()
{
    // The pop-in waits before its first step. Without this the button would stand at its old size
    // during that wait.
    GetNode().SetScale(0);
}

void WatchOpenPopupShowButton::OnResume()
{
    // With no popup open, a resume skips what is left of the pop-in and shows the button at full
    // size.
    if (const UIManager* ui = UIManager::FindInstance(); ui && ui->ActivePopupsCount.Value() == 0) {
        anim.Stop();
        GetNode().SetScale(1);
    }
}

void WatchOpenPopupShowButton::HidePanel(bool hide)
{
    // Only a change between none and some matters: a count going from 1 to 2 does nothing, and
    // from 1 to 0 brings the button back.
    if (std::exchange(isHided, hide) != hide)
        GetNode().SetActive(!hide && ActiveInHierarchy);
}

Routine WatchOpenPopupShowButton::PopIn()
{
    co_await Seconds(PopInDelay);
    // At a rate of 4 the growth takes about a quarter of a second after the delay.
    for (float t = 0; t <= 1;) {
        t += Time::Delta * PopInRate;
        GetNode().SetScale(Tween::Lerp(0.f, 1.f, t, Easing::BackOut));
        co_await NextFrame();
    }
}

} // namespace vantor
