/*
 * Writes an activated deal's type, its bonus's end and the end of the block on activations to the
 * model, then reports the activation for experience.
 */
#include "events/deals/ActivateBrandDealCommand.h"

#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "events/deals/BrandDealManager.h"
#include "model/ModelManager.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {

// When no row of the schedule is sound, the deal stands in for the following one, and its own next
// start ends the block.
ActivateBrandDealCommand::ActivateBrandDealCommand(const BrandDealData& deal)
    : CommandBase(CommandRequirement::ForBrandDealActivate()),
      deal(deal),
      next(BrandDealManager::FindNextBrandDeal(CurrentConfig().Data().brandDeals, TimeManager::GetNow()).value_or(deal))
{
}

void ActivateBrandDealCommand::_Execute()
{
    IModel& model = CurrentModel();
    // A defined duration counts from the activation: 60 minutes started at 12:50 run until 13:50,
    // even if the window closes at 13:00.
    model.TimeBrandDealActiveTo.Set(deal.IsBonusDurationDefined ? TimeManager::GetNow() + deal.BonusDuration
                                                                : deal.WindowEnd());
    model.TimeBrandDealNotAvailableTill.Set(next.NextOccurence);
    model.ActiveBrandDealType.Set(deal.DealType);
    ExperienceManager::Instance().ExperienceBonusEvent(EExperienceBonusEvent::BrandDealEnabling, nullptr, true);
}

} // namespace vantor
