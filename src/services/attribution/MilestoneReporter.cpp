/*
 * Turns game milestones into named events with text parameters and gives them to whichever
 * services are in the scene. A caller picks one of the Send...Event methods through
 * ReportMilestone, which runs it on each reporter from All. The method builds its parameters, Send
 * adds the service's prefix, and the virtual TrackEvent delivers the result.
 */
#include "services/attribution/MilestoneReporter.h"

#include "core/time/TimeManager.h"
#include "model/ModelManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/social/FacebookManager.h"

namespace vantor {
namespace {

using std::to_string;

MilestoneReporter::Parameters Describe(const MapPlotData& plot)
{
    return {{"plot_id", to_string(plot.plotID)},
            {"building_id", to_string(plot.buildingTemplateID.Value())},
            {"staff_level", to_string(plot.staffLevel.Value())},
            {"construction_level", to_string(plot.constructionLevel.Value())}};
}

} // namespace

std::vector<MilestoneReporter*> MilestoneReporter::All()
{
    // The order of this list is the order of reporting. A service absent from the scene yields
    // null and is erased, so callers can use each pointer unchecked, and the list may be empty.
    std::vector<MilestoneReporter*> all{FacebookManager::FindInstance(), AppsFlyerManager::FindInstance()};
    std::erase(all, nullptr);
    return all;
}

void MilestoneReporter::Send(const std::string& name, const Parameters& parameters)
{
    // Keys get the prefix as well as the name: with "af_", the event "vip_unlocked" carries
    // "af_vip_id". Callers therefore pass bare names.
    Parameters prefixed;
    for (const auto& [key, value] : parameters)
        prefixed[prefix + key] = value;
    TrackEvent(prefix + name, prefixed);
}

void MilestoneReporter::SendTutorialStepEvent(const std::string& stepName)
{
    // The model must hold the step's activation time by now. The division drops fractions, so 7.9
    // seconds are reported as "7".
    const TimeSpan taken = TimeManager::GetNow() - CurrentModel().DeltaDNAParam.TutorialStepActivateTime;
    Send("tutorial_step_finished",
         {{"tutorial_step_name", stepName}, {"tutorial_step_time", to_string(taken.Ticks / TimeSpan::TicksPerSecond)}});
}

void MilestoneReporter::SendLevelupEvent(int level)
{
    Send(levelEvent, {{"level", to_string(level)}});
}

void MilestoneReporter::SendResetEvent(int resetNumber, const BigNumberModel& fame)
{
    Send("map_reset", {{"reset_number", to_string(resetNumber)}, {"fame", fame.ToString()}});
}

void MilestoneReporter::SendConstructionLevelIncreaseEvent(const MapPlotData& plot)
{
    Send("construction_levelup", Describe(plot));
}

void MilestoneReporter::SendStaffLevelIncreaseEvent(const MapPlotData& plot)
{
    Send("staff_levelup", Describe(plot));
}

void MilestoneReporter::SendBuildingUnlockedEvent(const std::string& buildingID)
{
    Send("building_unlocked", {{"building_id", buildingID}});
}

void MilestoneReporter::SendBuildingLevelupEvent(const std::string& buildingID, int level)
{
    Send("building_levelup", {{"building_id", buildingID}, {"building_level", to_string(level)}});
}

void MilestoneReporter::SendVipUnlockedEvent(const std::string& vipID)
{
    Send("vip_unlocked", {{"vip_id", vipID}});
}

void MilestoneReporter::SendVipLevelupEvent(const std::string& vipID, int level)
{
    Send("vip_levelup", {{"vip_id", vipID}, {"vip_level", to_string(level)}});
}

void MilestoneReporter::SendSuccessVideoAdEvent()
{
    Send("ad_view", {});
}

} // namespace vantor
