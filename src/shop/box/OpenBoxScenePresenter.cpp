/*
 * Runs the reward scene from opening to closing. Open fills the box, dresses the scene, fades it
 * in and registers it with the UIManager. From then on Interact drives everything: a tap reveals
 * the next reward while some are left, and later closes the scene. Cards report back through
 * WillPlace, after which the bars and the strip follow, and through AnimFinishedEv, which lowers
 * the count in interacts. That count and InteractionLocked together decide whether a tap may close
 * the scene.
 */
#include "shop/box/OpenBoxScenePresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollView.h"
#include "shop/box/AssignCorrectSkin.h"
#include "shop/box/ShopRewardAnimatedPresenter.h"
#include "shop/box/ShortModelPresenter.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/controls/AnimatedButton.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"
#include "vips/screens/NewVipPopupPresenter.h"

namespace vantor {

VANTOR_COMPONENT(OpenBoxScenePresenter);

void OpenBoxScenePresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(alphaCanvas, modelPresenter, correctSkinBehaviour, jumpingCase, caseMouth, stage, rewardsLeftLabel,
                  rewardsLeftBadge, scrollRect, parentForRewards, closeButton, popupParent, rewardPresenter,
                  backgroundColor, sceneBackground, backgroundLights, platform, normalColor, giftColor,
                  normalBackground, giftBackground, normalPlatform, giftPlatform);
    EXPOSE_METHODS(Interact);
}

void OpenBoxScenePresenter::OnCreate()
{
    // The static openers have no scene at hand, so the instance leaves itself with the UIManager,
    // once the game has reported ready.
    Watch(InitGameBehaviour::WhenReady(), [this] { UIManager::Instance().OpenBoxScenePresenterInHierarchy = this; });
}

void OpenBoxScenePresenter::OpenCase(int level)
{
    Open(level, std::nullopt);
}

void OpenBoxScenePresenter::OpenGift(OpenBox::Rewards gifts)
{
    Open(OpenBox::GiftLevel, std::move(gifts));
}

void OpenBoxScenePresenter::Open(int level, std::optional<OpenBox::Rewards> gifts)
{
    if (OpenBox::Instance())
        return;
    UIManager& ui = UIManager::Instance();
    auto& scene = ui.OpenBoxScenePresenterInHierarchy->GetNode().Require<OpenBoxScenePresenter>();
    // Whatever a faulty table throws, the scene still opens and can be closed.
    LogExceptions([&] { scene.box.Initialize(level, std::move(gifts)); });
    // Prepare reads the box's level, model and count, so it has to come after Initialize.
    scene.Prepare(level == OpenBox::GiftLevel);
    scene.StartRoutine(scene._Start());
    ui.RegisterOpenBoxScene(scene);
}

void OpenBoxScenePresenter::Prepare(bool gift)
{
    backgroundColor->color = gift ? giftColor : normalColor;
    sceneBackground->sprite = gift ? giftBackground : normalBackground;
    platform->sprite = gift ? giftPlatform : normalPlatform;
    backgroundLights->SetActive(gift);
    correctSkinBehaviour->SetLevel(box.Level);
    alphaCanvas->SetActive(true);
    modelPresenter->BindModel(*box.FakeModel);

    rewardsLeftLabel->Set(std::to_string(box.Left()));
    // ShowCloseButton shrank the badge to nothing at the end of the previous opening and left the
    // button showing, so both are put back.
    rewardsLeftBadge->SetScale(1);
    closeButtonRoutine.Stop();
    closeButton->GetNode().SetActive(false);
    showCloseButton = false;
    PlaySound(EAudioClip::BoxSceneOpen);
}

Routine OpenBoxScenePresenter::Fade(float from, float to, float seconds)
{
    return Tween::PerformFunction([this](float alpha) { alphaCanvas->opacity = alpha; }, from, to, seconds,
                                  Easing::CircIn);
}

Routine OpenBoxScenePresenter::_Start()
{
    InteractionLocked = true;
    // The fade-in counts as one running animation. AnimationFinished takes it off again, which
    // brings the count from 1 to 0.
    interacts = 1;
    alphaCanvas->SetScale(1.2f);
    co_await Tween::Parallel(Fade(0, 1, 0.5f), Tween::ScaleTo(alphaCanvas, 1.f, 0.5f, Easing::CircOut));
    AnimationFinished();
}

// Ends the fade-in as well as each card's flight. It can unlock without a test, because closing
// starts only when interacts is 0, and then no card is left that could lift the lock of
// CloseBoxScene.
void OpenBoxScenePresenter::AnimationFinished()
{
    InteractionLocked = false;
    --interacts;
}

void OpenBoxScenePresenter::Interact()
{
    if (InteractionLocked)
        return;
    if (box.Left() > 0) {
        RevealNext();
        return;
    }
    PlaySound(ECommonSounds::ButtonClickSound);
    // Two quick taps bring interacts to 2, and it is back at 0 only when both cards are in place.
    // Until then a tap after the last reward just clicks.
    if (interacts == 0)
        StartRoutine(CloseBoxScene());
}

void OpenBoxScenePresenter::RevealNext()
{
    correctSkinBehaviour->OpenGiftBox();
    // NextReward moves the box on, so the models and the count are read after it and belong to
    // this reward.
    const LootTableItemInstance& reward = *box.NextReward();
    auto& card = rewardPresenter.Instantiate<ShopRewardAnimatedPresenter>(*parentForRewards);
    card.Bind(reward, *box.CurrFakeModel().first, *box.CurrFakeModel().second);
    ++interacts;
    // Both events are watched before BasicAnimation starts, so neither can be missed.
    card.Watch(card.WillPlace, [this](const LootTableItemInstance& placed) { StartRoutine(OnWillPlace(placed)); });
    card.Watch(card.AnimFinishedEv, [this] { AnimationFinished(); });
    card.StartRoutine(card.BasicAnimation(caseMouth->WorldPosition(), stage->WorldPosition()));

    PlaySound(EAudioClip::OpenCardFromShop);
    StartRoutine(PulseBadge());
    showCloseButton = box.Left() == 0;
    jumpingCase->PlayOnce(showCloseButton ? "vanishing" : "clicking");
    if (showCloseButton)
        closeButtonRoutine = StartRoutine(ShowCloseButton(true));
}

Routine OpenBoxScenePresenter::PulseBadge()
{
    co_await Tween::ScaleTo(rewardsLeftBadge, 1.2f, 0.16f, Easing::SineIn);
    // The number changes at the top of the pulse. It is read at that moment, so after quick taps
    // it is the latest count.
    rewardsLeftLabel->Set(std::to_string(box.Left()));
    co_await Tween::ScaleTo(rewardsLeftBadge, 1.f, 0.16f, Easing::SineOut);
}

// Takes the reward by value, since the routine goes on in later frames, when the event's argument
// may be gone.
Routine OpenBoxScenePresenter::OnWillPlace(LootTableItemInstance reward)
{
    if (reward.ItemType == ELootTableItemType::VIP)
        ShowNewVip(reward.BuildingName);
    co_await NextFrame();
    // The bars are bound to FakeModel, so they rise because of this call.
    box.FakeModel->ConsumeLootTableItem(reward);
    co_await Tween::PerformFunction([this](float place) { scrollRect->SetPosition(place); }, scrollRect->Position(),
                                    1.f, 0.3f, Easing::CircOut);
}

void OpenBoxScenePresenter::ShowNewVip(const std::string& vipID)
{
    ResourcesManager::Instance().LoadPopup(
        EPopupsType::NewVipPopup, Guard([this, vipID](const Prefab& popup) {
            popup.InstantiateInactive(*popupParent).Require<NewVipPopupPresenter>().FillPopup(vipID);
        }));
}

// With the wait, the button is fully grown after 0.9 + 0.33 + 0.25 = 1.48 s; without it, after
// 0.58 s. It stays inactive until the badge has shrunk away.
Routine OpenBoxScenePresenter::ShowCloseButton(bool wait)
{
    co_await Tween::Wait(wait ? 0.9f : 0);
    co_await Tween::ScaleTo(rewardsLeftBadge, 0.f, 0.33f, Easing::BackIn);
    closeButton->GetNode().SetActive(true);
    closeButton->GetNode().SetScale(0);
    co_await Tween::ScaleTo(closeButton->GetNode(), 1.f, 0.25f, Easing::BackOut);
}

void OpenBoxScenePresenter::NewBuildingAnimationIsOpen(bool isOpen)
{
    if (!showCloseButton)
        return;
    // A ShowCloseButton still under way would bring the button up over the celebration, so it is
    // stopped first.
    closeButtonRoutine.Stop();
    closeButtonRoutine = StartRoutine(isOpen ? Tween::ScaleTo(closeButton->GetNode(), 0.f, 0.33f, Easing::BackIn)
                                             : ShowCloseButton(false));
}

Routine OpenBoxScenePresenter::CloseBoxScene()
{
    InteractionLocked = true;
    // With the flag down, a celebration that ends during the fade cannot bring the button back.
    showCloseButton = false;
    PlaySound(EAudioClip::BoxSceneClose);
    if (closeButton->IsActiveAndEnabled())
        closeButton->StartAnimationWithoutInvokeAction();
    UIManager::Instance().UnregisterOpenBoxScene();
    co_await Fade(1, 0, 0.6f);
    box.Finished();
    alphaCanvas->SetActive(false);
    // Placed cards bob in an endless loop, so they are destroyed here, once the fade has hidden
    // them.
    parentForRewards->DestroyChildren();
}

} // namespace vantor
