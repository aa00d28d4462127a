/*
 * Keeps one player's whole saved state and turns it into the form that is written and back. In
 * play the plots, their progress and the building levels live in maps by key; only the lists
 * copied from them are among the saved fields. So PrepareForSave must run before a write and
 * RepairAfterLoad after a read, which fills gaps, bounds counts and rebuilds the maps. The
 * remaining methods work on the maps directly, and several add a record when the key has none.
 */
#include "model/LocalModel.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/serial/Codec.h"
#include "shop/loot/LootTableItemInstance.h"
#include "vips/VIPManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int CaseLevels = 4;
// An int ends at 2,147,483,647, so a count cut to this still has room for more than 1.1 billion in
// rewards.
constexpr int LargestCount = 1'000'000'000;

template <class Record>
std::vector<Record> Listed(const std::map<int, Record>& records)
{
    std::vector<Record> list;
    list.reserve(records.size());
    for (const auto& entry : records)
        list.push_back(entry.second);
    return list;
}

/// Of two records with one key, the later holds.
template <class Record, class... Args>
Record& Replace(std::map<int, Record>& records, int key, const Args&... args)
{
    // try_emplace leaves an existing record untouched, so the earlier one must go first.
    // References to it end here.
    records.erase(key);
    return records.try_emplace(key, args...).first->second;
}

/// A count at the top of its type would wrap round with the next reward. The bottom is left alone: it marks "none".
void BoundCounts(const FieldList& fields)
{
    for (const Field& field : fields) {
        if (int* count = field.As<int>())
            *count = std::min(*count, LargestCount);
        else if (auto* watched = field.As<Property<int>>())
            watched->Set(std::min(watched->Value(), LargestCount));
        else
            BoundCounts(field.Fields());
    }
}

template <class Record>
void BoundCounts(std::vector<Record>& records)
{
    for (Record& record : records)
        BoundCounts(FieldsOf(record));
}

} // namespace

std::unique_ptr<LocalModel> LocalModel::NewPlayer()
{
    const DateTime now = DeviceClock::Now();
    auto model = std::make_unique<LocalModel>();
    // Must come before the lines below: it clears the maps, which would drop the first plot, and
    // puts "Step0" into the empty tutorial step.
    model->RepairAfterLoad();
    model->SoftCurrency.Set(CurrentConfig().GetStartSC());
    // Key 0, then the record's own arguments: plot 0, building template 0, construction level 1.
    // Staff stays at 0.
    model->PlotDatas.try_emplace(0, 0, 0, 1);
    model->VanityCaseLv1Amount.Set(1);
    model->ShootingDayLastFreeBoost = now.AddYears(-10);
    model->lastTimeDailyTaken.Set(now.AddYears(-10));
    model->TimedOfferLastPurchase.Set(DateTime::Min());
    model->ActualTutorialStep = "TUT_RC6_Step0";
    model->GamesRunCounter.Set(0);
    DeltaDNAParameters& stamps = model->DeltaDNAParam;
    stamps.GameStartedTime = stamps.BrandDealActiveWindowTime = now;
    stamps.TutorialStepActivateTime = stamps.SpecialOfferWindowActivateTime = now;
    return model;
}

void LocalModel::PrepareForSave()
{
    // These are copies in key order. A change to a map after this call reaches the save only
    // through the next call.
    _serializedMapPlotData = Listed(PlotDatas);
    _serializedBuildingProgressData = Listed(BuildingProgress);
    _serializedBuildingsLevelsData = Listed(BuildingsLevels);
}

void LocalModel::RepairAfterLoad()
{
    if (ActualTutorialStep.empty())
        ActualTutorialStep = "Step0";
    // Only a wholly empty map is filled; one that holds a single type is kept as it was read.
    if (Upgrades.empty())
        Upgrades = {{Rule::EUpgradeType::SC, {}}, {Rule::EUpgradeType::Fame, {}}};
    std::erase(ActivePerks, nullptr);
    // A save without its first start would count the player's days from year 1; its last save is the best guess.
    if (DeltaDNAParam.GameStartedTime == DateTime::Min())
        DeltaDNAParam.GameStartedTime =
            LastSaveTime.Value() != DateTime::Min() ? LastSaveTime.Value() : DeviceClock::Now();
    // Bounding comes before the maps are rebuilt, because the plots and levels below are copied
    // from the lists.
    BoundCounts(FieldsOf(*this));
    BoundCounts(_serializedMapPlotData);
    BoundCounts(_serializedBuildingsLevelsData);

    PlotDatas.clear();
    BuildingProgress.clear();
    BuildingsLevels.clear();
    for (const MapPlotData& plot : _serializedMapPlotData)
        Replace(PlotDatas, plot.plotID, plot).Revitalize();
    for (const BuildingProgressData& progress : _serializedBuildingProgressData) {
        BuildingProgressData& loaded = Replace(BuildingProgress, progress.plotID, progress);
        loaded.Revitalize();
        loaded.InitForObserve();
    }
    // Levels are built anew from their three saved values instead of being copied as a record.
    for (const BuildingLevelData& level : _serializedBuildingsLevelsData)
        Replace(BuildingsLevels, level.buildingTemplateID, level.buildingTemplateID, level.Blueprints.Value(),
                level.Level.Value());
}

MapPlotData& LocalModel::GetOrCreateMapPlotData(int plotID)
{
    // An existing record is returned unchanged. A new one starts without a building, so asking for
    // a plot also adds it to the map.
    return PlotDatas.try_emplace(plotID, plotID).first->second;
}

BuildingProgressData& LocalModel::GetOrCreateBuildingProgressData(int plotID)
{
    return BuildingProgress.try_emplace(plotID, plotID).first->second;
}

void LocalModel::ResetBuildingProgress()
{
    for (auto& entry : BuildingProgress)
        entry.second.Zero();
    // upper_bound(0) is the first key above 0: of plots 0, 3 and 7, the last two are erased and
    // plot 0 keeps its zeroed record.
    BuildingProgress.erase(BuildingProgress.upper_bound(0), BuildingProgress.end());
}

bool LocalModel::BuildingExsistOnMap(int buildingID) const
{
    return std::ranges::any_of(PlotDatas,
                               [=](const auto& plot) { return plot.second.buildingTemplateID.Value() == buildingID; });
}

void LocalModel::FastForwardTime(int hours)
{
    // Goes through all twelve plots, 0 to 11, and creates missing progress where a building
    // stands. SkipTime below touches only progress that exists already, and does not ask for a
    // building.
    for (int plotID = 0; plotID < PlotsInACity; ++plotID)
        if (GetOrCreateMapPlotData(plotID).HasBuilding())
            GetOrCreateBuildingProgressData(plotID).SkipHours(hours);
}

void LocalModel::SkipTime(int hoursToSkip)
{
    for (auto& entry : BuildingProgress)
        entry.second.SkipHours(hoursToSkip);
}

EBrandDealType LocalModel::GetActiveBrandDeal()
{
    // The comparison is strict, so a deal still runs at the very moment it ends. Asking later
    // changes the stored type too.
    if (TimeBrandDealActiveTo.Value() < TimeManager::GetNow())
        ActiveBrandDealType.Set(EBrandDealType::None);
    return ActiveBrandDealType.Value();
}

Property<int>* LocalModel::GetCountOfBoxes(int level)
{
    Property<int>* const counts[] = {&VanityCaseLv1Amount, &VanityCaseLv2Amount, &VanityCaseLv3Amount,
                                     &VanityCaseLv4Amount};
    // Levels start at 1 and the array at 0: level 3 gives counts[2].
    if (level >= 1 && level <= CaseLevels)
        return counts[level - 1];
    Log::Warning("Wrong level of boxes ({}) given", level);
    return nullptr;
}

void LocalModel::IncreaseCountOfBoxes(int level, int by)
{
    // Checked here as well, so that a level without a counter is passed over quietly.
    // GetCountOfBoxes would warn and return the null that is dereferenced below.
    if (level >= 1 && level <= CaseLevels)
        *GetCountOfBoxes(level) += by;
}

bool LocalModel::IsBuildingTierUnlocked(EBuildingCategory category) const
{
    return std::ranges::any_of(BuildingsLevels, [category](const auto& entry) {
        // The definition is asked for a category only once it is known to have the building, as a
        // save may hold a template that the definition lacks.
        return entry.second.Level.Value() > 0 && CurrentConfig().BuildingExists(entry.first) &&
               CurrentConfig().GetBuildingCategory(entry.first) == category;
    });
}

void LocalModel::AddBlueprintsToAll(int howMuch)
{
    // Only buildings with a record gain blueprints; none are created here.
    for (auto& entry : BuildingsLevels)
        entry.second.Blueprints += howMuch;
}

void LocalModel::ResetBuildingLevels()
{
    for (auto& entry : BuildingsLevels)
        entry.second.Reset();
}

void LocalModel::ConsumeLootTableItem(const LootTableItemInstance& item)
{
    // The shared rewards come first; cases and VIPs are added only here, so replaying an item on a
    // ShortModel leaves both alone.
    IShortModel::ConsumeLootTableItem(item);
    IncreaseCountOfBoxes(CaseLevelOf(item.ItemType), item.AmountAsInt);
    if (item.ItemType == ELootTableItemType::VIP)
        VIPManager::Instance().AddOrLevelUpVIP(item);
}

} // namespace vantor
