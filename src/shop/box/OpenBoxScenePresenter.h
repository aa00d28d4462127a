#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "shop/box/OpenBox.h"

namespace vantor {

class AnimatedButton;
class Animator;
class AssignCorrectSkin;
class Image;
class ScrollView;
class ShortModelPresenter;
class Text;

/// The full-screen scene in which an opened case or gift shows its rewards, one for each tap.
class OpenBoxScenePresenter final : public Component {
public:
    /// These grant the rewards and start the scene. They do nothing while another opening is in progress.
    static void OpenCase(int level);
    static void OpenGift(OpenBox::Rewards gifts);

    void Interact();
    /// A celebration over the scene hides the close button.
    void NewBuildingAnimationIsOpen(bool isOpen);

    void Expose(Bindings& bindings) override;

private:
    static void Open(int level, std::optional<OpenBox::Rewards> gifts);

    void OnCreate() override;

    void Prepare(bool gift);
    Routine _Start();
    void RevealNext();
    Routine PulseBadge();
    Routine OnWillPlace(LootTableItemInstance reward);
    void ShowNewVip(const std::string& vipID);
    void AnimationFinished();
    Routine ShowCloseButton(bool wait);
    Routine CloseBoxScene();
    Routine Fade(float from, float to, float seconds);

    Ref<Node> alphaCanvas;
    Ref<ShortModelPresenter> modelPresenter;
    Ref<AssignCorrectSkin> correctSkinBehaviour;
    Ref<Animator> jumpingCase;
    /// Where cards come from, and where they present themselves.
    Ref<Node> caseMouth;
    Ref<Node> stage;
    Ref<Text> rewardsLeftLabel;
    Ref<Node> rewardsLeftBadge;
    Ref<ScrollView> scrollRect;
    Ref<Node> parentForRewards;
    Ref<AnimatedButton> closeButton;
    Ref<Node> popupParent;
    Prefab rewardPresenter;

    Ref<Image> backgroundColor;
    Ref<Image> sceneBackground;
    Ref<Node> backgroundLights;
    Ref<Image> platform;
    Color normalColor, giftColor;
    Sprite normalBackground, giftBackground;
    Sprite normalPlatform, giftPlatform;

    OpenBox box;
    bool InteractionLocked = false;
    /// Animations that are still running; the scene does not close before they have ended.
    int interacts = 0;
    bool showCloseButton = false;
    RoutineHandle closeButtonRoutine;
};

} // namespace vantor
