#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "tutorial/document/TutorialRaw.h"

namespace vantor {

class Image;
class Text;
class TutorialCharacter;

/// Plays a dialog between the player on the left and the mentor or a VIP on the right, a tap for each line.
class StorySpawner final : public Component {
public:
    /// The action runs when the button has been pressed and the characters have left.
    void SpawnDialogs(std::vector<TutorialDialogData> lines, std::function<void()> okAction,
                      const std::string& buttonKey);
    /// Closes the dialog without its action.
    void Dismiss();
    void TapToContinueClicked() { spawnNextDialog = true; }
    void ButtonClick();
    /// The button and the hint hide under a building's celebration.
    void NewBuildingAnimationIsOpen(bool isOpen);
    void UpdatePlayerCharacterSprite();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void StartDialog();
    Routine PlayDialog();
    Routine Say(TutorialDialogData line, TutorialCharacter* lastSpeaker);
    Routine Leave();
    void ShowStage(bool shown);
    TutorialCharacter& WhoSay(ECharacters who) const;
    bool Occurs(ECharacters who) const;
    bool LeftCharacterOccurs() const { return Occurs(ECharacters::Me); }
    bool RightCharacterOccurs() const { return Occurs(ECharacters::Mentor) || VipOccurs(); }
    bool VipOccurs() const { return Occurs(ECharacters::Vip); }

    void ShowContinueButton(bool wait);
    void HideButton();
    void PutButtonAway();

    Routine PulseHint();
    Routine FadeHint(float from, float to, bool withBack);
    void HideTapToContinue();
    void StopHint();
    void DisableTapToContinue();

    Ref<TutorialCharacter> leftCharacter;
    Ref<TutorialCharacter> rightCharacter;
    Ref<Node> OkButton;
    Ref<Text> ButtonText;
    Ref<Text> TapToContinueText;
    Ref<Image> TapToContinueBack;
    Ref<Node> Background;
    Ref<Node> NextTapArea;
    Sprite MentorSprite;
    Sprite VipSprite;
    Sprite femaleSprite;
    Sprite maleSprite;

    std::vector<TutorialDialogData> dialogs;
    std::function<void()> OkAction;
    bool spawnNextDialog = false;
    /// The last line has been said.
    bool buttonIsActive = false;
    bool newBuildingAnimationIsOpen = false;
    RoutineHandle tapToContinue;
    RoutineHandle buttonEntrance;
};

} // namespace vantor
