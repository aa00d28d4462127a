#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace vantor {

class Image;

class Button : public Component, public PointerTarget {
public:
    /// What the template binds; it is called before `Clicked` is raised.
    Action onClick;
    Event<> Clicked;

    bool IsInteractable() const { return interactable; }
    /// A button that is not interactable turns grey, and still stops the pointer.
    void SetInteractable(bool value);

    void Expose(Bindings& bindings) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { SetInteractable(interactable); }
    void OnDisable() override;

private:
    bool interactable = true;
    /// The images that turn grey.
    std::vector<Ref<Image>> greyed;
    /// The node that shrinks while the button is held. Make it a child, so that the button keeps its size.
    Ref<Node> squashed;
    float pressedScale = 0.93f;
};

} // namespace vantor
