#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vantor {

/// The VIPs' voices: three of each gender, with a few exclamations each.
class VipSounds final : public Component {
public:
    std::vector<AudioClip> VipFemale1List;
    std::vector<AudioClip> VipFemale2List;
    std::vector<AudioClip> VipFemale3List;
    std::vector<AudioClip> VipMale1List;
    std::vector<AudioClip> VipMale2List;
    std::vector<AudioClip> VipMale3List;

    /// Empty when the voice that is drawn has no clips.
    AudioClip GetRandomMaleVoice() const;
    AudioClip GetRandomFemaleVoice() const;

    void Expose(Bindings& bindings) override;
};

} // namespace vantor
