/*
 * Shows reset count, signed VIPs and total income on a panel that slides in, stays a moment and
 * slides out. The numbers are read from the model once per showing and do not follow later
 * changes.
 */
#include "ui/system/StatisticPopup.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float StaySeconds = 1.5f;

} // namespace

VANTOR_COMPONENT(StatisticPopup);

void StatisticPopup::Expose(Bindings& bindings)
{
    SlidingPanel::Expose(bindings);
    EXPOSE_FIELDS(reset, vips, income);
}

void StatisticPopup::ShowStatisticPopup()
{
    const IModel& model = CurrentModel();
    const std::vector<VIPData>& roster = model.UnlockedVips;
    const auto signedVips =
        std::count_if(roster.begin(), roster.end(), [](const VIPData& vip) { return vip.Unlocked; });
    reset->Set(std::to_string(model.ResetCounter.Value()));
    // The roster holds locked VIPs too, so 3 signed out of 12 reads "3/12".
    vips->Set(FormatText("{0}/{1}", signedVips, roster.size()));
    income->Set(model.DeltaDNAParam.TotalSC.ToString());

    GetNode().SetActive(true);
    // A slide that is still running is stopped first; otherwise two routines would move the same
    // panel.
    anim.Stop();
    anim = StartRoutine(SlideInAndOut(StaySeconds));
}

void UIBasicActions::ShowStatiscticPopup()
{
    // While a popup is active the request is dropped, not postponed.
    if (!UIManager::Instance().IsActiveAnyPopup.Value())
        Statistic->ShowStatisticPopup();
}

} // namespace vantor
