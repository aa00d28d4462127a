/*
 * Keeps the labels and the fame bar in step with a bound model. BindModel fixes the fame goal and
 * subscribes to the model's values; each change of fame then goes through ShowFame, which animates
 * the bar from the last fame shown to the new one.
 */
#include "shop/box/ShortModelPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

/// Even an empty bar shows its rounded end.
constexpr float LeastFill = 0.12f;

} // namespace

VANTOR_COMPONENT(ShortModelPresenter);

void ShortModelPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(softCurrencyLabel, hardCurrencyLabel, clientsLabel, clintsLabelSecond, experienceLabel, clientsFill,
                  clientsBarCurve, indicator);
}

void ShortModelPresenter::BindModel(const IShortModel& model)
{
    const IModel& player = CurrentModel();
    // The goal comes from the player's real model, not from the bound one. It is set before the
    // subscriptions, because ShowFame divides by it.
    FameReq = CurrentConfig().GetNextResetValue(player.ResetCounter.Value() + 1, player.AllPlatinumCards.Value());
    // The bar starts from the fame the model has now, so binding does not make it rise.
    shownFame = model.Clients.Value();

    EndSubscriptions();
    Watch(model.SoftCurrency, [this](const BigNumberModel& cash) { softCurrencyLabel->Set(cash.ToString()); });
    Watch(model.HardCurrency, [this](int gems) { hardCurrencyLabel->Set(std::to_string(gems)); });
    Watch(model.ExperienceLevel, [this](int level) { experienceLabel->Set(std::to_string(level)); });
    Watch(model.Clients, [this](const BigNumberModel& fame) { ShowFame(fame); });
}

void ShortModelPresenter::ShowFame(const BigNumberModel& fame)
{
    const std::string text = fame.ToString() + "/" + FameReq.ToString();
    clientsLabel->Set(text);
    clintsLabelSecond->Set(text);
    StopAllRoutines();
    // The exchange hands out the old fame and stores the new. If fame goes from 10 to 20 and at
    // once to 30, the second run starts at the fill for 20, even if the first was cut short.
    StartRoutine(Tween::PerformFunction([this](float fill) { ShowFill(fill); }, FillFor(std::exchange(shownFame, fame)),
                                        FillFor(fame), 0.5f));
}

void ShortModelPresenter::ShowFill(float fill)
{
    clientsFill->fillAmount = fill;
    indicator->SetActive(fill >= 1);
}

float ShortModelPresenter::FillFor(const BigNumberModel& fame) const
{
    // When the curve gives 0.5, the fill is 0.12 + 0.88 × 0.5 = 0.56.
    return Mix(LeastFill, 1.f, clientsBarCurve.Evaluate(static_cast<float>(fame.DivideByValue(FameReq))));
}

} // namespace vantor
