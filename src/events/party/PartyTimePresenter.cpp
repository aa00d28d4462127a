/*
 * Shows a running party and uses its card views over and over. ShowPartyTime takes the deck, and
 * FillStack keeps up to ten views filled from it. A decision comes in through OnCardAccept, which
 * shows the crowd's reaction and reports to the manager, and the manager answers through
 * UpdateProgressBar, which collects the rewards in order. OnCardDestroy moves a spent view to
 * removedPresenters, where the next FillStack finds it. Both lists refer to children of
 * `container`, so they are emptied together with it.
 */
#include "events/party/PartyTimePresenter.h"

#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Palette.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/party/FaceSpawner.h"
#include "events/party/PartyAnimations.h"
#include "events/party/PartyTimeCardPresenter.h"
#include "events/party/PartyTimeManager.h"
#include "events/party/PartyTimeRewardPresenter.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/effects/FlashAnimationComponent.h"
#include "ui/sound/SoundManager.h"

#include <fmt/core.h>

namespace vantor {
namespace {

/// Card views in the stack.
constexpr std::size_t maxCount = 10;
constexpr int RewardSlots = 10;
constexpr Color SpeedColor = Color::Hex(0xff3b4f);

} // namespace

VANTOR_COMPONENT(PartyTimePresenter);

void PartyTimePresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(rewardTemplate, emptySlotTemplate, cardTemplate, container, ui, rewardsContainer, background,
                  flashContainer, tutorial, ForegroundProgressBar, SCLabel, HCLabel, TimeLabel, SCIcon, HCIcon,
                  happyFace, sadFace);
}

void PartyTimePresenter::OnCreate()
{
    DisableContainer();
    background->SetActive(false);
    Flashes = flashContainer->GetAllInChildren<FlashAnimationComponent>();
    Watch(InitGameBehaviour::WhenReady(), [this] { Bind(); });
}

void PartyTimePresenter::Bind()
{
    PartyTimeManager& party = PartyTimeManager::Instance();
    // Before it returns, this sets CardCollectedAction and calls back into SetupIcons.
    party.RegisterPresenter(*this);
    // The art becomes the first child, behind whatever else the background holds.
    const auto showBackground = [this](const Prefab& art) {
        if (art)
            art.Instantiate(*background).SetSiblingIndex(0);
    };
    ResourcesManager::Instance().LoadArtObject(EArtResource::Art_PartyTimeBackground, Guard(showBackground));

    Watch(party.CollectedSoftCurency, [this](const BigNumberModel& cash) { SCLabel->Set(cash.ToString()); });
    Watch(party.CollectedHardCurency, [this](int gems) { HCLabel->Set(std::to_string(gems)); });
    Watch(party.TimeCounter, [this](int seconds) { OnTimeCounterChanged(seconds); });
    CollectedResourcesManager::Instance().PTSCAnimation = Guard([this] { StartRoutine(Throb(SCIcon)); });
    CollectedResourcesManager::Instance().PTHCAnimation = Guard([this] { StartRoutine(Throb(HCIcon)); });
}

// A reward takes the first free slot that has reached its threshold.
void PartyTimePresenter::SetupIcons(const std::vector<PartyTimeReward>& newRewards)
{
    rewards = newRewards;
    rewardsPresenter.clear();
    rewardsContainer->DestroyChildren();
    float x = 0;
    // The slots stand at 0, 0.1 and so on up to 0.9, so thresholds of 0.25, 0.28 and 0.65 land in
    // slots 3, 4 and 7. Only the next reward is tested, so they must come in rising order. One
    // that lies beyond the last slot gets no icon.
    for (int slot = 0; slot < RewardSlots; ++slot, x += 0.1f) {
        const std::size_t next = rewardsPresenter.size();
        if (next < rewards.size() && x >= rewards[next].Percentage)
            rewardsPresenter.emplace_back(rewardTemplate.Instantiate<PartyTimeRewardPresenter>(*rewardsContainer))
                ->SetReward(rewards[next].Type, fmt::format("{}", rewards[next].Reward));
        else
            emptySlotTemplate.Instantiate(*rewardsContainer);
    }
}

void PartyTimePresenter::InitRewards()
{
    currentReward = 0;
    for (const auto& icon : rewardsPresenter)
        icon->Reset();
    if (!rewardsPresenter.empty())
        rewardsPresenter.front()->SetAsNextReward();
}

void PartyTimePresenter::UpdateProgressBar(float percent)
{
    ForegroundProgressBar->fillAmount = percent;
    // Icon and reward share an index, but there may be fewer icons than rewards, so the icons set
    // the limit. A reward is collected once the bar has passed its threshold, not on reaching it,
    // and at most one per call: if the bar jumps over two, the second waits for the next call.
    if (currentReward >= rewardsPresenter.size() || percent <= rewards[currentReward].Percentage)
        return;
    FlashAll();
    rewardsPresenter[currentReward]->SetAsCollected();
    if (++currentReward < rewardsPresenter.size())
        rewardsPresenter[currentReward]->SetAsNextReward();
}

void PartyTimePresenter::ActivateBackground()
{
    background->SetActive(true);
}

void PartyTimePresenter::ShowPartyTime(std::vector<CardModel> cards, bool showTutorialImmediately,
                                       std::function<void()> onFirstCard)
{
    SoundManager::Instance().PlayBackgroundMusic(true);
    InitRewards();
    // The old views carry IDs that index the old deck, so they go before CardsData is replaced.
    ClearContainer();
    CardsData = std::move(cards);
    cardPointer = 0;
    // Takes off the colour that an accepted Speed card may have given the bar in the last party.
    ForegroundProgressBar->color = Color();
    FillStack();

    isParty = true;
    for (const Ref<Node>& part : {container, ui, background})
        part->SetActive(true);
    tutorial->SetActive(false);
    // With 0, the first Update takes the timer below zero and the next one shows the tutorial.
    TimerToTutorial = showTutorialImmediately ? 0 : CurrentConfig().GetPartyTimeTutorialWaitingTime();
    firstCardAccepted = showTutorialImmediately ? std::move(onFirstCard) : nullptr;
    // The label's visibility depends on firstCardAccepted, which has only now been set. The
    // manager set TimeCounter before this call, while the last party's state still held.
    OnTimeCounterChanged(PartyTimeManager::Instance().TimeCounter.Value());
}

void PartyTimePresenter::OnTimeCounterChanged(int seconds) const
{
    TimeLabel->GetNode().SetActive(!firstCardAccepted);
    TimeLabel->Set(std::to_string(seconds));
}

void PartyTimePresenter::DisableContainer()
{
    // Update checks this flag first, so it does not refill the stack that ClearContainer empties
    // below.
    isParty = false;
    container->SetActive(false);
    ui->SetActive(false);
    ClearContainer();
}

void PartyTimePresenter::HidePartyTime()
{
    DisableContainer();
    background->SetActive(false);
    SoundManager::Instance().PlayBackgroundMusic(false);
}

void PartyTimePresenter::Update()
{
    if (!isParty)
        return;
    // Replaces the views that OnCardDestroy has taken out since the last frame.
    FillStack();
    if (TimerToTutorial < 0)
        tutorial->SetActive(true);
    else
        TimerToTutorial -= Time::Delta;
}

void PartyTimePresenter::FillStack()
{
    // With a deck of 30, cards 0 to 9 go in at first, and each view that is given back brings in
    // the next, until cardPointer reaches 30.
    while (cardsPresenters.size() < maxCount && cardPointer < CardsData.size()) {
        PartyTimeCardPresenter& view = TakeView();
        // A new card goes beneath the others. It is also added at the end of cardsPresenters,
        // which keeps that list in order from the top down.
        view.GetNode().SetSiblingIndex(0);
        view.Init(CardsData[cardPointer++]);
        cardsPresenters.emplace_back(view);
    }
}

PartyTimeCardPresenter& PartyTimePresenter::TakeView()
{
    // A used view still has its callbacks, so only a new one is bound below. Init then gives it
    // the new ID and makes it active again.
    if (!removedPresenters.empty()) {
        PartyTimeCardPresenter& view = *removedPresenters.back();
        removedPresenters.pop_back();
        return view;
    }
    auto& view = cardTemplate.Instantiate<PartyTimeCardPresenter>(*container);
    view.OnCardDecisionAction = std::bind_front(&PartyTimePresenter::OnCardAccept, this);
    view.DestroyPresenterAction = std::bind_front(&PartyTimePresenter::OnCardDestroy, this);
    return view;
}

void PartyTimePresenter::ClearContainer()
{
    container->DestroyChildren();
    cardsPresenters.clear();
    removedPresenters.clear();
}

void PartyTimePresenter::OnCardDestroy(int cardID)
{
    const auto view = std::ranges::find(cardsPresenters, cardID, [](const auto& card) { return card->ID; });
    // A card that has left the stack is ignored, so a repeated call cannot put one view on the
    // waiting list twice.
    if (view == cardsPresenters.end())
        return;
    // The view is copied before the erase, which makes the iterator invalid.
    removedPresenters.push_back(*view);
    cardsPresenters.erase(view);
}

void PartyTimePresenter::OnCardAccept(int cardID, bool isAcepted, Vec2 position)
{
    // The exchange empties firstCardAccepted before the call, so only the first decision starts
    // the clock. It must be empty by then, since OnTimeCounterChanged hides the label for as long
    // as it is set.
    if (const auto startClock = std::exchange(firstCardAccepted, nullptr)) {
        startClock();
        TimeLabel->GetNode().SetActive(true);
    }
    // A decision sends the tutorial away, and it comes back only after a full wait without
    // another.
    TimerToTutorial = CurrentConfig().GetPartyTimeTutorialWaitingTime();
    tutorial->SetActive(false);
    // Tells the next card how this one went: a decision on card 4 reaches the view with ID 5, if
    // that is in the stack. This relies on IDs that follow the order of the deck.
    for (const auto& view : cardsPresenters)
        if (view->ID == cardID + 1)
            view->SetPreviousCardState(isAcepted ? CardState::Accepted : CardState::Rejected);

    const CardModel& card = CardsData.at(cardID);
    PlaySound(EPartyTimeSounds::CardDiscardSound);
    CollectedResourcesManager::Instance().CollectLabelForCard(card.Payout().ToString(), position);
    React(card, isAcepted);
    // The manager adds the card to its score here and calls back into UpdateProgressBar, so the
    // bar may move before this returns.
    CardCollectedAction(cardID, isAcepted);
}

void PartyTimePresenter::React(const CardModel& card, bool accepted)
{
    const IConfig& config = CurrentConfig();
    // From this number of stars on, an accepted card spawns the happy face with its extra
    // experience, and a rejected one the sad face with 0.
    if (card.Stars >= config.Data().partyTimeParameters.ShowFacesFromStars)
        (accepted ? happyFace : sadFace)->Spawn(accepted ? config.GetAdditionalExpForVipStars(card.Stars) : 0);

    const bool hasBonus = card.Bonus != ECardBonusType::None;
    if (hasBonus)
        PlaySound(accepted ? EPartyTimeSounds::VoicesOfApproval : EPartyTimeSounds::VoicesOfDisapproval);
    // All other decisions flash a single light, even the rejection of a card with a bonus.
    if (hasBonus && accepted)
        FlashAll();
    else
        FlashOne(2);
    if (accepted && card.Bonus == ECardBonusType::Speed)
        ForegroundProgressBar->color = SpeedColor;
}

void PartyTimePresenter::FlashAll() const
{
    for (FlashAnimationComponent* light : Flashes)
        light->Flash(3);
}

void PartyTimePresenter::FlashOne(float size) const
{
    // With 5 lights and a random value of 0.6, 2.4 is cut to index 2. Scaling by size - 1 keeps
    // the index valid even for a value of 1. On an empty list that subtraction would wrap round,
    // hence the check.
    if (!Flashes.empty())
        Flashes[static_cast<std::size_t>(Random::Value() * static_cast<float>(Flashes.size() - 1))]->Flash(size);
}

} // namespace vantor
