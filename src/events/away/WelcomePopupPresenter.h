#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/render/Sprite.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class Button;
class Image;
class Text;

/// Shows what the buildings made while the player was away, and offers to double it for a video.
class WelcomePopupPresenter final : public PopupOf<EPopupsType::WelcomePopup> {
public:
    void FillPopup();
    void OnDoubleButtonClick();
    void OnContButtonClick() { HidePopup(); }

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;

    bool MayDoubleUp() const;
    Routine FollowDoubleUpOffer();
    void OnVideoResult(bool success);
    Routine CountUpTo(BigNumberModel target);
    void ShowCash(const BigNumberModel& cash);

    Ref<Text> collectedCashLabel;
    Ref<Image> characterImage;
    Sprite maleSprite;
    Sprite femaleSprite;
    Ref<Button> doubleUpBtn;
    /// Switched on when the cash has been doubled.
    Ref<Node> celebration;
    bool doubleUpped = false;
};

} // namespace vantor
