/*
 * Shows a VIP's portrait at a place in the world, with an animation, a voice and a delayed label.
 * ShowIndicatorForVip starts all of these in one call, and HideIndicator stops the animation and
 * switches the canvas off. A popup that is created or destroyed also hides the indicator.
 */
#include "vips/screens/VipIndicatorPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "vips/screens/VipPresentation.h"

namespace vantor {
namespace {

constexpr const char* ANIMATION = "VipIndicatorAnimation";
constexpr int OrderOverPopups = 14900;
constexpr int OrderUnderHud = 6900;
constexpr float LabelDelay = 0.25f;
constexpr Vec2 LabelOffset{WorldUnit, WorldUnit};

} // namespace

VANTOR_COMPONENT(VipIndicatorPresenter);

void VipIndicatorPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(canvas, portrait);
    EXPOSE_METHODS(HideIndicator);
}

void VipIndicatorPresenter::OnCreate()
{
    // UIManager is reached inside the callback, so not before the game is ready.
    Watch(InitGameBehaviour::WhenReady(),
          [this] { Watch(UIManager::Instance().PopupCreatedOrDestroyed, [this] { HideIndicator(); }); });
}

void VipIndicatorPresenter::ShowIndicatorForVip(Vec2 position, const std::string& vipId, const std::string& text,
                                                bool onHud)
{
    if (!CanShowIndicator())
        return;
    ResourcesManager::Instance().LoadVipIcon(vipId, Guard([this](const Sprite& icon) { portrait->sprite = icon; }));
    // Captures by value, because text is a reference that may be gone when the label appears a
    // quarter of a second later.
    Invoke(LabelDelay, [=] { CollectedResourcesManager::Instance().CollectLabelForVip(text, position + LabelOffset); });

    GetNode().SetWorldPosition(position);
    canvas->order = onHud ? OrderOverPopups : OrderUnderHud;
    canvas->SetActive(true);
    GetNode().Require<Animator>().Play(ANIMATION);
    PlayVipVoice(vipId);
    Log::Info("ShowIndicator for {}, displayed value is {}", vipId, text);
}

void VipIndicatorPresenter::HideIndicator()
{
    GetNode().Require<Animator>().Stop();
    canvas->SetActive(false);
}

} // namespace vantor
