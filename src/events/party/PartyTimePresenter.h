#pragma once

#include "core/definition/records/PartyRecords.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "events/party/CardModel.h"

namespace vantor {

class FaceSpawner;
class FlashAnimationComponent;
class Image;
class PartyTimeCardPresenter;
class PartyTimeRewardPresenter;
class Text;

/// The screen of a running party: the stack of cards, the bar with its rewards, and the crowd's reactions.
class PartyTimePresenter final : public Component {
public:
    std::function<void(int id, bool accepted)> CardCollectedAction;

    void SetupIcons(const std::vector<PartyTimeReward>& newRewards);
    void UpdateProgressBar(float percent);

    void ActivateBackground();
    /// With the tutorial, the clock stays hidden until the first decision, which calls `onFirstCard`.
    void ShowPartyTime(std::vector<CardModel> cards, bool showTutorialImmediately, std::function<void()> onFirstCard);
    /// Leaves only the background.
    void DisableContainer();
    void HidePartyTime();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Update() override;
    void Bind();
    void InitRewards();
    void OnTimeCounterChanged(int seconds) const;

    void FillStack();
    PartyTimeCardPresenter& TakeView();
    void ClearContainer();
    void OnCardAccept(int cardID, bool isAcepted, Vec2 position);
    void OnCardDestroy(int cardID);
    void React(const CardModel& card, bool accepted);

    void FlashAll() const;
    void FlashOne(float size) const;

    Prefab rewardTemplate, emptySlotTemplate, cardTemplate;
    Ref<Node> container, ui, rewardsContainer, background, flashContainer, tutorial;
    Ref<Image> ForegroundProgressBar;
    Ref<Text> SCLabel, HCLabel, TimeLabel;
    Ref<Node> SCIcon, HCIcon;
    Ref<FaceSpawner> happyFace, sadFace;
    std::vector<FlashAnimationComponent*> Flashes;

    bool isParty = false;
    std::vector<CardModel> CardsData;
    /// The next card to join the stack.
    std::size_t cardPointer = 0;
    /// From the top of the stack down, and the views that wait to be used again.
    std::vector<Ref<PartyTimeCardPresenter>> cardsPresenters;
    std::vector<Ref<PartyTimeCardPresenter>> removedPresenters;

    std::vector<PartyTimeReward> rewards;
    std::vector<Ref<PartyTimeRewardPresenter>> rewardsPresenter;
    std::size_t currentReward = 0;

    float TimerToTutorial = 0;
    std::function<void()> firstCardAccepted;
};

} // namespace vantor
