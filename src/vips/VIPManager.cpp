/*
 * Manages the player's VIPs: unlocking, levelling, retiring and the capacity that limits them. All
 * state lives in the current model, as one roster of locked and signed entries plus the
 * currencies, and the prices come from VipRules and the config. Changes follow a common path: find
 * the entry, fix the price, write entry and balance, then report and raise onVipsUpdate. The order
 * counts, because prices depend on the roster and on the entry being changed. SetUp must have
 * repaired the roster before the rest is used.
 */
#include "vips/VIPManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "shop/loot/LootTableItemInstance.h"
#include "ui/sound/SoundManager.h"
#include "vips/VipRules.h"

#include <algorithm>

namespace vantor {
namespace {

// Marks a model whose capacity was never set; SetUp replaces it with the configured start value.
constexpr int CapacityNotSet = -1;

// This is the model's own list, so writing through it changes the player's state.
std::vector<VIPData>& Roster()
{
    return CurrentModel().UnlockedVips;
}

// The pointer leads into the roster's vector and is valid until entries are added, removed or
// reordered. Null means an unknown ID.
VIPData* Entry(std::string_view vipID)
{
    const auto found = std::ranges::find(Roster(), vipID, &VIPData::ID);
    return found == Roster().end() ? nullptr : &*found;
}

// Null covers two cases, an unknown VIP and one in the other state.
VIPData* Entry(std::string_view vipID, bool unlocked)
{
    VIPData* entry = Entry(vipID);
    return entry && entry->Unlocked == unlocked ? entry : nullptr;
}

/// Logs when the player has no such VIP.
VIPData* SignedEntry(std::string_view vipID)
{
    VIPData* entry = Entry(vipID, true);
    if (!entry)
        Log::Error("Cannot find vip {} in unlocked vips list", vipID);
    return entry;
}

// Returns copies. To change one of them, look its ID up again with Entry.
std::vector<VIPData> Entries(bool unlocked)
{
    std::vector<VIPData> entries = Roster();
    std::erase_if(entries, [=](const VIPData& vip) { return vip.Unlocked != unlocked; });
    return entries;
}

const BigNumberModel& Cards()
{
    return CurrentModel().PlatinumCards.Value();
}

} // namespace

VANTOR_COMPONENT(VIPManager);

void VIPManager::Init(bool)
{
    // The manager counts as initialized before SetUp has run, since SetUp waits for the game's own
    // start.
    initializationState.Set(EManagerInitState::Initialized);
    Watch(InitGameBehaviour::WhenReady(), [this] { SetUp(); });
}

void VIPManager::SetUp()
{
    Property<int>& capacity = CurrentModel().MaxCapacity;
    if (capacity.Value() == CapacityNotSet)
        capacity.Set(CurrentConfig().GetInitialMaxCapacityValue());
    // The repair comes before the perks, which are built from the repaired roster.
    VipRules::Repair(Roster(), CurrentConfig().GetVipsData());
    // The save has the VIPs' perks too, but the roster is what counts.
    RebuildPerks();
}

std::vector<VIPData> VIPManager::VipsList() const
{
    std::vector<VIPData> vips = Roster();
    // Signed VIPs come first, and both groups keep their roster order: A locked, B signed, C
    // locked, D signed becomes B, D, A, C. Only the copy is rearranged.
    std::stable_partition(vips.begin(), vips.end(), [](const VIPData& vip) { return vip.Unlocked; });
    return vips;
}

std::vector<VIPData> VIPManager::UnlockedVips() const
{
    return Entries(true);
}

std::vector<VIPData> VIPManager::LockedVips() const
{
    return Entries(false);
}

const VIPData* VIPManager::FindVip(std::string_view vipID) const
{
    return Entry(vipID);
}

const RawVIPData* VIPManager::FindDefinition(std::string_view vipID)
{
    const std::vector<RawVIPData>& definitions = CurrentConfig().GetVipsData();
    const auto found = std::ranges::find(definitions, vipID, &RawVIPData::ID);
    // A definition without levels counts as missing, so callers that get one can rely on at least
    // one level.
    return found == definitions.end() || found->Levels.empty() ? nullptr : &*found;
}

bool VIPManager::VipIsMale(std::string_view vipID)
{
    const RawVIPData* definition = FindDefinition(vipID);
    return definition && definition->IsMale;
}

int VIPManager::TotalVipsCount() const
{
    return static_cast<int>(Roster().size());
}

int VIPManager::ActiveVipsCount() const
{
    return static_cast<int>(std::ranges::count_if(Roster(), &VIPData::Unlocked));
}

BigNumberModel VIPManager::GetUnlockVipCost(int vipCount) const
{
    return VipRules::UnlockCost(CurrentConfig().GetUnlockNewVIPCosts(), vipCount);
}

bool VIPManager::CanUnlockNewVIP() const
{
    return !MaximumCapacityHasBeenReached() && Cards() >= GetNewVipCost();
}

// While nobody is signed, the choice is fixed to the tutorial's VIP; after that it is a random
// locked one. Null means that none is left or that the tutorial's VIP is not in the roster.
VIPData* VIPManager::ChooseVipToUnlock() const
{
    const std::string& firstVipID = CurrentConfig().GetTutorialVipID();
    if (ActiveVipsCount() > 0) {
        const std::vector<VIPData> locked = LockedVips();
        // The pick comes from a list of copies that ends with this block, so its ID is turned back
        // into the roster's own entry.
        return locked.empty() ? nullptr : Entry(Random::Pick(locked).ID);
    }
    if (!Entry(firstVipID))
        Log::Error("Cannot find vip {} in locked vips list", firstVipID);
    return Entry(firstVipID);
}

// Neither capacity nor cards are tested here, so callers should ask CanUnlockNewVIP first. An
// empty result means that nothing was changed or paid.
std::optional<VIPData> VIPManager::UnlockNewVip()
{
    VIPData* vip = ChooseVipToUnlock();
    if (!vip)
        return std::nullopt;
    // The price is taken once, before the entry changes, so the stored, paid and reported amounts
    // agree.
    const BigNumberModel price = GetNewVipCost();
    vip->Unlock(price.ToString());
    CurrentModel().PlatinumCards -= price;

    PlaySound(ECommonSounds::NewVipReceivedSound);
    ReportMilestone(&MilestoneReporter::SendVipUnlockedEvent, vip->ID);
    // Recorded after the payment, so the balance in the event is the one that remains.
    DeltaDNAManager::RecordEvent("vq_VipPurchase", {{"vq_VipId", vip->ID},
                                                    {"vq_VipUnlockPriceAmount", price.ToAnalytics()},
                                                    {"vq_PcBalance", Cards().ToAnalytics()}});
    onVipsUpdate.Raise();
    return *vip;
}

// Unlocks one particular VIP without taking cards. A VIP that is already signed is left alone,
// which keeps its level and refund from being reset.
void VIPManager::UnlockUnpaid(const std::string& vipId, std::string_view how)
{
    VIPData* vip = Entry(vipId, false);
    if (!vip)
        return Log::Warning("Cannot find vip {} or vip was unlocked before", vipId);
    // The price that was not paid is still the base of the levels' prices.
    vip->Unlock(GetNewVipCost().ToString());
    RebuildPerks();
    Log::Info("Unlocked vip {} {}", vipId, how);
    onVipsUpdate.Raise();
}

void VIPManager::AddOrLevelUpVIP(const LootTableItemInstance& vip)
{
    // The item carries the VIP's ID in its BuildingName.
    const VIPData* entry = Entry(vip.BuildingName);
    if (!entry)
        return Log::Error("Cannot find rewarded vip {}", vip.BuildingName);
    if (entry->Unlocked)
        return LevelUpVIP(*entry, true);
    // A reward is not lost to a full roster: with 5 of 5 signed the capacity first becomes 6, free
    // of charge, and the new VIP takes that place.
    if (MaximumCapacityHasBeenReached())
        IncreaseMaxCapacity(true);
    UnlockNewVipForFree(vip.BuildingName);
}

bool VIPManager::IsMaxLevel(const VIPData& vip) const
{
    const RawVIPData* definition = FindDefinition(vip.ID);
    // An unknown VIP counts as fully levelled, so nothing tries to raise it. A maximum of 0 means
    // no limit.
    return !definition || (definition->MaximumLevel != 0 && vip.Level >= definition->MaximumLevel);
}

// Empty only for an unknown VIP. The maximum is not considered, so a level beyond it can be
// returned; IsMaxLevel is the test for that.
std::optional<VIPLevel> VIPManager::GetNextLevel(const VIPData& vip) const
{
    const RawVIPData* definition = FindDefinition(vip.ID);
    return definition ? std::optional(VipRules::LevelOf(*definition, vip.Level + 1)) : std::nullopt;
}

VIPLevel VIPManager::PrepareVipLevel(const VIPLevel& lastKnownVIPLevelData, int nextLevel) const
{
    return VipRules::Extrapolate(lastKnownVIPLevelData, nextLevel);
}

BigNumberModel VIPManager::GetLevelUpCost(const VIPData& vip) const
{
    const std::optional<VIPLevel> nextLevel = GetNextLevel(vip);
    return nextLevel ? GetLevelUpCost(vip, *nextLevel) : BigNumberModel::Zero;
}

BigNumberModel VIPManager::GetLevelUpCost(const VIPData& vip, const VIPLevel& nextLevel) const
{
    const RawVIPData* definition = FindDefinition(vip.ID);
    return definition ? VipRules::LevelUpCost(*definition, vip, nextLevel) : BigNumberModel::Zero;
}

bool VIPManager::CanLevelUp(const VIPData& vip) const
{
    // Judges the price alone; the maximum level is a separate question.
    return GetLevelUpCost(vip) <= Cards();
}

// Works on the roster's entry, so a caller may pass a copy from one of the lists. The balance is
// not tested, so for a paid level-up callers should ask CanLevelUp first.
void VIPManager::LevelUpVIP(const VIPData& vip, bool forFree)
{
    VIPData* entry = SignedEntry(vip.ID);
    if (!entry || IsMaxLevel(*entry))
        return;
    // This cannot be empty, because IsMaxLevel has already turned away VIPs without a definition.
    const VIPLevel nextLevel = GetNextLevel(*entry).value();
    // Must precede the writes below, since the price is worked out from the entry as it stands.
    const BigNumberModel price = GetLevelUpCost(*entry, nextLevel);
    entry->Level = nextLevel.Level;
    entry->LastLevelUpCost = price.ToString();
    // The refund grows by the price even when the level was free: "100" and a price of 50 give
    // 150, which a later retirement pays out.
    entry->Refund = (VipRules::Amount(entry->Refund) + price).ToString();
    if (!forFree)
        CurrentModel().PlatinumCards -= price;
    RebuildPerks();

    ReportMilestone(&MilestoneReporter::SendVipLevelupEvent, entry->ID, entry->Level);
    DeltaDNAManager::RecordEvent("vq_VipLevelUp", {{"vq_VipId", entry->ID},
                                                   {"vq_VipLevelUpPriceAmount", price.ToAnalytics()},
                                                   {"vq_VipLevelBoughtNumber", entry->Level},
                                                   {"vq_PcBalance", Cards().ToAnalytics()}});
    PlaySound(ECommonSounds::VipLevelUp);
    onVipsUpdate.Raise();
}

bool VIPManager::MaximumCapacityHasBeenReached() const
{
    // Signed VIPs count against the capacity, locked ones do not.
    return ActiveVipsCount() >= CurrentModel().MaxCapacity.Value();
}

int VIPManager::GetMaxCapacityIncreaseCost(int actualCapacity) const
{
    return VipRules::CapacityCost(CurrentConfig().GetMaxCapacityIncreaseCosts(), actualCapacity);
}

int VIPManager::GetMaxCapacityIncreaseCost() const
{
    return GetMaxCapacityIncreaseCost(CurrentModel().MaxCapacity.Value());
}

bool VIPManager::CanIncreaseCapacity() const
{
    return CurrentModel().HardCurrency.Value() >= GetMaxCapacityIncreaseCost();
}

void VIPManager::IncreaseMaxCapacity(bool forFree)
{
    if (!forFree && !CanIncreaseCapacity())
        return;
    // Paid before the capacity grows, because the cost is looked up by the current capacity and
    // would otherwise be that of the next step.
    if (!forFree)
        CurrentModel().HardCurrency -= GetMaxCapacityIncreaseCost();
    CurrentModel().MaxCapacity += 1;
}

// Gives the price in hard currency and writes the cards to be returned into the second argument.
// With 4 VIPs signed, the cards are the unlock cost for a count of 3 plus the refund gathered by
// this VIP's levels.
int VIPManager::GetRetireVipCost(const VIPData& vip, BigNumberModel& platinumCardsRefund) const
{
    platinumCardsRefund = GetUnlockVipCost(ActiveVipsCount() - 1) + VipRules::Amount(vip.Refund);
    return CurrentConfig().CalculateVIPDeactivationPrice(platinumCardsRefund.ToInt());
}

bool VIPManager::CanRetireVip(const VIPData& vip) const
{
    // Needed just for the call; the amount is not used.
    BigNumberModel refund;
    return CurrentModel().HardCurrency.Value() >= GetRetireVipCost(vip, refund);
}

void VIPManager::RetireVip(const VIPData& vip)
{
    VIPData* entry = SignedEntry(vip.ID);
    if (!entry || !CanRetireVip(*entry))
        return;
    IModel& model = CurrentModel();
    BigNumberModel refund;
    // Price and refund are fixed while the VIP is still signed, because both depend on the number
    // of signed VIPs.
    const int price = GetRetireVipCost(*entry, refund);
    model.HardCurrency -= price;
    model.PlatinumCards += refund;

    // The event has to come before Lock, which resets the level and the refund it reports.
    DeltaDNAManager::RecordEvent("vq_VipRetire", {{"vq_VipId", entry->ID},
                                                  {"vq_VipRetireLevel", entry->Level},
                                                  {"vq_VipRetirePriceAmount", price},
                                                  {"vq_VipRefundAmount", VipRules::Amount(entry->Refund).ToAnalytics()},
                                                  {"vq_HcBalance", model.HardCurrency.Value()},
                                                  {"vq_PcBalance", Cards().ToAnalytics()}});
    entry->Lock();
    // Rebuilt after Lock, so the retired VIP no longer contributes, and before listeners are told.
    RebuildPerks();
    onVipsUpdate.Raise();
}

} // namespace vantor
