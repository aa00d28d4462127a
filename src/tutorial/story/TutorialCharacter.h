/*
 * Declares the figure that a story dialog moves and lets speak. Callers bring it on with
 * EnterCharacter, alternate SetAsActive and SetAsInactive as the speaker changes, and end with
 * ExitCharacter.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace vantor {

class Image;
class Text;

/// One side of a story dialog: a figure who walks on, and a speech bubble.
class TutorialCharacter final : public Component {
public:
    // True from the start of the walk-on to the start of the walk-off; ExitCharacter does nothing
    // while it is false.
    bool CharacterIsVisible = false;

    void SetCharacter(const Sprite& sprite);
    void EnterCharacter(float time);
    void ExitCharacter(float time);
    /// Says the text, whose {0} is the player's name.
    void SetAsActive(const std::string& textKey, float time);
    // Closes the bubble but leaves the figure on stage.
    void SetAsInactive(float time);
    static std::string GetPlayerNameInCorrectFont();

    void Expose(Bindings& bindings) override;

private:
    void ChangeLook(Routine change);
    Routine Speak(std::string line, float time);
    Routine Turn(Color color, Vec2 scale, float time);
    Routine UpdateText(std::string line);
    Routine SpeechBubleAnimation();
    void ShapeBubble(Vec2 size, const Sprite& sprite, const Node& arrowTemplate);
    void UpdateTransformOfArrow(const Node& arrowTemplate);
    void ChangeCharacterColor(Color color);

    Ref<Image> character;
    Ref<Text> text;
    Ref<Node> speechBubble;
    Ref<Node> Arrow;
    Color ActiveCharacterColor;
    Color InactiveCharacterColor;
    Vec2 ActiveCharacterScale{1, 1};
    Vec2 InactiveCharacterScale{1, 1};
    Vec2 EnterCharacterPosition;
    Vec2 ExitCharacterPosition;
    // These three nodes only lend their position, size, scale and rotation to Arrow when a line is
    // spoken.
    Ref<Node> ArrowTransformForSmallBubble;
    Ref<Node> ArrowTransformForMediumBubble;
    Ref<Node> ArrowTransformForBigBubble;
    Sprite SmallSpeechBubble;
    Sprite BigSpeechBubble;
    Vec2 SpeechBubbleSizeForShortTexts{390, 90};
    Vec2 SpeechBubbleSizeForMediumTexts{390, 200};
    Vec2 SpeechBubbleSizeForLongTexts{390, 350};

    // The latest change of look, kept so that the next one can stop it without stopping a walk.
    RoutineHandle look;
};

} // namespace vantor
