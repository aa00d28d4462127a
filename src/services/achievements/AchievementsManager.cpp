/*
 * Turns changes in the player's model into achievement reports. OnCreate picks the backend and
 * Start launches the StartUp routine, which waits for the other managers before BindReporters sets
 * the watches. Each watch ends in ReportAchievement, and a rule may hold many times over:
 * GamesService drops the ids it has already reported.
 */
#include "services/achievements/AchievementsManager.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/startup/Service.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "platform/device/Device.h"
#include "services/achievements/GPGSIds.h"

namespace vantor {
namespace {

using namespace GPGSIds;

// Covers plots 0 to 11, among them 1, 6 and 11, which also have achievements of their own.
constexpr int PlotsWatched = 12;

} // namespace

VANTOR_COMPONENT(AchievementsManager);

std::unique_ptr<IAchievementBackend> AchievementsManager::ObtainAchievementBackend()
{
    auto chosen = std::make_unique<AchievementBackendGooglePlayImpl>(platform);
    chosen->Log = Device::IsDevelopmentEnvironment();
    chosen->Init();
    return chosen;
}

void AchievementsManager::OnCreate()
{
    // Replaces the null backend, which has taken any calls until now.
    backend = ObtainAchievementBackend();
    backend->OnAwake();
}

void AchievementsManager::Start()
{
    StartRoutine(StartUp());
}

Routine AchievementsManager::StartUp()
{
    // Registered before the wait, so other code can reach the manager while the rest still starts.
    Service<AchievementsManager>::SetImplementation(*this, true);
    // Looks once a second, as the models that the reporters watch must be there first.
    while (!InitGameBehaviour::AllManagersInitialized.Value())
        co_await Seconds(1);
    // If either manager is missing, nothing is bound, and the activation below still runs.
    BindReporters(ModelManager::FindInstance(), ConfigProviderManager::FindInstance());
    backend->AfterActivation();
    platform.Authenticate([](bool success) { Log::Info("<Achievements> auth : {}", success); });
}

bool AchievementsManager::BindReporters(ModelManager* modelProv, const ConfigProviderManager* configProv)
{
    if (!modelProv || !configProv)
        return false;
    IModel& model = modelProv->Model();
    // The rules are independent: a player found at level 25 meets those for 5, 10 and 25 together.
    ReportFrom(model.ExperienceLevel, 5, achievement_rookie);
    ReportFrom(model.ExperienceLevel, 10, achievement_recognized);
    ReportFrom(model.ExperienceLevel, 25, achievement_well_known);
    ReportFrom(model.ExperienceLevel, 50, achievement_trendsetter);

    // Skip(1) passes over the value held at binding, so loading a saved game does not count as
    // earning. The threshold is compared with the running total, which spending does not lower.
    Watch(Observe(model.SoftCurrency).Skip(1), [this, &model, fortune = BigNumberModel("1 ee")] {
        ReportAchievement(achievement_first_dollar);
        if (model.DeltaDNAParam.TotalSC >= fortune)
            ReportAchievement(achievement_break_the_bank);
    });

    // A template id of 0 or more counts as a building, so a negative one reports nothing.
    ReportFrom(model.GetOrCreateMapPlotData(1).buildingTemplateID, 0, achievement_first_property);
    ReportFrom(model.GetOrCreateMapPlotData(6).buildingTemplateID, 0, achievement_gain_ground);
    ReportFrom(model.GetOrCreateMapPlotData(11).buildingTemplateID, 0, achievement_beauty_empire);
    for (int plotID = 0; plotID < PlotsWatched; ++plotID)
        BindPlot(model.GetOrCreateMapPlotData(plotID), model.DeltaDNAParam.Rebuilds);
    return true;
}

void AchievementsManager::ReportFrom(const Property<int>& value, int least, const char* id)
{
    // Nothing is skipped here, so progress that already meets the rule at binding is reported too.
    // The id is kept as a bare pointer and must outlive the watch, as the constants do.
    Watch(Observe(value).Where([least](int now) { return now >= least; }), [this, id] { ReportAchievement(id); });
}

void AchievementsManager::BindPlot(const MapPlotData& plot, const int& rebuilds)
{
    ReportFrom(plot.staffLevel, 1000, achievement_booming_business);
    ReportFrom(plot.staffLevel, 2000, achievement_nose_to_the_grindstone);
    ReportFrom(plot.constructionLevel, 1000, achievement_designer);
    ReportFrom(plot.constructionLevel, 2000, achievement_trailblazer);
    // The counter is held by reference and read at each change of building, so the model must
    // outlive the watch. At 100 rebuilds both rules hold.
    Watch(Observe(plot.buildingTemplateID).Skip(1), [this, &rebuilds] {
        if (rebuilds >= 50)
            ReportAchievement(achievement_dont_get_attached);
        if (rebuilds >= 100)
            ReportAchievement(achievement_hard_sell);
    });
}

} // namespace vantor
