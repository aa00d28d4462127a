/*
 * Turns a VIP's id into what the screens show and play: name, description, portrait and voice, and
 * animates a node's entrance. The texts come from the VIP's definition, pictures and sounds from
 * their managers.
 */
#include "vips/screens/VipPresentation.h"

#include "core/definition/records/VipRecords.h"
#include "engine/render/Image.h"
#include "ui/art/ResourcesManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"
#include "vips/VIPManager.h"
#include "vips/VipSounds.h"

namespace vantor {

std::string VipName(const std::string& vipID)
{
    const RawVIPData* definition = VIPManager::FindDefinition(vipID);
    return definition ? GetTextFromLockit(definition->Name) : vipID;
}

std::string VipDescription(const std::string& vipID)
{
    const RawVIPData* definition = VIPManager::FindDefinition(vipID);
    return definition ? GetTextFromLockit(definition->Description) : "";
}

void ShowVipPortrait(Image& image, const std::string& vipID, bool unlocked)
{
    ResourcesManager::Instance().LoadVipImage(vipID, unlocked,
                                              image.Guard([&image](const Sprite& sprite) { image.sprite = sprite; }));
}

void PlayVipVoice(const std::string& vipID)
{
    // Without a sound manager the voice is simply left out.
    SoundManager* sound = SoundManager::FindInstance();
    if (!sound)
        return;
    const VipSounds& voices = *sound->vipSounds;
    sound->PlayEfxClip(VIPManager::VipIsMale(vipID) ? voices.GetRandomMaleVoice() : voices.GetRandomFemaleVoice());
}

Routine PopIn(Ref<Node> node, float delay)
{
    constexpr float GrowthSeconds = 0.3f;
    // The final size is read before the node shrinks, so the node must have it when this starts. A
    // node at scale 0 would stay at 0.
    const Vec2 scale = node->Scale();
    node->SetScale(0);
    co_await Seconds(delay);
    co_await Tween::ScaleTo(node, scale, GrowthSeconds, Easing::BackOut);
}

} // namespace vantor
