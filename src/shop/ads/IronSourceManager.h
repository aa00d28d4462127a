#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

class RewardedVideoAgent;

/// Starts the video network, which is a component of the same node, and relays its events to `AdsManager`.
class IronSourceManager final : public ManagerBase, public SceneInstance<IronSourceManager> {
public:
    RewardedVideoAgent& Agent() const;
    void Init(bool retry) override;

private:
    void Start() override;
    void OnPause() override;
    void OnResume() override;
};

} // namespace vantor
