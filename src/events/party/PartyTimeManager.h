#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/scene/SceneInstance.h"
#include "events/party/PartyScore.h"
#include "shop/ads/WatchAdTransaction.h"

namespace vantor {

class ClubPresenter;
class PartyTimePresenter;

/// Party time: at intervals the club opens, and for a video the player swipes guests against the clock.
class PartyTimeManager final : public ManagerBase, public SceneInstance<PartyTimeManager> {
public:
    Property<bool> IsPartyTimeAvaiable;
    /// The party owns the screen: from its start until its summary has been closed.
    Property<bool> BackgroundIsVisible;
    Property<BigNumberModel> CollectedSoftCurency;
    Property<int> CollectedHardCurency;
    /// Seconds left.
    Property<int> TimeCounter;
    Ref<ClubPresenter> clubPresenter;

    void RegisterPresenter(PartyTimePresenter& presenter);
    void RegisterClubPresenter(ClubPresenter& club);

    /// The first reward of gems, and all of them together.
    std::pair<int, int> GetMinMaxHCReward() const;
    /// Both are 1 when no multiplier is on offer.
    std::pair<float, float> GetMinMaxSCMultiplierReward() const;

    void CheckPartyTime();
    void ActivatePartyTimeNOW() { IsPartyTimeAvaiable.Set(true); }
    void WatchRewardToStartPartyTime();
    void OnCardCollected(int id, bool accepted);
    void GiveCardBonus(ECardBonusType bonus) { score.GiveCardBonus(bonus); }
    /// Paid when the party is hidden.
    void EarnExp(int exp) { earnExp += exp; }
    void HidePartyTime();

    void Init(bool retry) override;

private:
    void Update() override;
    void OnResume() override;
    void ManagersReady();
    void UpdateRewards();
    void WaitForPartyTime(double seconds);
    void HandleFinishTransaction(bool success);

    void StartPartyTime();
    void CountParty();
    void ShowScore();
    Routine StartTimerDown();
    void EndPartyTime();
    void CollectRewards() const;

    Ref<PartyTimePresenter> partyPresenter;
    std::vector<PartyTimeReward> rewards;
    std::vector<CardModel> Cards;
    PartyScore score;
    int earnExp = 0;
    /// In seconds. The wait counts from the last party's start.
    int waitingTime = 0;
    int durationTime = 0;

    std::unique_ptr<WatchAdTransaction> _watchAdTransaction;
    /// What the video's callbacks ask of the next frame.
    bool startPartyTime = false;
    bool showPTBackground = false;
};

} // namespace vantor
