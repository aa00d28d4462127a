#pragma once

#include "engine/scene/Node.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class Image;
class Sprite;
class Text;

/// Shows what the player's fame is worth and, once there is enough, offers to trade it for the next city.
class ResetMapPopupPresenter final : public PopupOf<EPopupsType::ResetMapPopup> {
public:
    void FillPopup();
    void ShowConfirm();
    /// Photographs the city and goes on to the summary. The panel `EnoughPoints` is the only gate.
    void ResetMap();

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    void ShowFame();
    void ShowPage(bool confirmation);
    void ShowSummaryPopup(const Sprite& picture);

    Ref<Text> PCReward, TotalBoost, BoostPerPoint, Fame;
    Ref<Node> EnoughPoints, MustPlay, First, Second;
    Ref<Image> FameFill;
    bool confirmed = false;
};

} // namespace vantor
