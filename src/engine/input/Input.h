#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Event.h"
#include "engine/scene/SceneInstance.h"

#include <map>

namespace vantor {

class Component;
class Node;
struct SeenNode;

/// Escape is the back key.
VANTOR_ENUM(EKey, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, BackQuote, F1, F2, C);

/// Turns what the devices report into events on the scene's nodes, once a frame.
class Input final : public SceneInstance<Input> {
public:
    static constexpr int Mouse = -1;

    Input();
    ~Input();

    // For the game.

    /// Whether the key went down in this frame.
    bool WasPressed(EKey key) const;
    /// Called from `KeyTyped`, keeps the key from everything that asks later in the frame.
    void Consume(EKey key) { std::erase(keysPressed, key); }
    /// Whether the mouse, rather than a finger, was used last.
    bool IsMouseInUse() const { return mouseInUse; }
    /// Where the mouse is while its button is held, or else the first finger.
    std::optional<Vec2> HeldPosition() const;
    int HeldCount() const;
    /// Where the mouse, or a finger, was last.
    Vec2 LastPosition() const { return lastPosition; }
    /// The topmost node that takes the pointer at this point of the world.
    Node* NodeAt(Vec2 point);

    /// Raised for each press, before the node under it, which may be null, hears of it.
    Event<Node*> Pressed;
    /// Also raised as a held key repeats.
    Event<EKey> KeyTyped;
    Event<std::string> TextTyped;
    /// What an input method is still composing.
    Event<std::string> TextComposed;
    /// The field that takes typed text.
    Ref<Component> textFocus;

    // For the window and the play driver. A pointer is `Mouse` or a finger's number; places are screen pixels.

    void ReportMove(int pointer, Vec2 place);
    void ReportPress(int pointer, Vec2 place);
    void ReportRelease(int pointer, Vec2 place);
    void ReportWheel(float notches);
    void ReportKey(EKey key, bool repeated = false);
    void ReportText(std::string text, bool composing = false);
    /// Delivers what has been reported since the last frame.
    void Dispatch();

private:
    struct Pointer {
        PointerEvent state;
        Ref<Node> hovered;
        Ref<Node> pressedNode;
        Ref<Node> dragged;
    };

    Pointer& MoveTo(int id, Vec2 place);
    void Step(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer, Node* node);
    void BeginDragIfDue(Pointer& pointer);
    void Press(int id, Vec2 place);
    void Release(int id, Vec2 place);

    std::vector<std::function<void()>> reported;
    std::map<int, Pointer> pointers;
    std::vector<EKey> keysPressed;
    std::vector<SeenNode> seen;
    /// While a frame's input is delivered, the list holds until the tree changes.
    bool dispatching = false;
    std::optional<std::uint64_t> seenAt;
    /// Those of a list of seen nodes that may take the pointer. Forgotten whenever that list may have changed: at each
    /// dispatch, and each time `seen` is filled anew.
    std::vector<const SeenNode*> takers;
    const std::vector<SeenNode>* takersOf = nullptr;
    Vec2 lastPosition;
    bool mouseInUse = true;
};

} // namespace vantor
