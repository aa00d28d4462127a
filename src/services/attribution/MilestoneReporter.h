#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantor {

class BigNumberModel;
struct MapPlotData;

/// A service that is told of the player's milestones. All hear the same, each under a prefix of its own:
///
///     ReportMilestone(&MilestoneReporter::SendVipUnlockedEvent, vip.ID);
class MilestoneReporter {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~MilestoneReporter() = default;

    /// Those of the scene, in the order in which they are told.
    static std::vector<MilestoneReporter*> All();

    void SendTutorialStepEvent(const std::string& stepName);
    void SendLevelupEvent(int level);
    void SendResetEvent(int resetNumber, const BigNumberModel& fame);
    void SendConstructionLevelIncreaseEvent(const MapPlotData& plot);
    void SendStaffLevelIncreaseEvent(const MapPlotData& plot);
    void SendBuildingUnlockedEvent(const std::string& buildingID);
    void SendBuildingLevelupEvent(const std::string& buildingID, int level);
    void SendVipUnlockedEvent(const std::string& vipID);
    void SendVipLevelupEvent(const std::string& vipID, int level);
    void SendSuccessVideoAdEvent();

    virtual void TrackEvent(const std::string& eventName, const Parameters& eventParams) = 0;

protected:
    /// The services disagree on the name of one event.
    MilestoneReporter(std::string prefix, std::string levelEvent)
        : prefix(std::move(prefix)), levelEvent(std::move(levelEvent))
    {
    }

private:
    void Send(const std::string& name, const Parameters& parameters);

    std::string prefix;
    std::string levelEvent;
};

template <class Operation, class... Args>
void ReportMilestone(Operation operation, const Args&... args)
{
    for (MilestoneReporter* reporter : MilestoneReporter::All())
        (reporter->*operation)(args...);
}

} // namespace vantor
