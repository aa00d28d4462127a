/*
 * Keeps the one diary that all probes write to; taking it also empties it.
 */
#include "support/Probe.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

std::vector<std::string> diary;

} // namespace

VANTOR_COMPONENT(Probe);

std::string Probe::TakeDiary()
{
    return Join(std::exchange(diary, {}), ", ");
}

void Probe::Note(std::string event)
{
    // Noted before the throw, so the diary also shows the event that failed.
    diary.push_back(GetNode().name + " " + event);
    if (throws)
        throw std::runtime_error("thrown by the probe");
}

void Probe::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(other, throws);
    EXPOSE_METHODS(Note);
}

} // namespace vantor
