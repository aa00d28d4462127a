#pragma once

#include "core/startup/ManagerBase.h"

#include <deque>

namespace vantor {

class DeltaBasePopup;
class RemoteMessage;

/// Asks the analytics service for image messages, and holds them until the game lets them through.
class DeltaPopupsManager final : public ManagerBase, public SceneInstance<DeltaPopupsManager> {
public:
    static constexpr float CHECK_INTERVAL = 15;

    void Init(bool retry) override;
    void ShowImageWhenNoPopup(std::shared_ptr<RemoteMessage> message);

    void Expose(Bindings& bindings) override;

private:
    void Update() override;

    std::vector<Ref<DeltaBasePopup>> requestOnStart;
    std::vector<Ref<DeltaBasePopup>> requestPeriodically;

    std::deque<std::shared_ptr<RemoteMessage>> popupsInQueue;
    /// Raised after the welcome popup, or at the end of the tutorial.
    bool showPopups = false;
};

} // namespace vantor
