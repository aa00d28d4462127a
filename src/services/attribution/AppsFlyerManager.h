#pragma once

#include "core/startup/ManagerBase.h"
#include "services/attribution/MilestoneReporter.h"

namespace vantor {

/// Tells marketing of the player's milestones, so that installs can be tied to what followed.
class AppsFlyerManager final : public ManagerBase, public MilestoneReporter, public SceneInstance<AppsFlyerManager> {
public:
    AppsFlyerManager() : MilestoneReporter("af_", "level_achieved") {}

    void Init(bool retry) override;
    void TrackEvent(const std::string& eventName, const Parameters& eventParams) override;
};

} // namespace vantor
