#pragma once

#include "engine/scene/Node.h"
#include "map/EBuildingUpgradeMode.h"
#include "ui/hud/SpriteOverride.h"

namespace vantor {

class Text;

/// Shows the buttons that suit the map's mode, and the badges on them. The template binds their taps to the hub.
class HUDPresenter final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Start() override;

    Routine OnChangeUpgradeMode(EBuildingUpgradeMode mode);
    Routine OnChangeBuildMode(bool building);
    void ShowFeatureButtons(bool shown);

    void AddBinds();
    void UpdateStaffIndicator();

    Ref<Node> phoneButton, fameButton, constructionButton, staffButton, fbButton, vipButton, buildingsButton;
    Ref<Node> vanityButton, dailyButton, hcButton, upgradesButton;
    Ref<Node> crossPromoButton, specialOfferButton, timedOfferButton;

    /// On the friends' button: their number, the plus that invites a login, and the badge for their gifts.
    Ref<Text> friendsCounter;
    Ref<Node> plus, indicator;
    Ref<Node> staffIndicator, vanityIndicator, branddealIndicator;
    /// The hint of build mode, with the way out.
    Ref<Node> rebuild_information;

    Sprite spriteOnActiveButtons;
    SpriteOverride constructionHighlight, staffHighlight;
};

} // namespace vantor
