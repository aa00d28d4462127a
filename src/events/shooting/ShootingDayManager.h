#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/base/DateTime.h"
#include "engine/scene/SceneInstance.h"
#include "shop/ads/WatchAdTransaction.h"

namespace vantor {

class ShootingDayPresenter;

/// The shooting day multiplies the income of every building for some hours. It is started or extended for a video,
/// or for free once per cooldown.
class ShootingDayManager final : public ManagerBase, public SceneInstance<ShootingDayManager> {
public:
    /// A boost can be offered: the game is online, and has a video.
    Property<bool> IsAvaiable;
    Property<bool> IsActive;
    /// The film set has opened its popup at some time.
    Property<bool> PointerClick;
    Property<bool> IsTutotiral;
    /// The multiplier of the boost that runs, or ran last.
    Property<float> CurrentBonus;
    Ref<ShootingDayPresenter> presenter;

    /// The multiplier that a start or an extension would bring now.
    static int BoostMultiplier();
    /// The most time that an extension leaves on the clock.
    static TimeSpan TimeCap();
    /// By the game's clock, and negative once the boost has ended.
    static TimeSpan TimeLeft();
    static bool CheckForFreeMovies();

    /// The popup's confirmation.
    void WatchAdToActivateShootingDay();
    /// Starts or extends the boost, at no cost.
    void OkPopupClickAction();
    void RegisterPresenter(ShootingDayPresenter& filmSet);

    // For the developer console.
    void ForceEnableFreeMovies();
    void ForceMoviesEnd();

    void Init(bool retry) override;

private:
    void Bind();
    void OnActivityChanged(bool active);
    void CheckExpiry();
    void ActivateShootingDay();
    void ExtendShootingDay();
    void RunBoostFor(TimeSpan duration);

    std::unique_ptr<WatchAdTransaction> watchAdTransaction;
    /// Only while the boost runs.
    Subscription clock;
};

} // namespace vantor
