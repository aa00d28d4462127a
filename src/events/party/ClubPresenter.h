#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"

namespace vantor {

class Animator;
class Prefab;

/// The club on the map, which is lit while a party can be started.
class ClubPresenter final : public Component, public PointerTarget {
public:
    void ShowPartyTimePopup();

    void OnPointerClick(const PointerEvent&) override { ShowPartyTimePopup(); }
    void Expose(Bindings& bindings) override;

private:
    void Start() override;
    void OnEnable() override;
    void Bind();
    void OnBuildingChange(const Prefab& art);
    void OnPartyModeChanged(bool playSound);
    Routine PlayActivatingSound();

    Ref<Node> rootforClub;
    Ref<Node> indicator;
    Ref<Animator> animation;
    bool isBound = false;
    bool isPartyTime = false;
    RoutineHandle sound;
};

} // namespace vantor
