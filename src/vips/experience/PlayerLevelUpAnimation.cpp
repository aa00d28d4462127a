/*
 * Shows a ribbon with the new level number when the saved level changes, holds it for two seconds
 * and fades it out over half a second. The component watches the model only while enabled. Show
 * and ExitAnimation both end in CloseAfter, which replaces a running fade with a new one, so one
 * routine at a time closes the ribbon. AnimatorIsVisible is raised when the ribbon appears and
 * settled at the end of the fade.
 */
#include "core/startup/Service.h"
#include "engine/base/Palette.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "shop/box/ShopRewardAnimatedPresenter.h"
#include "ui/UIManager.h"
#include "ui/effects/FullScreenAnimatorController.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

/// Blueprints have no counter to fly to.
void FlyToHud(const LootTableItemInstance& reward, Vec2 from)
{
    if (reward.ItemType == ELootTableItemType::BuildingBlueprints)
        return;
    const auto kind = CollectedResourcesManager::GetCollectedResourceFromLootTableItemType(reward.ItemType);
    CollectedResourcesManager::Instance().Collect(kind, reward.AmountAsString(), from);
}

} // namespace

/// The ribbon that greets every change of the player's level, and then fades by itself.
class PlayerLevelUpAnimation final : public Component {
public:
    void ClickedLeaveAnimation() { goToEnable->SetActive(false); }

    void ExitAnimation()
    {
        for (const Ref<ShopRewardAnimatedPresenter>& card : itemPresenterList)
            FlyToHud(card->Reward(), card->GetNode().WorldPosition());
        // Skips the rest of the two seconds and starts the fade now.
        CloseAfter(0);
    }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(goToEnable, levelLabel, itemPresenterList);
        EXPOSE_METHODS(ClickedLeaveAnimation, ExitAnimation);
    }

private:
    static constexpr float ShownSeconds = 2;
    static constexpr float FadeSeconds = 0.5f;

    void OnEnable() override
    {
        Watch(Service<ModelManager>::Ready(), [this](const ModelManager* manager) {
            Watch(Changes(manager->Model().ExperienceLevel), [this](int level) { Show(level); });
        });
    }

    // OnEnable subscribes anew each time, so keeping the old subscriptions would handle one level
    // several times.
    void OnDisable() override { EndSubscriptions(); }

    Property<bool>& IsVisible() const { return GetNode().Require<FullScreenAnimatorController>().AnimatorIsVisible; }

    void Show(int level)
    {
        // An earlier fade lowers the opacity, so it is restored before the node is shown.
        goToEnable->opacity = 1;
        levelLabel->Set(std::to_string(level));
        goToEnable->SetActive(true);
        IsVisible().Set(true);
        CloseAfter(ShownSeconds);
    }

    void CloseAfter(float seconds)
    {
        // A second level within the two seconds must stop the older fade, or it would hide the
        // ribbon too early.
        StopAllRoutines();
        StartRoutine(Fade(seconds));
    }

    Routine Fade(float delay)
    {
        co_await Tween::Wait(delay);
        // Only the alpha of the tweened colour is used.
        const std::function<void(Color)> fade = [this](Color color) { goToEnable->opacity = color.a; };
        co_await Tween::ChangeColor(fade, Palette::White, Palette::Clear, FadeSeconds, Easing::BackIn);
        // A building's celebration shares the flag, and may still be on.
        IsVisible().Set(UIManager::Instance().IsActiveFullscreenAnimation.Value());
        goToEnable->SetActive(false);
    }

    Ref<Node> goToEnable;
    Ref<Text> levelLabel;
    /// The rewards that a layout shows on the ribbon.
    std::vector<Ref<ShopRewardAnimatedPresenter>> itemPresenterList;
};

VANTOR_COMPONENT(PlayerLevelUpAnimation);

} // namespace vantor
