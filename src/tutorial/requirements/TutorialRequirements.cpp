/*
 * Carries a requirement's answer and its progress readings to whoever watches them: subscribing
 * comes first, a bar may be attached next, and measurements then reach that bar through `reading`
 * until `Done` first turns true.
 */
#include "tutorial/requirements/TutorialRequirements.h"

#include "engine/base/Log.h"
#include "engine/reactive/Stream.h"

namespace vantor {

void TutorialRequirements::SubscribeRequirements()
{
    EndSubscriptions();
    binds.EndSubscriptions();
    // Cleared before `Follow`, which may answer at once, as the base class does.
    Done.Set(false);
    Follow();
}

void TutorialRequirements::RegisterActualValues(ActualText& stringValue, Property<float>& floatValue)
{
    binds.Watch(reading, [&](const Reading& now) {
        stringValue.Set(now.text);
        floatValue.Set(now.fill);
    });
    binds.Watch(FirstTrue(Done), [this] { OnDone(); });
}

// The reading goes first, so that the bar shows the change that completes it.
void TutorialRequirements::Measure(bool done, std::string text, float fill)
{
    reading.Set({std::move(text), fill});
    Done.Set(done);
}

void TutorialRequirements::SetParametersFromList(const ParameterList& list)
{
    // The list that this kind would write itself sets the least length; a longer one passes.
    if (list.size() < ConvertParametersToList().size())
        return Log::Error("Not complete parameters list for requrirement.");
    try {
        ReadParameters(list);
    } catch (const std::exception&) {
        Log::Error("Unreadable parameters for the requirement {}.", NameOf(type));
    }
}

} // namespace vantor
