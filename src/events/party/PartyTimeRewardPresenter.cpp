/*
 * Draws one reward and shows its state by scale and opacity: waiting, next in line or collected.
 * Reset puts both back, so that the same icons can serve another party.
 */
#include "events/party/PartyTimeRewardPresenter.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/tween/Tween.h"

namespace vantor {

VANTOR_COMPONENT(PartyTimeRewardPresenter);

void PartyTimeRewardPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(icon, label, cashIcon, gemIcon);
}

void PartyTimeRewardPresenter::SetReward(EPartyTimeReward rewardType, const std::string& bonusText)
{
    const bool gems = rewardType == EPartyTimeReward::HardCurrency;
    icon->sprite = gems ? gemIcon : cashIcon;
    // Gems are an amount and cash is a multiplier: a 2 reads as "2" or "x2".
    label->Set(gems ? bonusText : "x" + bonusText);
}

void PartyTimeRewardPresenter::Reset()
{
    GetNode().SetScale(1);
    GetNode().opacity = 1;
    rewardCollected = false;
}

void PartyTimeRewardPresenter::SetAsNextReward()
{
    GetNode().SetScale(1.1f);
}

void PartyTimeRewardPresenter::SetAsCollected()
{
    rewardCollected = true;
    StartRoutine(ScaleIcon());
}

Routine PartyTimeRewardPresenter::ScaleIcon()
{
    // The second step, once the icon has grown to 1.3: it shrinks back to 1 and fades to half its
    // opacity, where it stays until Reset.
    const std::function<void(float)> settle = [this](float t) {
        GetNode().SetScale(Mix(1.3f, 1.f, t));
        GetNode().opacity = Tween::Lerp(1.f, 0.5f, t, Easing::BackOut);
    };
    co_await Tween::ScaleTo(GetNode(), 1.3f, 0.2f, Easing::BackOut);
    co_await Tween::PerformFunction(settle, 0.f, 1.f, 0.1f);
}

} // namespace vantor
