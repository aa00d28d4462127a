#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "platform/ads/RewardedVideoAgent.h"

namespace vantor {

enum class EKey : int;
enum class EServiceMode : int;

/// The built-in video network: a short clip of our own, which pays when it has been watched to its end.
/// As the service "ads" it can fail to play, cancel as an impatient player would, or stall and so have no video.
class HouseVideoAgent final : public Component, public RewardedVideoAgent {
public:
    void init(const std::string& appKey, const std::string& adUnit) override;
    void setConsent(bool consent) override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo() override;
    void onApplicationPause(bool value) override { paused = value; }

    void Expose(Bindings& bindings) override;

private:
    Routine Show(EServiceMode mode);
    Routine Play(Ref<Node> screen);
    void OnKey(EKey key);

    Prefab clip;
    float length = 6;
    std::string placement;
    RoutineHandle showing;
    bool paused = false;
    bool closeRequested = false;
};

} // namespace vantor
