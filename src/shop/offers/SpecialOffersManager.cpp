/*
 * Runs the cycle of special offers, from choosing one to paying it out. StartUp lets Update begin
 * its work; from then on Update closes an offer that has run out, shows again one that the model
 * says is still running, or has Choose find the next. The model holds the offer's id, its start
 * and the last purchase, and the closing time is reckoned from that start. All ways of claiming
 * end in Grant, which closes the offer, notes the sale and then gives the rewards.
 */
#include "shop/offers/SpecialOffersManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {
namespace {

using enum ESpecialOfferMainType;

// Returns a copy, so the result does not depend on the definition's list staying as it is.
template <class Predicate>
std::optional<SpecialOfferData> FirstOffer(Predicate matches)
{
    const std::vector<SpecialOfferData>& offers = CurrentConfig().GetSpecialOffers();
    const auto found = std::ranges::find_if(offers, matches);
    return found == offers.end() ? std::nullopt : std::optional(*found);
}

std::optional<SpecialOfferData> OfferWithID(int id)
{
    return FirstOffer([id](const SpecialOfferData& offer) { return offer.ID == id; });
}

/// The legendary buildings that are still locked.
std::vector<int> GetTemplatesIdsForLegendaryBluprints()
{
    std::vector<int> locked = CurrentConfig().GetTemplateBuildingIDForRarity(EBuildingQuality::Legendary);
    std::erase_if(locked, [](int id) { return CurrentModel().GetOrCreateBuildingLevelData(id).Level.Value() != 0; });
    return locked;
}

bool CanBeOffered(const SpecialOfferData& offer)
{
    if (!offer.IsRepeatable && std::ranges::count(CurrentModel().SoldSpecialOffers, offer.ID) > 0)
        return false;
    // A blueprint offer needs at least one locked legendary building, or its main reward would
    // have nothing to unlock.
    return offer.MainOffer.TypeRaw != LegendaryBluePrints || !GetTemplatesIdsForLegendaryBluprints().empty();
}

void ClaimMainReward(ESpecialOfferMainType type, const BigNumberModel& amount)
{
    IModel& model = CurrentModel();
    switch (type) {
    case DeliveriesProfits:
        model.SpecialOfferDeliveriesProfitsActive.Set(true);
        ShootingDayManager::Instance().OkPopupClickAction();
        break;
    case PartyTime: model.SpecialOfferPartyTimeActive.Set(true); break;
    case ChestAfterAds: model.SpecialOfferChestAfterAdsActive.Set(true); break;
    case LegendaryBluePrints:
        // The list is taken afresh, because the last locked building may have been unlocked since
        // the offer opened. An empty list adds no level.
        if (const std::vector<int> locked = GetTemplatesIdsForLegendaryBluprints(); !locked.empty())
            model.GetOrCreateBuildingLevelData(Random::Pick(locked)).Level += 1;
        break;
    case RareChest: FixedReward{EDailyRewardType::VanityCase_Lv3, amount}.Claim(); break;
    case Fame: FixedReward{EDailyRewardType::Fame, amount}.Claim(); break;
    default: break;
    }
}

} // namespace

// The extras' kinds have the names of the calendar's.
OfferRewards OfferRewards::Derive(const SpecialOfferData& offer)
{
    const BigNumberModel minimalCash = CurrentConfig().GetSpecialOfferMinimalCashAmount();
    const auto mainKind = offer.MainOffer.TypeRaw == Fame ? EDailyRewardType::Fame : EDailyRewardType::None;
    OfferRewards rewards{FixedReward::Derive(mainKind, offer.MainOffer.AmountRaw, minimalCash).RewardAmount};
    for (const SOExtraData& extra : offer.ExtraRewards) {
        // Matched by name, not by number. A name that the calendar's enum does not have becomes
        // None but still gets its place, so extras and ExtraRewards share their indexes, which the
        // popup relies on.
        const auto kind = ParseEnum<EDailyRewardType>(NameOf(extra.TypeRaw)).value_or(EDailyRewardType::None);
        rewards.extras.push_back(FixedReward::Derive(kind, extra.AmountRaw, minimalCash));
    }
    return rewards;
}

VANTOR_COMPONENT(SpecialOffersManager);

void SpecialOffersManager::Init(bool)
{
    Watch(UIManager::Instance().SpecialOfferReleased, [this] { isAfterDoubleCashPopup = true; });
    // Initialized is reported without waiting for this. Until StartUp has run, Update returns at
    // once.
    Watch(InitGameBehaviour::WhenReady(), [this] { StartUp(); });
    initializationState.Set(EManagerInitState::Initialized);
}

// A new reset text starts the rotation again, but only a player who has never had an offer is welcomed.
void SpecialOffersManager::StartUp()
{
    IModel& model = CurrentModel();
    // Must be read before the reset below sets the id to 0, or each reset would bring the welcome
    // offer back to old players.
    isWelcomeOffer = model.SpecialOfferActualID.Value() == 0;
    if (const std::string& reset = CurrentConfig().GetSpecialOffersResetString();
        model.SpecialOfferResetString.Value() != reset) {
        model.SpecialOfferActualID.Set(0);
        model.SpecialOfferLastStart.Set(DateTime::Min());
        model.SpecialOfferLastPurchase.Set(DateTime::Min());
        model.SpecialOfferResetString.Set(reset);
    }
    activateSpecialOffer = true;
}

void SpecialOffersManager::Update()
{
    if (!activateSpecialOffer)
        return;
    // Picks up the offer that the model remembers. An id that the definition does not have leaves
    // this empty, which counts as no offer at all.
    if (const int id = CurrentModel().SpecialOfferActualID.Value(); !ActualSpecialOffer && id != 0)
        ActualSpecialOffer = OfferWithID(id);

    // The first test guards EndOfOffer, which throws when there is no offer.
    const bool running = ActualSpecialOffer && TimeManager::GetNow() <= EndOfOffer();
    if (isActiveSpecialOffer) {
        if (!running)
            HideSpecialOfferIcon();
    } else if (isAfterDoubleCashPopup && CurrentModel().IsAfterTutorial.Value() &&
               !UIManager::Instance().IsActiveAnyPopup.Value()) {
        // Still within its time but not shown, as after a restart: it is shown again and keeps its
        // old start. Party time holds back only the choice of a new offer.
        if (running)
            ShowSpecialOffer(true);
        else if (!MapModel::Instance().IsPartyTime.Value())
            Choose();
    }
}

DateTime SpecialOffersManager::EndOfOffer() const
{
    return CurrentModel().SpecialOfferLastStart.Value().AddMinutes(ActualSpecialOffer.value().DurationInMinutes);
}

void SpecialOffersManager::Choose()
{
    const IConfig& config = CurrentConfig();
    const DateTime now = TimeManager::GetNow();
    // The exchange uses the welcome up on the first call. If the definition lists no welcome
    // offer, this call does nothing and a later Update goes on to the rotation.
    if (std::exchange(isWelcomeOffer, false) && !ActualSpecialOffer) {
        if (const auto welcome = FirstOffer(&SpecialOfferData::IsWelcomeOffer))
            ActivateSpecialOffer(*welcome);
        return;
    }
    const DateTime lastPurchase = CurrentModel().SpecialOfferLastPurchase.Value();
    // Both rests must be over. After a purchase the start is DateTime::Min, so the first test
    // passes at once and only the rest after the purchase counts.
    const bool rested =
        !ActualSpecialOffer || (now > EndOfOffer().AddMinutes(config.GetSpecialOffersColdown()) &&
                                now > lastPurchase.AddMinutes(config.GetSpecialOffersPurchaseColdown()));
    if (rested && now >= nextRotation)
        Rotate();
}

// Ids are tried upwards, and the first that is missing leads back to 1.
void SpecialOffersManager::Rotate()
{
    int id = CurrentModel().SpecialOfferActualID.Value();
    // One try more than there are offers, to pay for the step back to 1. With ids 1 to 3 and the
    // current one at 2, the tries are 3, 4 (missing), 1 and 2, so the current offer comes last.
    // Ids must run from 1 without a gap, as one beyond a gap is not reached from below.
    for (std::size_t tries = 0; tries <= CurrentConfig().GetSpecialOffers().size(); ++tries) {
        // The test against the maximum keeps the increment from overflowing.
        const auto offer = id < std::numeric_limits<int>::max() ? OfferWithID(++id) : std::nullopt;
        if (!offer)
            id = 0;
        else if (CanBeOffered(*offer))
            return ActivateSpecialOffer(*offer);
    }
    // Nothing could be offered, so the search rests for a minute instead of running again at each
    // Update.
    nextRotation = TimeManager::GetNow().AddMinutes(1);
}

void SpecialOffersManager::ActivateSpecialOffer(const SpecialOfferData& offer)
{
    // The offer and its start are set first, because showing it reads the one and its closing time
    // depends on the other.
    ActualSpecialOffer = offer;
    CurrentModel().SpecialOfferLastStart.Set(TimeManager::GetNow());
    ShowSpecialOffer(false);
}

void SpecialOffersManager::ShowSpecialOffer(bool startupShow)
{
    isActiveSpecialOffer = true;
    CurrentModel().SpecialOfferActualID.Set(ActualSpecialOffer->ID);
    // Derived anew at each opening, so an offer that comes round again replaces its earlier
    // amounts.
    derived[ActualSpecialOffer->ID] = OfferRewards::Derive(*ActualSpecialOffer);
    UIBasicActions::Instance().ShowSpecialOfferIcon();
    // The icon is shown either way; the setting only decides whether an offer carried over from
    // before also queues its popup.
    if (!startupShow || CurrentConfig().GetSpecialOfferEnabledOnStartup())
        UIBasicActions::Instance().AddSpecialOfferToQueue();
}

void SpecialOffersManager::HideSpecialOfferIcon()
{
    isActiveSpecialOffer = false;
    UIBasicActions::Instance().HideSpecialOfferIcon();
}

const OfferRewards& SpecialOffersManager::RewardsOf(const SpecialOfferData& offer)
{
    // An offer that has not been opened yet is derived on first request and then kept. Adding to a
    // std::map leaves references to its other entries valid.
    return derived.contains(offer.ID) ? derived.at(offer.ID) : derived[offer.ID] = OfferRewards::Derive(offer);
}

void SpecialOffersManager::BuySpecialOffer()
{
    ClaimSpecialOffer(ActualSpecialOffer.value().MainOffer.TypeRaw);
}

// Grants the first offer in the definition's order that has this main reward.
void SpecialOffersManager::ClaimSpecialOffer(ESpecialOfferMainType specialOfferMain)
{
    if (const auto offer = FirstOffer([=](const auto& listed) { return listed.MainOffer.TypeRaw == specialOfferMain; }))
        Grant(*offer);
    else
        Log::Error("The definition has no special offer of {}", NameOf(specialOfferMain));
}

void SpecialOffersManager::ClaimSpecialOffer()
{
    Grant(ActualSpecialOffer.value());
}

void SpecialOffersManager::Grant(const SpecialOfferData& offer)
{
    IModel& model = CurrentModel();
    const OfferRewards rewards = RewardsOf(offer);
    HideSpecialOfferIcon();
    model.SoldSpecialOffers.push_back(offer.ID);
    model.SpecialOfferLastPurchase.Set(TimeManager::GetNow());
    // Puts the closing time far in the past, so the next Update does not take the offer as still
    // running and show it again.
    model.SpecialOfferLastStart.Set(DateTime::Min());
    ClaimMainReward(offer.MainOffer.TypeRaw, rewards.mainAmount);
    for (const FixedReward& extra : rewards.extras)
        extra.Claim();
}

} // namespace vantor
