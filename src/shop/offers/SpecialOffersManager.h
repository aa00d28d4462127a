#pragma once

#include "core/definition/records/SpecialOfferRecords.h"
#include "core/startup/ManagerBase.h"
#include "shop/loot/FixedReward.h"

namespace vantor {

/// An offer's amounts, which are fixed as it opens.
struct OfferRewards {
    BigNumberModel mainAmount;
    std::vector<FixedReward> extras;

    static OfferRewards Derive(const SpecialOfferData& offer);
};

/// Puts one bundle on offer at a time: first the welcome offer, and then each in turn by its id.
class SpecialOffersManager final : public ManagerBase, public SceneInstance<SpecialOffersManager> {
public:
    std::optional<SpecialOfferData> ActualSpecialOffer;
    /// Start-up is done, and an offer is open.
    bool activateSpecialOffer = false;
    bool isActiveSpecialOffer = false;

    void Init(bool retry) override;

    /// As they were when the offer last opened.
    const OfferRewards& RewardsOf(const SpecialOfferData& offer);
    /// When the current offer closes.
    DateTime EndOfOffer() const;

    /// Nothing is charged. An item is known by its main reward.
    void BuySpecialOffer();
    void ClaimSpecialOffer(ESpecialOfferMainType specialOfferMain);
    void ClaimSpecialOffer();

private:
    void Update() override;

    void StartUp();
    void Choose();
    void Rotate();
    void ActivateSpecialOffer(const SpecialOfferData& offer);
    void ShowSpecialOffer(bool startupShow);
    void HideSpecialOfferIcon();
    void Grant(const SpecialOfferData& offer);

    std::map<int, OfferRewards> derived;
    /// The welcome offer is still to come.
    bool isWelcomeOffer = false;
    /// The popups of the start of play have had their turn.
    bool isAfterDoubleCashPopup = false;
    /// After a rotation that found nothing to offer.
    DateTime nextRotation;
};

} // namespace vantor
