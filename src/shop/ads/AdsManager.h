#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/reactive/Event.h"
#include "engine/scene/SceneInstance.h"
#include "shop/ads/WatchAdTransaction.h"

namespace vantor {

/// Turns the video network's callbacks into events. Features pay for a video through a `WatchAdTransaction`.
class AdsManager final : public ManagerBase, public SceneInstance<AdsManager> {
public:
    /// A video ends with one of these three.
    static inline Event<> RaiseSuccess;
    static inline Event<> RaiseCancelled;
    static inline Event<> RaiseError;
    /// The reward has been earned, but the video is still open.
    static inline Event<> RaiseFinished;
    static inline Event<> AdStarted;
    /// The moment for buttons to ask `isRewardeVideoReady` again.
    static inline Event<> OnVideoAdReady;

    /// Videos are always offered; one that cannot be shown ends in an error.
    static bool isRewardeVideoReady() { return true; }
    /// Asks at once, and then twice a second.
    static Routine UntilVideoIsReady();

    void ShowRewardedAd();
    /// Runs a transaction for a caller, such as a popup, that may be gone before the result.
    void WatchAd(std::string_view name, std::function<void(bool success)> onResult);

    void OnRewardedAdLoadSuccess();
    void OnRewardedAdLoadFail(const std::string& error);
    void OnRewardedAdStarted();
    void OnRewardedAdRewardedSuccess();
    void OnRewardedAdClosed();

    void Init(bool) override { initializationState.Set(EManagerInitState::Initialized); }

private:
    /// Whether the reward has come for the video being shown.
    bool onCloseRaiseSuccess = false;
    std::unique_ptr<WatchAdTransaction> lastWatched;
};

} // namespace vantor
