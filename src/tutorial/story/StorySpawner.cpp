/*
 * Plays a list of lines between a character on the left and one on the right, and then waits for
 * the button. `SpawnDialogs` stores the lines and the callback and starts a routine that says one
 * line after another, moving on when `spawnNextDialog` is set. The button or `Dismiss` clears the
 * lines and walks the characters off, and the callback, if still there, runs after that. Starting
 * and leaving both stop the running routines first, so that the two do not overlap.
 */
#include "tutorial/story/StorySpawner.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/story/TutorialCharacter.h"
#include "ui/UIManager.h"
#include "ui/localization/Texts.h"
#include "ui/tween/Tween.h"
#include "vips/character/CustomizationManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float WalkTime = 0.5f;
constexpr float TurnTime = 0.25f;
constexpr float ButtonDelay = 1.5f;
constexpr float HintDelay = 0.25f;
constexpr float HintBackAlpha = 0.7f;

void SetDialogueVisible(bool visible)
{
    if (UIManager* ui = UIManager::FindInstance())
        ui->DialogueVisible.Set(visible);
}

/// The player's lines are written once for each gender.
std::string KeyOf(const TutorialDialogData& line)
{
    if (line.WhoSay != ECharacters::Me)
        return line.DialogText;
    // For the player, a key `INTRO` becomes `INTRO_FEMALE` or `INTRO_MALE`; other speakers use the
    // key as it is.
    return line.DialogText + (CurrentModel().IsPlayerFemale.Value() ? "_FEMALE" : "_MALE");
}

} // namespace

VANTOR_COMPONENT(StorySpawner);

void StorySpawner::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(leftCharacter, rightCharacter, OkButton, ButtonText, TapToContinueText, TapToContinueBack, Background,
                  NextTapArea, MentorSprite, VipSprite, femaleSprite, maleSprite);
    EXPOSE_METHODS(TapToContinueClicked, ButtonClick);
}

void StorySpawner::OnCreate()
{
    HideTapToContinue();
    // What reads the model or registers the spawner waits until the game is ready.
    Watch(InitGameBehaviour::WhenReady(), [this] {
        UpdatePlayerCharacterSprite();
        CustomizationManager::Instance().RegisterStorySpawner(*this);
        TutorialManager::Instance().RegisterStorySpawner(*this);
        Watch(FirstTrue(CurrentModel().IsAfterTutorial), [this] { DisableTapToContinue(); });
    });
}

void StorySpawner::UpdatePlayerCharacterSprite()
{
    leftCharacter->SetCharacter(CurrentModel().IsPlayerFemale.Value() ? femaleSprite : maleSprite);
}

void StorySpawner::SpawnDialogs(std::vector<TutorialDialogData> lines, std::function<void()> okAction,
                                const std::string& buttonKey)
{
    SetDialogueVisible(true);
    HideButton();
    dialogs = std::move(lines);
    OkAction = std::move(okAction);
    ButtonText->Set(GetTextOrReturnKeyFromLockit(buttonKey));
    StartDialog();
}

// The last dialog may not have left yet.
void StorySpawner::StartDialog()
{
    StopAllRoutines();
    // A request left over from an earlier talk would otherwise skip the first line.
    spawnNextDialog = false;
    StartRoutine(PlayDialog());
}

Routine StorySpawner::PlayDialog()
{
    ShowStage(true);
    // The right side has one sprite for the whole talk, chosen before the first line.
    if (RightCharacterOccurs())
        rightCharacter->SetCharacter(VipOccurs() ? VipSprite : MentorSprite);
    TutorialCharacter* lastSpeaker = nullptr;
    // When both sides take part, the one that does not open counts as the last speaker, so that
    // the first line already turns it inactive. If `Me` opens, that is the right character.
    if (LeftCharacterOccurs() && RightCharacterOccurs())
        lastSpeaker = &WhoSay(dialogs.front().WhoSay == ECharacters::Me ? ECharacters::Mentor : ECharacters::Me);
    for (std::size_t index = 0; index < dialogs.size(); ++index) {
        co_await Say(dialogs[index], lastSpeaker);
        // The last line does not wait here but goes on to the button: three lines make two waits.
        while (index + 1 < dialogs.size() && !spawnNextDialog)
            co_await EndOfFrame();
        lastSpeaker = &WhoSay(dialogs[index].WhoSay);
        StopHint();
        spawnNextDialog = false;
    }
    NextTapArea->SetActive(false);
    // Set even if `ShowContinueButton` holds the button back, so that `NewBuildingAnimationIsOpen`
    // can bring it up later.
    buttonIsActive = true;
    ShowContinueButton(true);
}

Routine StorySpawner::Say(TutorialDialogData line, TutorialCharacter* lastSpeaker)
{
    TutorialCharacter& speaker = WhoSay(line.WhoSay);
    if (!speaker.CharacterIsVisible) {
        speaker.EnterCharacter(WalkTime);
        co_await Seconds(WalkTime);
    }
    if (lastSpeaker && lastSpeaker != &speaker) {
        lastSpeaker->SetAsInactive(TurnTime);
        // The new speaker starts halfway through the other's turn, after 0.125 of 0.25 seconds, so
        // the two movements overlap.
        co_await Seconds(TurnTime / 2);
    }
    speaker.SetAsActive(KeyOf(line), TurnTime);
    // The pulse has no end of its own; the handle lets `StopHint` end it without stopping the
    // talk.
    tapToContinue = StartRoutine(PulseHint());
}

void StorySpawner::Dismiss()
{
    // Emptied before leaving, so that `Leave` has nothing to call.
    OkAction = nullptr;
    ButtonClick();
}

void StorySpawner::ButtonClick()
{
    // Has to come before `Leave` is started, or it would stop the departure too.
    StopAllRoutines();
    dialogs.clear();
    HideButton();
    HideTapToContinue();
    StartRoutine(Leave());
}

Routine StorySpawner::Leave()
{
    leftCharacter->ExitCharacter(WalkTime);
    rightCharacter->ExitCharacter(WalkTime);
    co_await Seconds(WalkTime);
    ShowStage(false);
    // Taken out before it is called, because the callback may start another story and store a new
    // one here.
    if (OkAction)
        std::exchange(OkAction, nullptr)();
    SetDialogueVisible(false);
}

void StorySpawner::ShowStage(bool shown)
{
    Background->SetActive(shown);
    NextTapArea->SetActive(shown);
}

TutorialCharacter& StorySpawner::WhoSay(ECharacters who) const
{
    // Everyone but `Me` speaks from the right.
    return who == ECharacters::Me ? *leftCharacter : *rightCharacter;
}

bool StorySpawner::Occurs(ECharacters who) const
{
    return std::ranges::count(dialogs, who, &TutorialDialogData::WhoSay) > 0;
}

void StorySpawner::ShowContinueButton(bool wait)
{
    if (newBuildingAnimationIsOpen)
        return;
    OkButton->SetActive(true);
    using namespace Tween;
    // Grows from the zero scale that `PutButtonAway` left to 1.1 and settles at 1. The delay of
    // 1.5 seconds applies after a talk, not when the button returns from behind a building
    // animation.
    buttonEntrance =
        StartRoutine(Chain(Wait(wait ? ButtonDelay : 0), ScaleTo(OkButton, 1.1f, 0.1f), ScaleTo(OkButton, 1, 0.2f)));
}

void StorySpawner::HideButton()
{
    // Withdraws the button for good, whereas `PutButtonAway` alone leaves this flag, and with it
    // the button's claim to return.
    buttonIsActive = false;
    PutButtonAway();
}

void StorySpawner::PutButtonAway()
{
    // A running entrance would go on scaling the button after the reset below.
    buttonEntrance.Stop();
    OkButton->SetActive(false);
    OkButton->SetScale(0);
}

void StorySpawner::NewBuildingAnimationIsOpen(bool isOpen)
{
    newBuildingAnimationIsOpen = isOpen;
    if (isOpen)
        PutButtonAway();
    else if (buttonIsActive)
        ShowContinueButton(false);
}

Routine StorySpawner::PulseHint()
{
    co_await Seconds(HintDelay);
    // Only the first fade brings in the backing, which then stays while the text pulses.
    for (bool isFirst = true;; isFirst = false) {
        co_await FadeHint(0, 1, isFirst);
        co_await FadeHint(1, 0, false);
    }
}

// A fade takes a second.
Routine StorySpawner::FadeHint(float from, float to, bool withBack)
{
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta;
        const float alpha = Tween::Lerp(from, to, progress, Easing::CubicIn);
        TapToContinueText->color = Color{1, 1, 1, alpha};
        if (withBack)
            TapToContinueBack->color = Color{0, 0, 0, alpha * HintBackAlpha};
        // Overrides the colours just set, so the hint stays unseen while the fade's time runs on.
        if (newBuildingAnimationIsOpen)
            HideTapToContinue();
        co_await NextFrame();
    }
}

void StorySpawner::HideTapToContinue()
{
    TapToContinueBack->color = Color{0, 0, 0, 0};
    TapToContinueText->color = Color{1, 1, 1, 0};
}

void StorySpawner::StopHint()
{
    tapToContinue.Stop();
    HideTapToContinue();
}

void StorySpawner::DisableTapToContinue()
{
    StopHint();
    NextTapArea->SetActive(false);
}

} // namespace vantor
