#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Node.h"

namespace vantor {

/// A component that writes what happens to it into one diary, as "node event".
class Probe : public Component, public PointerTarget {
public:
    /// Everything since the last call, between commas.
    static std::string TakeDiary();

    Ref<Node> other;
    bool throws = false;

    void Note(std::string event);
    void Expose(Bindings& bindings) override;

    void OnPointerEnter(const PointerEvent& event) override { Note(event.pressed ? "enter held" : "enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

} // namespace vantor
