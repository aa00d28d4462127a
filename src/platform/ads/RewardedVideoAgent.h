#pragma once

#include "engine/reactive/Event.h"

#include <string>

namespace vantor {

/// What the game needs of a rewarded-video network. Its events come on the main thread, on later frames.
class RewardedVideoAgent {
public:
    virtual ~RewardedVideoAgent() = default;

    Event<> Opened;
    Event<> Started;
    /// With the placement's name.
    Event<std::string> Rewarded;
    Event<> Ended;
    Event<> Closed;
    /// With a description and a code.
    Event<std::string, int> ShowFailed;

    virtual void init(const std::string& appKey, const std::string& adUnit) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;
    virtual void onApplicationPause(bool paused) = 0;
};

} // namespace vantor
