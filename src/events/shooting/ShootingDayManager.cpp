/*
 * Starts, extends and ends an income boost that is kept in two places: a perk with the multiplier,
 * and an expiry time in the model. A confirmation enters at WatchAdToActivateShootingDay and
 * reaches OkPopupClickAction at once if a free boost is due, otherwise after a successful video.
 * That method picks a start or an extension, RunBoostFor writes both places, and CheckExpiry
 * brings IsActive up to date. While IsActive is true, a clock subscription repeats that check.
 */
#include "events/shooting/ShootingDayManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "events/shooting/ShootingDayPresenter.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "model/perks/PerkFactory.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/ads/AdsManager.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {
namespace {

constexpr std::string_view WATCH_AD_TRANS_NAME = "MOVIES";
/// The arrow over the film set counts confirmations up to here.
constexpr int LastArrow = 4;

// Returns null when there is no perk configuration, so callers must test the result.
PerkPtr FindBoostPerk()
{
    const PerkConfig* perks = PerkConfig::Current();
    return perks ? perks->FindPerk(EPerkName::ShootingDay) : nullptr;
}

// Call this after RunBoostFor: the time left is read here, and is meant to include the minutes
// just added.
void Report(int minutes, EExperienceBonusEvent experience)
{
    const int minutesLeft = SaturatingCast<int>(ShootingDayManager::TimeLeft().TotalMinutes());
    DeltaDNAManager::RecordEvent("vq_TheMoviesActivate",
                                 {{"vq_TheMoviesExtendTime", minutes}, {"vq_TheMoviesTimeLeft", minutesLeft}});
    ExperienceManager::Instance().ExperienceBonusEvent(experience, nullptr, true);
}

} // namespace

VANTOR_COMPONENT(ShootingDayManager);

int ShootingDayManager::BoostMultiplier()
{
    const bool boughtOffer = CurrentModel().SpecialOfferDeliveriesProfitsActive.Value();
    return CurrentConfig().GetShootingDayBaseBonus() * (boughtOffer ? 2 : 1);
}

// With a cap of 240 minutes in the configuration, the LongerBonus deal gives 480.
TimeSpan ShootingDayManager::TimeCap()
{
    const bool longer = CurrentModel().GetActiveBrandDeal() == EBrandDealType::LongerBonus;
    return TimeSpan::FromMinutes(CurrentConfig().GetShootingDayTimeCap() * (longer ? 2.0 : 1.0));
}

TimeSpan ShootingDayManager::TimeLeft()
{
    return CurrentModel().ShootingDayExpiredTime - TimeManager::GetNow();
}

// The field holds the moment from which the next boost is free, not the moment of the last one,
// since it is set to the time of use plus the cooldown.
bool ShootingDayManager::CheckForFreeMovies()
{
    return CurrentModel().ShootingDayLastFreeBoost <= DeviceClock::Now();
}

void ShootingDayManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
    Watch(IsActive, [this](bool active) { OnActivityChanged(active); });
    Watch(InitGameBehaviour::WhenReady(), [this] { Bind(); });
}

void ShootingDayManager::Bind()
{
    const auto checkAvailability = [this] {
        IsAvaiable.Set(ModelManager::Instance().LastRemoteSaveSucceed.Value() && AdsManager::isRewardeVideoReady());
    };
    Watch(ModelManager::Instance().LastRemoteSaveSucceed, checkAvailability);
    Watch(AdsManager::OnVideoAdReady, checkAvailability);
    CheckExpiry();
}

void ShootingDayManager::RegisterPresenter(ShootingDayPresenter& filmSet)
{
    presenter = filmSet;
}

void ShootingDayManager::CheckExpiry()
{
    // If a saved boost is still running when the game starts, IsActive is still false, and
    // CurrentBonus is restored from the perk before IsActive changes.
    const bool runs = CurrentModel().ShootingDayExpiredTime >= DeviceClock::Now();
    // The badge reads the multiplier when it hears that the boost runs.
    if (const PerkPtr perk = runs && !IsActive.Value() ? FindBoostPerk() : nullptr)
        CurrentBonus.Set(perk->IncomeValueMultiplier);
    IsActive.Set(runs);
}

void ShootingDayManager::OnActivityChanged(bool active)
{
    clock = active ? TimeManager::Instance().Now.Subscribe([this] { CheckExpiry(); }) : Subscription();
}

void ShootingDayManager::WatchAdToActivateShootingDay()
{
    if (CheckForFreeMovies()) {
        OkPopupClickAction();
        // With a cooldown of 480 minutes, a free boost taken at 10:00 makes the next one free at
        // 18:00.
        CurrentModel().ShootingDayLastFreeBoost =
            DeviceClock::Now().AddMinutes(CurrentConfig().GetShootingDayFreeBoostCooldown());
        return;
    }
    // Kept in a member because the outcome arrives after this method has returned. The watcher is
    // attached before Start, so that an early outcome is not missed.
    watchAdTransaction = std::make_unique<WatchAdTransaction>(WATCH_AD_TRANS_NAME);
    Watch(watchAdTransaction->Outcome(), [this](bool success) {
        if (success)
            OkPopupClickAction();
    });
    watchAdTransaction->Start();
}

void ShootingDayManager::OkPopupClickAction()
{
    // The count stops at 4, and the film set shows its arrow from 1 to 3, so the fourth
    // confirmation removes the arrow for good.
    if (Property<int>& confirmations = CurrentModel().ArrowCounterForShootingDay; confirmations.Value() < LastArrow)
        confirmations += 1;
    if (TimeLeft() > TimeSpan())
        ExtendShootingDay();
    else
        ActivateShootingDay();
    // Needed after a start: the clock subscription exists only while IsActive is true, so no tick
    // would set it.
    CheckExpiry();
}

void ShootingDayManager::ActivateShootingDay()
{
    const int minutes = CurrentConfig().GetShootingDayActivationTime();
    RunBoostFor(TimeSpan::FromMinutes(minutes));
    Report(minutes, EExperienceBonusEvent::ShootingDayEnabling);
}

// An extension never passes the cap, and never shortens a boost that a brand deal has taken beyond it.
void ShootingDayManager::ExtendShootingDay()
{
    const int minutes = CurrentConfig().GetShootingDayExtensionTime();
    // With a cap of 180 and an extension of 120, 100 minutes left become min(220, 180) = 180,
    // while 200 minutes left stay 200.
    const TimeSpan remaining = TimeLeft();
    RunBoostFor(std::max(remaining, std::min(remaining + TimeSpan::FromMinutes(minutes), TimeCap())));
    Report(minutes, EExperienceBonusEvent::ShootingDayExtending);
}

void ShootingDayManager::RunBoostFor(TimeSpan duration)
{
    // Comes before the perk is touched, so the snapshot is taken under the old multiplier.
    ModelManager::Instance().SnapshotAllPlots();
    const auto multiplier = static_cast<float>(BoostMultiplier());
    PerkPtr perk = FindBoostPerk();
    // An existing perk is changed in place. Its multiplier is set again on an extension too, so an
    // offer bought during a boost takes effect then.
    if (perk) {
        perk->IncomeValueMultiplier = multiplier;
        perk->ExpireTime = TimeManager::GetNow() + duration;
        PerkConfig::Current()->UpdatePerks();
    } else {
        perk = PerkFactory::CreateIncomePerk(multiplier, duration);
        perk->PerkName = EPerkName::ShootingDay;
        perk->ConcerningType = EConcerningType::All;
        PerkConfig::Publish({perk});
    }
    // Copied from the perk, so that both expiry times agree even when the factory has set the
    // perk's.
    CurrentModel().ShootingDayExpiredTime = perk->ExpireTime;
    CurrentBonus.Set(multiplier);
}

void ShootingDayManager::ForceEnableFreeMovies()
{
    if (!CheckForFreeMovies())
        CurrentModel().ShootingDayLastFreeBoost =
            DeviceClock::Now().AddMinutes(-CurrentConfig().GetShootingDayFreeBoostCooldown());
}

// Moves the expiry to the present and removes the perk, but leaves IsActive to the next
// CheckExpiry.
void ShootingDayManager::ForceMoviesEnd()
{
    DateTime& expiry = CurrentModel().ShootingDayExpiredTime;
    if (expiry <= DeviceClock::Now())
        return;
    expiry = DeviceClock::Now();
    if (const PerkPtr perk = FindBoostPerk())
        PerkConfig::Current()->RemovePerk(perk);
}

} // namespace vantor
