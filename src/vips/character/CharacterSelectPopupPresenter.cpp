#include "vips/character/CharacterSelectPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "vips/character/CustomizationManager.h"
#include "vips/character/NameRule.h"

namespace vantor {

VANTOR_COMPONENT(CharacterSelectPopupPresenter);

void CharacterSelectPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(nameSelectLockit, characterSelectLockit, header, femaleImage, maleImage, femaleButton, maleButton,
                  nameField, nameInputField, confirmButton, backButton, isFemaleLock);
    EXPOSE_METHODS(GenderSelectionLock, OnButtonClickFemale, OnButtonClickMale, OnButtonClickBack,
                   OnButtonClickConfirm);
}

void CharacterSelectPopupPresenter::OnCreate()
{
    BasePopupPresenter::OnCreate();
    nameInputField->SetDecorator(MarkBadWords);
    // The field takes no more than the rule allows, rather than refusing a long name on confirming.
    nameInputField->characterLimit = LongestName;
    // The button follows each key, so the player need not leave the field to learn that the name will do.
    Watch(nameInputField->text, [this] { OnNameEndEdit(); });
}

void CharacterSelectPopupPresenter::FillPopup()
{
    ShowStep(false);
    // A player who has already picked a character starts at the name. The back button is hidden
    // last, because showing the name step turns it on.
    if (const IModel& model = CurrentModel(); model.IsPlayerAfterBasicCustomization.Value()) {
        ShowNameEntry(model.IsPlayerFemale.Value());
        backButton->SetActive(false);
    }
    Open();
}

void CharacterSelectPopupPresenter::Choose(bool female)
{
    // With the lock set to female, a click on the male button does nothing.
    if (female != isFemaleLock)
        return;
    CustomizationManager& customization = CustomizationManager::Instance();
    customization.SetGender(female);
    if (const std::string_view standIn = customization.StandInName(); standIn.empty())
        ShowNameEntry(female);
    else
        Finish(standIn);
}

void CharacterSelectPopupPresenter::ShowNameEntry(bool female)
{
    Node& other = female ? *maleImage : *femaleImage;
    other.SetActive(false);
    // The name field takes the place of the character that was not picked, beside the one that
    // was.
    nameField->SetPosition(other.Position());
    nameInputField->text.Set(female ? CurrentConfig().GetDefaultFemaleName() : CurrentConfig().GetDefaultMaleName());
    ShowStep(true);
}

void CharacterSelectPopupPresenter::ShowStep(bool naming)
{
    header->Set(GetTextFromLockit(naming ? nameSelectLockit : characterSelectLockit));
    femaleButton->SetActive(!naming);
    maleButton->SetActive(!naming);
    nameField->SetActive(naming);
    backButton->SetActive(naming);
    confirmButton->GetNode().SetActive(naming);
}

void CharacterSelectPopupPresenter::OnButtonClickBack()
{
    // `ShowStep` leaves the images alone, so the one hidden for the name entry has to be brought
    // back here.
    femaleImage->SetActive(true);
    maleImage->SetActive(true);
    ShowStep(false);
}

void CharacterSelectPopupPresenter::OnNameEndEdit()
{
    confirmButton->SetInteractable(CheckNameViability(nameInputField->text.Value()));
}

void CharacterSelectPopupPresenter::OnButtonClickConfirm()
{
    // The rule is checked again, so confirming does not depend on the button's state.
    if (CheckNameViability(nameInputField->text.Value()))
        Finish(nameInputField->text.Value());
}

void CharacterSelectPopupPresenter::Finish(std::string_view name)
{
    // The name goes first: it sets the flag without which `OnHide` refuses to close.
    CustomizationManager::Instance().SetName(name);
    HidePopup();
}

void CharacterSelectPopupPresenter::OnHide()
{
    // The tutorial waits for the choice.
    if (!CurrentModel().IsPlayerAfterBasicCustomization.Value())
        return;
    Close();
    UIBasicActions::Instance().ShowWelcomePopup();
}

void UIBasicActions::ShowCharacterSelectPopup()
{
    OpenAlone<CharacterSelectPopupPresenter>();
}

} // namespace vantor
