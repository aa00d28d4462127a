/*
 * Shows the female or male sprite once the game is ready, and stays registered with the
 * `CustomizationManager` so that a later choice redraws it.
 */
#include "vips/character/AvatarPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "vips/character/CustomizationManager.h"

namespace vantor {

VANTOR_COMPONENT(AvatarPresenter);

void AvatarPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(femaleSprite, maleSprite);
}

void AvatarPresenter::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { AfterFullInitialized(); });
}

void AvatarPresenter::OnDestroy()
{
    // The manager may already be gone at this point. If it is still there, its list must not keep
    // a destroyed avatar.
    if (CustomizationManager* customization = CustomizationManager::FindInstance())
        customization->UnregisterAvatar(*this);
}

void AvatarPresenter::AfterFullInitialized()
{
    CustomizationManager::Instance().RegisterAvatar(*this);
    UpdateCharacterAvatar();
}

void AvatarPresenter::UpdateCharacterAvatar()
{
    GetNode().Require<Image>().sprite = CurrentModel().IsPlayerFemale.Value() ? femaleSprite : maleSprite;
}

} // namespace vantor
