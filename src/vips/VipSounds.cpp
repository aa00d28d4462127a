/*
 * Draws a random exclamation for a VIP of either gender, choosing one of three voices and then one
 * of its clips.
 */
#include "vips/VipSounds.h"

#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"

#include <array>

namespace vantor {
namespace {

AudioClip AnyClipOf(std::array<const std::vector<AudioClip>*, 3> voices)
{
    // Drawing the voice first gives one with 2 clips the same chance as one with 10.
    const std::vector<AudioClip>& clips = *Random::Pick(voices);
    return clips.empty() ? AudioClip() : Random::Pick(clips);
}

} // namespace

VANTOR_COMPONENT(VipSounds);

void VipSounds::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(VipFemale1List, VipFemale2List, VipFemale3List, VipMale1List, VipMale2List, VipMale3List);
}

AudioClip VipSounds::GetRandomMaleVoice() const
{
    return AnyClipOf({&VipMale1List, &VipMale2List, &VipMale3List});
}

AudioClip VipSounds::GetRandomFemaleVoice() const
{
    return AnyClipOf({&VipFemale1List, &VipFemale2List, &VipFemale3List});
}

} // namespace vantor
