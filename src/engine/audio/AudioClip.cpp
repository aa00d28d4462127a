/*
 * Looks clips up in a JSON index of names and lengths, read once, and lets templates refer to a
 * clip by name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/scene/Bindings.h"
#include "engine/serial/Resources.h"

namespace vantor {

AudioClip AudioClip::Find(std::string_view name)
{
    static const Json index = Resources::ReadJson("Sounds/index.json");
    AudioClip clip;
    if (const Json* seconds = index.Find(name)) {
        clip.name = name;
        clip.length = seconds->AsFloat();
    }
    return clip;
}

void Codec<AudioClip>::Read(const Json& json, AudioClip& clip, JsonRules)
{
    const auto name = FromJson<std::string>(json);
    clip = AudioClip::Find(name);
    // An empty name is a valid way to write no clip; only an unknown one throws.
    if (!clip && !name.empty())
        throw JsonError("there is no sound \"" + name + "\"");
}

} // namespace vantor
