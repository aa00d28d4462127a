#include "vips/character/CustomizationManager.h"

#include "core/definition/IConfig.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/LocalizationManager.h"
#include "vips/character/AvatarPresenter.h"

namespace vantor {

VANTOR_COMPONENT(CustomizationManager);

void CustomizationManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
}

std::string_view CustomizationManager::StandInName() const
{
    if (CurrentConfig().GetIsNameSelectDisabled())
        return NAMING_DISABLED;
    const ELanguage language = LocalizationManager::Instance().CurrentLanguage();
    // An empty result means that the player types a name.
    return language == ELanguage::japanese || language == ELanguage::chinese ? UNSUPPORTED_LANGUAGE : "";
}

bool CustomizationManager::IsChoiceDue() const
{
    const IModel& model = CurrentModel();
    return !model.IsPlayerAfterBasicCustomization.Value() ||
           (model.IsPlayerWithoutName.Value() && StandInName().empty());
}

void CustomizationManager::SetGender(bool isFemale)
{
    CurrentModel().IsPlayerFemale.Set(isFemale);
}

void CustomizationManager::SetName(std::string_view name)
{
    CurrentModel().PlayerNameLanguage.Set(LocalizationManager::Instance().CurrentLanguage());
    CurrentModel().IsPlayerWithoutName.Set(name == UNSUPPORTED_LANGUAGE || name == NAMING_DISABLED);
    Complete(name);
}

void CustomizationManager::SetBasicCutomization(std::string_view name, bool isFemale)
{
    SetGender(isFemale);
    Complete(name);
}

void CustomizationManager::Complete(std::string_view name)
{
    // The model is written before anyone is told, since the avatars read it when they redraw.
    CurrentModel().PlayerName.Set(std::string(name));
    CurrentModel().IsPlayerAfterBasicCustomization.Set(true);
    if (updateStoryCharacter)
        updateStoryCharacter();
    for (const Ref<AvatarPresenter>& avatar : avatars)
        avatar->UpdateCharacterAvatar();
}

void CustomizationManager::ForceShowBasicCustomizationPopup()
{
    // With the flag cleared, the popup starts at the character and not at the name.
    CurrentModel().IsPlayerAfterBasicCustomization.Set(false);
    UIBasicActions::Instance().ShowCharacterSelectPopup();
}

void CustomizationManager::RegisterAvatar(AvatarPresenter& avatar)
{
    // Removing it first keeps a single entry when an avatar registers twice.
    UnregisterAvatar(avatar);
    avatars.emplace_back(avatar);
}

void CustomizationManager::UnregisterAvatar(AvatarPresenter& avatar)
{
    std::erase(avatars, Ref<AvatarPresenter>(avatar));
}

} // namespace vantor
