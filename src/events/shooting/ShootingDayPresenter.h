#pragma once

#include "engine/base/DateTime.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

namespace vantor {

class Animator;
class Text;

/// The film set on the map: deserted, waiting for the player, or shooting.
class ShootingDayPresenter final : public Component, public PointerTarget {
public:
    void ShowShootingDayPopup();

    void OnPointerClick(const PointerEvent&) override { ShowShootingDayPopup(); }
    void Expose(Bindings& bindings) override;

private:
    enum EState { Ready, Running, Unavailable };

    void Start() override;
    void OnEnable() override;
    void Bind();
    void OnTimeChanged(DateTime now);
    void ShowAvailability(bool available);
    void LoopState(Animator& look) const;
    Routine PlayReadySound();

    /// The second is the look of the bought offer.
    Ref<Animator> animationFree;
    Ref<Animator> animationPremium;
    Ref<Text> timeLabel;
    /// The plate that the label stands on.
    Ref<Node> timer;
    Ref<Node> Indicator;
    Ref<Node> Arrow;

    Property<bool> canShowIndicator;
    bool isBound = false;
    bool isActive = false;
    EState state = Unavailable;
    RoutineHandle readySound;
};

} // namespace vantor
