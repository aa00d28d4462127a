#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace vantor {

class Image;
class Text;

/// The mentor's note of the current task, and how far the player is with it.
class TutorialProgressBarComponent final : public Component {
public:
    /// Follows the two values until the next show or hide.
    void ShowProgressBar(const std::string& textLockit, const Property<std::optional<std::string>>& actualValue,
                         std::string neededValue, const Property<float>& progressPercent);
    void HideProgressBar();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void UpdateTextProgress(const std::optional<std::string>& actualValue);
    void UpdateBar(float progress);
    void StopAnimating();
    void ResetFlags();
    Routine AnimateShow();
    Routine AnimateHide();
    Routine AnimateHideShow();
    Routine AnimateProgress();
    Routine AnimateShine();

    Ref<class Text> Text;
    Ref<class Text> TextProgress;
    Ref<Node> Avatar;
    Ref<Node> Dialog;
    Ref<Image> ProgressImage;
    Ref<Node> Shine;
    Ref<Node> ProgressBar;
    Ref<Node> shinePosLeft;
    Ref<Node> shinePosRight;
    float animationTime = 0.25f;
    float shineAnimTime = 0.5f;

    Owner binds;
    std::string endValue;
    bool isProgressAnimating = false;
    bool ShineAnimationsInProgress = false;
    Vec2 startPosition;
};

} // namespace vantor
