/*
 * Shows the staff offer as a sliding panel and passes the player's click on to its command.
 * OnCreate builds the offer's logic and then watches it: the price goes into the label, and the
 * wish to show or hide starts Slide. Leaving staff mode destroys the node.
 */
#include "engine/base/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "shop/staff/BuyStaffWithHC.h"
#include "ui/UIBasicActions.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// The offer's panel, which slides in from the right. It lives for as long as the map is in staff mode.
class BuyStaffWithHCPopup final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void ClickToExecuteCommand();
    Routine Slide(bool show);

    Ref<Text> priceLabel;
    Ref<Node> parentForView;
    float magnitudeFor16x9 = 8;
    float magnitudeFor19_5x9 = 11;

    // Empty until OnCreate, because constructing it already sets up a watch on the model.
    std::optional<BuyStaffWithHC> Logic;
};

VANTOR_COMPONENT(BuyStaffWithHCPopup);

void BuyStaffWithHCPopup::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(priceLabel, parentForView, magnitudeFor16x9, magnitudeFor19_5x9);
    EXPOSE_METHODS(ClickToExecuteCommand);
}

void BuyStaffWithHCPopup::OnCreate()
{
    Logic.emplace();
    parentForView->SetActive(false);
    Watch(MapModel::Instance().CurrentUpgradeMode, [this](EBuildingUpgradeMode mode) {
        if (mode != EBuildingUpgradeMode::Stuff)
            GetNode().Destroy();
    });
    Watch(Logic->PriceToShow, [this](int price) { priceLabel->Set(std::to_string(price) + R"(<sprite name="hc">)"); });
    Watch(Logic->ShouldShowPopup, [this](bool show) {
        // A slide that is still under way would move the same panel as the new one.
        StopAllRoutines();
        StartRoutine(Slide(show));
    });
}

void BuyStaffWithHCPopup::ClickToExecuteCommand()
{
    // When the player is short, the popup gets the missing amount: a price of 50 with 30 in hand
    // gives 20.
    if (Logic->Command.CanBeExecuted().Value())
        Logic->Command.Execute();
    else
        UIBasicActions::Instance().ShowNeedMoreHCPopup(Logic->PriceToShow.Value() -
                                                       CurrentModel().HardCurrency.Value());
}

Routine BuyStaffWithHCPopup::Slide(bool show)
{
    // Screens up to 16:9 use the smaller distance, and wider ones such as 19.5:9 the larger, 8 or
    // 11 units by default.
    const Vec2 away{(Screen::Aspect() <= 16.f / 9 ? magnitudeFor16x9 : magnitudeFor19_5x9) * WorldUnit, 0};
    // Set before the first wait, so a panel that is about to leave takes no more clicks.
    parentForView->interactive = show;
    co_await EndOfFrame();
    if (show) {
        // Moved aside before it becomes active, so it is not seen at its resting place first.
        parentForView->SetPosition(away);
        parentForView->SetActive(true);
    }
    co_await Tween::LocalMoveTowards(parentForView, show ? Vec2() : away, 0.5f,
                                     show ? Easing::BackOut : Easing::BackIn);
    // On hiding, the panel is switched off only after it has slid out.
    parentForView->SetActive(show);
}

} // namespace vantor
