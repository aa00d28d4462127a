/*
 * Turns changes of the player's resources into running totals and analytics events. Each resource
 * is observed as pairs of previous and current value, so both helpers work from differences and
 * never need to know what caused a change. The totals count gains alone, while the events cover
 * both directions. The watches hold references into the model, so the model has to outlive the
 * owner.
 */
#include "ui/hud/ResourceAnalytics.h"

#include "engine/reactive/Owner.h"
#include "engine/reactive/Stream.h"
#include "model/LocalModel.h"
#include "services/analytics/DeltaDNAManager.h"

namespace vantor {
namespace {

// This overload lets the event template send a big number and a plain int through the same call.
std::int64_t Reported(const BigNumberModel& amount)
{
    return amount.ToAnalytics();
}

int Reported(int amount)
{
    return amount;
}

template <class Amount>
void SumGains(Owner& owner, const Property<Amount>& resource, Amount& total)
{
    owner.Watch(Observe(resource).Pairwise(), [&total](const std::pair<Amount, Amount>& change) {
        // Spending leaves the total alone: going from 10 to 15 and then to 12 adds 5, not 2.
        if (change.first < change.second)
            total += change.second - change.first;
    });
}

template <class Amount>
void ReportChanges(Owner& owner, const LocalModel& model, const Property<Amount>& resource, const char* type)
{
    owner.Watch(Observe(resource).Pairwise(), [&model, type](const std::pair<Amount, Amount>& change) {
        const auto& [previous, current] = change;
        const bool earned = previous < current;
        DeltaDNAManager::RecordEvent("vq_ResourceChange",
                                     {{"vq_Amount", Reported(earned ? current - previous : previous - current)},
                                      {"vq_ResetNumber", model.ResetCounter.Value()},
                                      {"vq_ResourceBalance", Reported(previous)},
                                      {"vq_ResourceChangeType", earned ? "earned" : "spent"},
                                      {"vq_ResourceType", type}});
    });
}

} // namespace

void WatchResourceAnalytics(Owner& owner, LocalModel& model)
{
    DeltaDNAParameters& totals = model.DeltaDNAParam;
    SumGains(owner, model.HardCurrency, totals.TotalHC);
    SumGains(owner, model.SoftCurrency, totals.TotalSC);
    SumGains(owner, model.Clients, totals.TotalFame);
    SumGains(owner, model.ExperienceLevel, totals.TotalXP);
    ReportChanges(owner, model, model.Clients, "FAME");
    ReportChanges(owner, model, model.ExperienceLevel, "XP");
}

} // namespace vantor
