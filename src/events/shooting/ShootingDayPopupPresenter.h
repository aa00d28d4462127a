#pragma once

#include "engine/base/DateTime.h"
#include "engine/render/Sprite.h"
#include "ui/BasePopupPresenter.h"

namespace vantor {

class Button;
class Image;
class Text;

/// Starts or extends the shooting day, for free or for a video.
class ShootingDayPopupPresenter final : public PopupOf<EPopupsType::ShootingDayPopup> {
public:
    void FillPopup(std::function<void()> onOk);
    void OnOkButtonClick();

    void Expose(Bindings& bindings) override;

private:
    void OnHide() override;
    void OnTimeChanged(DateTime now);
    void ShowFreeBoost(DateTime now);
    Routine EnableAdButtons();

    Ref<Text> boostLabel, timeLabel, timeLeftLabel, extendedLabel, freeTimer;
    /// Holds the countdown to the next free boost, and its caption.
    Ref<Node> freeTimerLabel;
    Ref<Node> startArea, extendArea;
    Ref<Button> startButton, extendButton;
    Ref<Node> freeStartButton, freeExtendButton;
    Ref<Image> characterImage;
    Sprite maleSprite;
    Sprite femaleSprite;
    std::function<void()> okAction;
};

} // namespace vantor
