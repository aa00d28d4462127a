/*
 * Chooses the deal to show from the schedule, and publishes it with two flags: whether its window
 * is open and whether a bonus runs. Init waits for the services it needs, makes the first choice
 * and then follows the clock. On each change of the time Follow checks whether the choice still
 * holds, and has SetDeal choose again if not. The two static searches keep no state, so others can
 * ask them about any time.
 */
#include "events/deals/BrandDealManager.h"

#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "core/startup/Service.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "map/collectibles/MapCollectibleManager.h"
#include "model/ModelManager.h"

#include <algorithm>

namespace vantor {
namespace {

/// The sound rows, by their next start, latest first.
std::vector<BrandDealData> Evaluate(const std::vector<BrandDealRaw>& rows, DateTime now)
{
    std::vector<BrandDealData> deals;
    for (const BrandDealRaw& row : rows) {
        // A row that throws is logged and left out, so that one faulty expression does not cost
        // the other deals.
        try {
            deals.emplace_back(row, now);
        } catch (const std::invalid_argument& error) {
            Log::Error("The brand deal {} is skipped: {}", NameOf(row.brandDealType), error.what());
        }
    }
    // FindBestDeal takes the first open deal in this order, which is how the later next start
    // wins. Being stable, the sort keeps rows with equal starts in the schedule's order.
    std::ranges::stable_sort(deals, std::greater(), &BrandDealData::NextOccurence);
    return deals;
}

std::optional<BrandDealData> FirstToOpen(const std::vector<BrandDealData>& deals)
{
    // The search below returns the end for an empty list, which must not be dereferenced.
    if (deals.empty())
        return std::nullopt;
    return *std::ranges::min_element(deals, {}, &BrandDealData::NextOccurence);
}

} // namespace

VANTOR_COMPONENT(BrandDealManager);

std::optional<BrandDealData> BrandDealManager::FindBestDeal(const std::vector<BrandDealRaw>& rows, DateTime now)
{
    const std::vector<BrandDealData> deals = Evaluate(rows, now);
    const auto open = std::ranges::find_if(deals, [now](const BrandDealData& deal) { return deal.IsOngoing(now); });
    return open != deals.end() ? *open : FirstToOpen(deals);
}

// Open windows play no part here: a deal that is running counts by its next start, like the
// others.
std::optional<BrandDealData> BrandDealManager::FindNextBrandDeal(const std::vector<BrandDealRaw>& rows, DateTime now)
{
    return FirstToOpen(Evaluate(rows, now));
}

EBrandDealType BrandDealManager::CurrentDealType() const
{
    const std::optional<BrandDealData>& deal = NextOrActiveBrandDeal.Value();
    return deal ? deal->DealType : EBrandDealType::None;
}

void BrandDealManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Ongoing);
    // The collectible manager is only waited for; its value is dropped.
    const auto clock = [](TimeManager* time, MapCollectibleManager*) { return time; };
    const auto ready = CombineLatest(clock, Service<TimeManager>::Ready(), Service<MapCollectibleManager>::Ready());
    // Taking one value keeps a later change of either service from setting up the watchers a
    // second time.
    Watch(ready.Take(1), [this](TimeManager* time) {
        SetDeal(time->Now.Value());
        Watch(time->Now, [this](DateTime now) { Follow(now); });
        // The bonus runs while its end is later than now, so at the very moment of its end it is
        // already over.
        Watch(CombineLatest(std::greater<DateTime>(), CurrentModel().TimeBrandDealActiveTo, time->Now),
              [this](bool active) { IsActive.Set(active); });
        // Announced after the first choice, so that whoever waits for this service finds the deal
        // already set.
        Service<BrandDealManager>::SetImplementation(*this, true);
        initializationState.Set(EManagerInitState::Initialized);
    });
}

void BrandDealManager::Follow(DateTime now)
{
    if (IsOutOfDate(now)) {
        // IsOngoing still holds the old state here; SetDeal overwrites it.
        if (IsOngoing.Value())
            Log::Info("OnDealFinished event");
        SetDeal(now);
    }
    // Asking ends a bonus that has run out, and so tells those who only watch its type.
    CurrentModel().GetActiveBrandDeal();
}

// A pause or a change of the clock can jump a whole window, in either direction.
bool BrandDealManager::IsOutOfDate(DateTime now) const
{
    const std::optional<BrandDealData>& deal = NextOrActiveBrandDeal.Value();
    // A choice made at 10:00, with the next start at 12:00, is renewed when its window opens or
    // closes, from 12:00 on, and when the clock falls back before 10:00. With no deal there is
    // nothing to renew, and the empty choice stays.
    return deal && (deal->IsOngoing(now) != IsOngoing.Value() || now >= deal->NextOccurence || now < chosenAt);
}

void BrandDealManager::SetDeal(DateTime now)
{
    chosenAt = now;
    const std::optional<BrandDealData> deal = FindBestDeal(CurrentConfig().Data().brandDeals, now);
    // The deal is set before the flag, so that those who watch the flag read the deal it belongs
    // to.
    NextOrActiveBrandDeal.Set(deal);
    IsOngoing.Set(deal && deal->IsOngoing(now));
}

} // namespace vantor
