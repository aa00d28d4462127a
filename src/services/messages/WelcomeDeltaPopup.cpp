/*
 * Defines the popup kind for the welcome decision point and registers it as a component, so the
 * scene can list it among the kinds to request. For each message received it binds one closing
 * action per destination, plus one for free loot, and then queues the message.
 */
#include "engine/scene/Bindings.h"
#include "events/party/ClubPresenter.h"
#include "events/party/PartyTimeManager.h"
#include "events/shooting/ShootingDayManager.h"
#include "events/shooting/ShootingDayPresenter.h"
#include "services/messages/DeltaBasePopup.h"
#include "ui/UIBasicActions.h"

namespace vantor {

/// A welcome whose buttons lead into the game, or hand out a free reward.
class WelcomeDeltaPopup final : public DeltaBasePopup {
public:
    WelcomeDeltaPopup() : DeltaBasePopup(DecisionPoint::welcome_screen) {}

private:
    void OnRecievedResources(const ImageMessage& message) override
    {
        // Must come first: the actions are bound to the message that this call stores.
        DeltaBasePopup::OnRecievedResources(message);
        AddClosingAction("show_brand_deal", [] { UIBasicActions::Instance().ShowBrandDealPopup(); });
        AddClosingAction("show_party_time", [] { PartyTimeManager::Instance().clubPresenter->ShowPartyTimePopup(); });
        AddClosingAction("show_movies", [] { ShootingDayManager::Instance().presenter->ShowShootingDayPopup(); });
        AddClosingAction("show_vanity_cases", [] { UIBasicActions::Instance().ShowShop_Chests(); });
        AddClosingAction("show_upgrades", [] { UIBasicActions::Instance().ShowShop_Upgrades(); });
        AddClosingAction("claim_free_reward", [this] { ClaimFreeItems(); });
        // Queued after the binding, so every button has its meaning before the message can appear.
        ShowImage();
    }
};

VANTOR_COMPONENT(WelcomeDeltaPopup);

} // namespace vantor
