#pragma once

#include "engine/serial/Codec.h"

/// How this installation is set up: the resource "settings.json", overlaid with the file given at launch.
/// Each feature reads its own section into a record. Secrets come from the environment instead.
namespace vantor::Settings {

/// Without a file, the shipped settings alone. Throws, naming the file, when it is unreadable or has a key that the
/// shipped settings lack or a value of another kind.
void Load(const std::string& file = "");
/// Overlays more values, under the same checks.
void Apply(const Json& changes);

const Json& All();

template <class Section>
Section Get(std::string_view name)
{
    return FromJson<Section>(All()[name]);
}

} // namespace vantor::Settings
