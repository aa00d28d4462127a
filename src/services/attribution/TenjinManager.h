/*
 * Declares a manager whose callers may report every run and level, since the TrySend methods
 * decide by the exposed thresholds whether an event goes out. The other methods send
 * unconditionally.
 */
#pragma once

#include "core/startup/ManagerBase.h"

namespace vantor {

/// Tells marketing, by bare event names, of runs, levels, videos, gifts and invites. Runs and levels thin out as
/// they grow.
class TenjinManager final : public ManagerBase, public SceneInstance<TenjinManager> {
public:
    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

    void TrySendGamesRunsCountEvent(int count) const;
    void TrySendLevelUpEvent(int level) const;
    void SendStardVideoAdEvent() const { SendVideoAdEvent("started"); }
    void SendSuccessVideoAdEvent() const { SendVideoAdEvent("success"); }
    void SendCanceledVideoAdEvent() const { SendVideoAdEvent("canceled"); }
    void SendGiftToFriend() const { SendEvent("gift_to_fb_friend"); }
    void SendInviteFriend() const { SendEvent("invite_fb_friend"); }
    void SendEvent(const std::string& eventName) const;

private:
    bool CanSendGamesRunCountEvent(int count) const;
    void SendVideoAdEvent(std::string_view kind) const;
    void LogAdvertisingId();

    // Levels up to and including this one are each sent, as long as they stay below the maximum.
    int allCharacterLevelUpEventSendToLevel = 0;
    int characterLevelUpEventSendOffset = 0;
    int maximumTrackedCharacterLevel = 0;
    // Needs no sorting, because the largest entry is searched for.
    std::vector<int> whenSendEvent;
    int gamesRunOffset = 0;
    // Inclusive. Left at 0, it blocks every positive count, listed or not.
    int maxiumumTrackedGamesRunCount = 0;
};

} // namespace vantor
