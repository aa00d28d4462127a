/*
 * Walks a dialog figure on and off the stage and switches it between a speaking and a silent look.
 * Entering and leaving stop all of the component's routines, while a change of look replaces only
 * the previous change, so a figure can start to speak while still walking on. A spoken line is set
 * first; its line count then shapes the bubble, which grows last.
 */
#include "tutorial/story/TutorialCharacter.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "ui/localization/FontAssetsManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

// Up to 2 lines count as short, 3 to 6 as medium and 7 or more as long.
constexpr int ShortTextLines = 2;
constexpr int MediumTextLines = 6;

} // namespace

VANTOR_COMPONENT(TutorialCharacter);

void TutorialCharacter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(character, text, speechBubble, Arrow, ActiveCharacterColor, InactiveCharacterColor,
                  ActiveCharacterScale, InactiveCharacterScale, EnterCharacterPosition, ExitCharacterPosition);
    EXPOSE_FIELDS(ArrowTransformForSmallBubble, ArrowTransformForMediumBubble, ArrowTransformForBigBubble,
                  SmallSpeechBubble, BigSpeechBubble, SpeechBubbleSizeForShortTexts, SpeechBubbleSizeForMediumTexts,
                  SpeechBubbleSizeForLongTexts);
}

void TutorialCharacter::SetCharacter(const Sprite& sprite)
{
    character->sprite = sprite;
}

void TutorialCharacter::ChangeCharacterColor(Color color)
{
    character->color = color;
}

// The figure is inactive while it is off stage, so that its picture is not kept in memory.
void TutorialCharacter::EnterCharacter(float time)
{
    // A walk-off still under way would end by deactivating the node, and so hide the figure that
    // has just come back.
    StopAllRoutines();
    GetNode().SetActive(true);
    GetNode().SetPosition(ExitCharacterPosition);
    character->GetNode().SetScale(ActiveCharacterScale);
    speechBubble->SetScale(0);
    ChangeCharacterColor(ActiveCharacterColor);
    CharacterIsVisible = true;
    StartRoutine(Tween::LocalMoveTowards(GetNode(), EnterCharacterPosition, time, Easing::CubicOut));
}

void TutorialCharacter::ExitCharacter(float time)
{
    // The flag falls as the walk-off begins, so a second call does not restart it.
    if (!std::exchange(CharacterIsVisible, false))
        return;
    // The whole exit fits the given time: with 0.9, an open bubble closes in 0.3 and the walk gets
    // 0.6, while a closed bubble leaves all 0.9 to the walk.
    const float closing = speechBubble->Scale() == Vec2() ? 0 : time / 3;
    StopAllRoutines();
    using namespace Tween;
    StartRoutine(Chain(ScaleTo(speechBubble, 0, closing),
                       LocalMoveTowards(GetNode(), ExitCharacterPosition, time - closing, Easing::CubicIn),
                       Feedback([this] { GetNode().SetActive(false); })));
}

void TutorialCharacter::SetAsActive(const std::string& textKey, float time)
{
    ChangeLook(Speak(GetFormattedTextOrReturnKeyFromLockit(textKey, GetPlayerNameInCorrectFont()), time));
}

void TutorialCharacter::SetAsInactive(float time)
{
    ChangeLook(Tween::Parallel(Turn(InactiveCharacterColor, InactiveCharacterScale, time),
                               Tween::ScaleTo(speechBubble, 0, time)));
}

void TutorialCharacter::ChangeLook(Routine change)
{
    // Two changes running together would both write the figure's colour and the scales of figure
    // and bubble.
    look.Stop();
    look = StartRoutine(std::move(change));
}

Routine TutorialCharacter::Speak(std::string line, float time)
{
    co_await UpdateText(line);
    co_await Tween::Parallel(Turn(ActiveCharacterColor, ActiveCharacterScale, time), SpeechBubleAnimation());
}

Routine TutorialCharacter::Turn(Color color, Vec2 scale, float time)
{
    const auto tint = [this](Color now) { ChangeCharacterColor(now); };
    // The tint starts from the present colour, so a change that interrupts another goes on from
    // there without a jump.
    return Tween::Parallel(Tween::ChangeColor(tint, character->color, color, time),
                           Tween::ScaleTo(character->GetNode(), scale, time));
}

Routine TutorialCharacter::UpdateText(std::string line)
{
    text->Set(line);
    // The lines are counted after the frame has ended, so that the count belongs to the new text
    // and not to the previous one.
    co_await EndOfFrame();
    if (text->LineCount() > MediumTextLines)
        ShapeBubble(SpeechBubbleSizeForLongTexts, BigSpeechBubble, *ArrowTransformForBigBubble);
    else if (text->LineCount() > ShortTextLines)
        ShapeBubble(SpeechBubbleSizeForMediumTexts, SmallSpeechBubble, *ArrowTransformForMediumBubble);
    else
        ShapeBubble(SpeechBubbleSizeForShortTexts, SmallSpeechBubble, *ArrowTransformForSmallBubble);
}

void TutorialCharacter::ShapeBubble(Vec2 size, const Sprite& sprite, const Node& arrowTemplate)
{
    speechBubble->SetSize(size);
    speechBubble->Require<Image>().sprite = sprite;
    UpdateTransformOfArrow(arrowTemplate);
}

void TutorialCharacter::UpdateTransformOfArrow(const Node& arrowTemplate)
{
    Arrow->SetPosition(arrowTemplate.Position());
    Arrow->SetSize(arrowTemplate.Size());
    Arrow->SetScale(arrowTemplate.Scale());
    Arrow->SetRotation(arrowTemplate.Rotation());
}

Routine TutorialCharacter::SpeechBubleAnimation()
{
    PlaySound(ECommonSounds::CommunicatorSound);
    // The three steps take 0.45 seconds whatever time the turn was given; a bubble already open at
    // 1 only bounces.
    co_await Tween::ScaleTo(speechBubble, 1.1f, 0.25f);
    co_await Tween::ScaleTo(speechBubble, 0.9f, 0.1f);
    co_await Tween::ScaleTo(speechBubble, 1, 0.1f);
}

std::string TutorialCharacter::GetPlayerNameInCorrectFont()
{
    const IModel& model = CurrentModel();
    if (model.IsPlayerWithoutName.Value())
        return "";
    // Escaping comes before the font tag is added, so markup typed into a name is shown as text
    // while the tag still works.
    std::string name = EscapeRichText(model.PlayerName.Value());
    const ELanguage language = model.PlayerNameLanguage.Value();
    // A name entered in another language gets that language's font, since the current one may lack
    // its letters.
    if (language == LocalizationManager::Instance().CurrentLanguage())
        return name;
    const ChosenFont font = FontAssetsManager::Instance().GetFontAssetForChosenLanguage(language, EFontType::Regular,
                                                                                        EFontMaterialType::Default);
    return fmt::format("<font=\"{}\">{}</font>", font.fontAsset, name);
}

} // namespace vantor
